#pragma once
// A component that changes a graphic's mesh after the graphic built it. Every component of the
// graphic's object that implements it runs, in component order, on every rebuild, whatever its
// enabled flag (each modifier checks its own state).
namespace engine {

class VertexHelper;

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

} // namespace engine
