#pragma once
// Meshes as data (the bundle kind "mesh"):
//
//   {"vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...],
//    "normals": [[x, y, z], ...], "colors": [[r, g, b, a], ...], "uv": [[u, v], ...]}
//
// "vertices" and "triangles" are required; "normals", "colors" (0..1 each) and "uv" (channel 0)
// are optional and, when given, have one entry per vertex. Triangle indices lie inside the
// vertices and come in threes. Numbers are finite. The bounds are computed from the vertices.
#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class MeshJson {
public:
    // True when `data` is a mesh as above; else false with the reason in `error`.
    static bool Validate(const nlohmann::json& data, std::string* error);
    // Fills `mesh` from data that passed Validate (false, with the reason, and `mesh` untouched
    // otherwise).
    static bool Read(const nlohmann::json& data, Mesh& mesh, std::string* error);
};

} // namespace engine
