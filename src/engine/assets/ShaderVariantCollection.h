#pragma once
// Shader variants to prepare ahead of use: shader names with their keyword sets. Headless,
// warming up marks the collection and counts, so callers can see that it was done.
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {

class ShaderVariantCollection final : public Object {
    ZOR_OBJECT(ShaderVariantCollection, Object, "ShaderVariantCollection")
public:
    struct Variant {
        std::string shader;
        std::vector<std::string> keywords;
    };

    void Add(Variant v) { variants_.push_back(std::move(v)); }
    const std::vector<Variant>& variants() const { return variants_; }
    int variantCount() const { return static_cast<int>(variants_.size()); }
    int shaderCount() const;

    void WarmUp() { ++warmUpCount_; }
    bool isWarmedUp() const { return warmUpCount_ > 0; }
    int warmUpCount() const { return warmUpCount_; }

private:
    std::vector<Variant> variants_;
    int warmUpCount_ = 0;
};

} // namespace engine
