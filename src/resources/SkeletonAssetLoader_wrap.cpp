// Zor.SkeletonAssetLoader for the scripts.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "resources/SkeletonAssetLoader.h"

namespace Zor {

void Zor_SkeletonAssetLoaderWrap::Register(script::Registrar& r) {
    Wrap::Class<SkeletonAssetLoader, engine::Behaviour>(r, "SkeletonAssetLoader")
        .Method<&SkeletonAssetLoader::SetSkeletonAnim>("SetSkeletonAnim")
        .Eq()
        .ToString()
        .Property<&SkeletonAssetLoader::assetId, &SkeletonAssetLoader::SetAssetId>("assetId")
        .Property<&SkeletonAssetLoader::scaleScale, &SkeletonAssetLoader::SetScaleScale>("scaleScale")
        .Property<&SkeletonAssetLoader::animName, &SkeletonAssetLoader::SetAnimName>("animName");
}

} // namespace Zor
