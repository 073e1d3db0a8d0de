#pragma once
// What draws an object: its materials, its place in the sorting order and its per-renderer
// property overrides. Not added on its own: add a MeshRenderer, SpriteRenderer,
// SkinnedMeshRenderer...
//
// Materials. `sharedMaterial(s)` are the assigned materials, shared with whoever else uses them.
// `material()` / `materials()` first give this renderer its own copies (named
// "<name> (Instance)") in place of the shared ones, once, and then return those; the copies are
// assets like any material and live until destroyed.
//
// Sorting. The renderer keeps a sorting-layer id; an unknown layer name selects "Default".
#include "engine/core/Component.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer : public Component {
    ZOR_OBJECT(Renderer, Component, "Renderer")
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The first material, or null.
    Material* sharedMaterial() const;
    // Replaces the first material (adds a slot when there is none).
    void SetSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    Material* material();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    std::vector<Material*> materials();
    void SetMaterials(const std::vector<Material*>& materials) { SetSharedMaterials(materials); }

    // Copies out the block set on this renderer (an empty one when none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    // Copies the block in; an empty block clears the overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    bool HasPropertyBlock() const { return block_.has_value(); }

    int lightmapIndex = -1; // -1: no light map
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    bool receiveShadows = true;

protected:
    Renderer() = default;

private:
    Material* Instance(std::size_t slot);

    bool enabled_ = true;
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    std::vector<Ref<Material>> materials_;
    std::vector<Ref<Material>> instances_; // the copies this renderer made, by slot
    std::optional<MaterialPropertyBlock> block_;
};

} // namespace engine
