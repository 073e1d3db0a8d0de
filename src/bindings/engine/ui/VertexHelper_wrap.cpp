// Engine.UI.VertexHelper: the vertex list of a mesh being built, held by the script through a
// share (VertexHelper.New() makes an empty one). Vertices go in and out as UIVertex values; the
// quad and the triangle stream are arrays (tables 1..n) of them; texture coordinates may be
// Vector2 or Vector4.
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "bindings/engine/ui/UvValue.h"
#include "engine/core/Format.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "script/Guard.h"

#include <lua.hpp>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
void Populate(VertexHelper& vh, UIVertex* vertex, int i) {
    if (!vertex) {
        throw std::invalid_argument("PopulateUIVertex: the vertex is nil");
    }
    vh.PopulateUIVertex(*vertex, i);
}
void SetVertex(VertexHelper& vh, UIVertex* vertex, int i) {
    if (!vertex) {
        throw std::invalid_argument("SetUIVertex: the vertex is nil");
    }
    vh.SetUIVertex(*vertex, i);
}
void AddVertex(VertexHelper& vh, UIVertex* vertex) {
    if (!vertex) {
        throw std::invalid_argument("AddVert: the vertex is nil");
    }
    vh.AddVert(*vertex);
}
void AddVertPlain(VertexHelper& vh, const Vector3& position, const Color& color, const UvValue& uv0) {
    vh.AddVert(position, Color32(color), uv0.value);
}
void AddVertFull(VertexHelper& vh, const Vector3& position, const Color& color, const UvValue& uv0,
                 const UvValue& uv1, const Vector3& normal, const Vector4& tangent) {
    vh.AddVert(position, Color32(color), uv0.value, uv1.value, normal, tangent);
}
void AddTriangle(VertexHelper& vh, int i0, int i1, int i2) {
    vh.AddTriangle(i0, i1, i2);
}
void Clear(VertexHelper& vh) {
    vh.Clear();
}
int VertCount(VertexHelper& vh) {
    return vh.currentVertCount();
}
int IndexCount(VertexHelper& vh) {
    return vh.currentIndexCount();
}

// The UIVertex values of the array at idx, in order.
std::vector<UIVertex> ReadVertexArray(lua_State* L, int idx, const char* member) {
    if (!lua_istable(L, idx)) {
        throw std::invalid_argument(Format("{0}: an array of UIVertex values is needed", member));
    }
    std::vector<UIVertex> vertices;
    const int count = static_cast<int>(lua_objlen(L, idx));
    vertices.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, idx, i);
        UIVertex* vertex =
            script::Stack<UIVertex*>::Test(L, -1) ? script::Stack<UIVertex*>::Read(L, -1) : nullptr;
        lua_pop(L, 1);
        if (!vertex) {
            throw std::invalid_argument(Format("{0}: entry {1} is not a UIVertex", member, i));
        }
        vertices.push_back(*vertex);
    }
    return vertices;
}

int AddQuad(lua_State* L) {
    return script::Guard(L, [L] {
        VertexHelper& vh = Wrap::detail::Self<VertexHelper>(L);
        std::vector<UIVertex> quad = ReadVertexArray(L, 2, "AddUIVertexQuad");
        if (quad.size() != 4) {
            throw std::invalid_argument(
                Format("AddUIVertexQuad: 4 vertices are needed, not {0}", quad.size()));
        }
        vh.AddUIVertexQuad(std::span<const UIVertex, 4>(quad.data(), 4));
        return 0;
    });
}

int AddTriangleStream(lua_State* L) {
    return script::Guard(L, [L] {
        VertexHelper& vh = Wrap::detail::Self<VertexHelper>(L);
        std::vector<UIVertex> stream = ReadVertexArray(L, 2, "AddUIVertexTriangleStream");
        vh.AddUIVertexTriangleStream(stream);
        return 0;
    });
}

int GetStream(lua_State* L) {
    return script::Guard(L, [L] {
        const VertexHelper& vh = Wrap::detail::Self<VertexHelper>(L);
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        lua_createtable(L, static_cast<int>(stream.size()), 0);
        for (std::size_t i = 0; i < stream.size(); ++i) {
            script::Stack<std::shared_ptr<UIVertex>>::Push(L, std::make_shared<UIVertex>(stream[i]));
            lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
        return 1;
    });
}
} // namespace

void Engine_VertexHelperWrap::Register(script::Registrar& r) {
    Class<VertexHelper>(r, "VertexHelper")
        .New<Wrap::Ctor<>>()
        .Method<&Clear>("Clear")
        .Method<&Populate>("PopulateUIVertex")
        .Method<&SetVertex>("SetUIVertex")
        .Overloads<&AddVertex, &AddVertPlain, &AddVertFull>("AddVert")
        .Method<&AddTriangle>("AddTriangle")
        .Function("AddUIVertexQuad", &AddQuad)
        .Function("AddUIVertexTriangleStream", &AddTriangleStream)
        .Function("GetUIVertexStream", &GetStream)
        .ReadOnly<&VertCount>("currentVertCount")
        .ReadOnly<&IndexCount>("currentIndexCount");
}

} // namespace Zor
