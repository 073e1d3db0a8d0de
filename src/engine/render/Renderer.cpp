#include "engine/render/Renderer.h"

#include "engine/core/ObjectStore.h"
#include "engine/render/SortingLayer.h"

namespace engine {

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayerID_ = SortingLayer::NameToID(name);
}

Material* Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front().get();
}

void Renderer::SetSharedMaterial(Material* material) {
    if (materials_.empty()) {
        materials_.emplace_back(material);
    } else {
        materials_.front() = material;
    }
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    for (const auto& m : materials_) {
        out.push_back(m.get());
    }
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    materials_.assign(materials.begin(), materials.end());
}

Material* Renderer::Instance(std::size_t slot) {
    Material* current = materials_[slot].get();
    if (!current) {
        return nullptr;
    }
    if (instances_.size() <= slot) {
        instances_.resize(materials_.size());
    }
    if (instances_[slot] == Ref<Material>(current)) {
        return current;
    }
    Material* copy = ObjectStore::Create<Material>(*current);
    copy->SetName(current->name() + " (Instance)");
    materials_[slot] = copy;
    instances_[slot] = copy;
    return copy;
}

Material* Renderer::material() {
    return materials_.empty() ? nullptr : Instance(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        out.push_back(Instance(i));
    }
    return out;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
    if (block_) {
        block = *block_; // reuses the block's storage: no allocation once it has held as many values
    } else {
        block.Clear();
    }
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    if (block.isEmpty()) {
        block_.reset();
    } else {
        block_ = block;
    }
}

} // namespace engine
