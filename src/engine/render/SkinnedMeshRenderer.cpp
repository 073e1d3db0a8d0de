#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> out;
    out.reserve(bones_.size());
    for (const auto& b : bones_) {
        out.push_back(b.get());
    }
    return out;
}

} // namespace engine
