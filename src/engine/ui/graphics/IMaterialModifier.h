#pragma once
// A component that replaces the material a graphic draws with (stencil masks): the active,
// enabled ones of the graphic's object run in component order, each on the result of the one
// before (Graphic::materialForRendering).
namespace engine {

class Material;

class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual Material* GetModifiedMaterial(Material* baseMaterial) = 0;
};

} // namespace engine
