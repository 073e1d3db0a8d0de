#include "engine/assets/ShaderVariantCollection.h"

#include <set>

namespace engine {

int ShaderVariantCollection::shaderCount() const {
    std::set<std::string> names;
    for (const auto& v : variants_) {
        names.insert(v.shader);
    }
    return static_cast<int>(names.size());
}

} // namespace engine
