#include "engine/assets/MeshJson.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace engine {

using nlohmann::json;

namespace {

bool Fail(std::string* error, const std::string& why) {
    if (error) {
        *error = why;
    }
    return false;
}

// An array of `count` finite numbers.
bool IsTuple(const json& value, std::size_t count) {
    if (!value.is_array() || value.size() != count) {
        return false;
    }
    for (const auto& n : value) {
        if (!n.is_number() || !std::isfinite(n.get<double>())) {
            return false;
        }
    }
    return true;
}

// The optional per-vertex channel `key`: absent, or one tuple of `width` numbers per vertex.
bool CheckChannel(const json& data, const char* key, std::size_t width, std::size_t vertices,
                  std::string* error) {
    const auto it = data.find(key);
    if (it == data.end()) {
        return true;
    }
    if (!it->is_array() || it->size() != vertices) {
        return Fail(error, std::string("\"") + key + "\" needs one entry per vertex");
    }
    for (const auto& v : *it) {
        if (!IsTuple(v, width)) {
            return Fail(error, std::string("every entry of \"") + key + "\" is " + std::to_string(width) +
                                   " finite numbers");
        }
    }
    return true;
}

float At(const json& tuple, std::size_t i) {
    return tuple[i].get<float>();
}

} // namespace

bool MeshJson::Validate(const json& data, std::string* error) {
    if (!data.is_object()) {
        return Fail(error, "a mesh is a JSON object");
    }
    const auto vertices = data.find("vertices");
    const auto triangles = data.find("triangles");
    if (vertices == data.end() || !vertices->is_array() || triangles == data.end() ||
        !triangles->is_array()) {
        return Fail(error, "a mesh needs \"vertices\" and \"triangles\" arrays");
    }
    for (const auto& v : *vertices) {
        if (!IsTuple(v, 3)) {
            return Fail(error, "every vertex is 3 finite numbers");
        }
    }
    if (triangles->size() % 3 != 0) {
        return Fail(error, "\"triangles\" holds three indices a triangle");
    }
    for (const auto& i : *triangles) {
        if (!i.is_number_integer() || i.get<std::int64_t>() < 0 ||
            i.get<std::int64_t>() >= static_cast<std::int64_t>(vertices->size())) {
            return Fail(error, "a triangle index lies outside the vertices");
        }
    }
    const std::size_t n = vertices->size();
    return CheckChannel(data, "normals", 3, n, error) && CheckChannel(data, "colors", 4, n, error) &&
           CheckChannel(data, "uv", 2, n, error);
}

bool MeshJson::Read(const json& data, Mesh& mesh, std::string* error) {
    if (!Validate(data, error)) {
        return false;
    }
    std::vector<Vector3> vertices;
    for (const auto& v : data["vertices"]) {
        vertices.emplace_back(At(v, 0), At(v, 1), At(v, 2));
    }
    std::vector<int> triangles;
    for (const auto& i : data["triangles"]) {
        triangles.push_back(i.get<int>());
    }
    mesh.Clear();
    mesh.SetVertices(vertices);
    mesh.SetTriangles(triangles);
    if (auto it = data.find("normals"); it != data.end()) {
        std::vector<Vector3> normals;
        for (const auto& v : *it) {
            normals.emplace_back(At(v, 0), At(v, 1), At(v, 2));
        }
        mesh.SetNormals(normals);
    }
    if (auto it = data.find("colors"); it != data.end()) {
        std::vector<Color> colors;
        for (const auto& c : *it) {
            colors.emplace_back(At(c, 0), At(c, 1), At(c, 2), At(c, 3));
        }
        mesh.SetColors(colors);
    }
    if (auto it = data.find("uv"); it != data.end()) {
        std::vector<Vector2> uv;
        for (const auto& t : *it) {
            uv.emplace_back(At(t, 0), At(t, 1));
        }
        mesh.SetUVs(0, uv);
    }
    mesh.RecalculateBounds();
    return true;
}

} // namespace engine
