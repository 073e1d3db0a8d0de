#include "engine/assets/Resources.h"

#include "engine/ObjectStore.h"
#include "engine/assets/AssetBundle.h"

namespace engine {

std::size_t Resources::UnloadUnusedAssets() {
    return ObjectStore::DestroyUnreferencedAssets(
        [](const Object& o) { return o.Type().IsA(AssetBundle::StaticType()); });
}

} // namespace engine
