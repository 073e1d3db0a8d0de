#include "resources/ResourceComponents.h"

#include "engine/core/SerializedFields.h"
#include "resources/AsyncImage.h"
#include "resources/AsyncImageLoadManager.h"
#include "resources/AsyncSprite.h"
#include "resources/DelayLoadTemplate.h"
#include "resources/ObjectLoadManager.h"
#include "resources/ShaderVariantWarmupManager.h"
#include "resources/SkeletonAssetLoader.h"
#include "resources/UrlAssetLoadManager.h"
#include "resources/UrlImage.h"

namespace Zor {

void RegisterResourceComponents() {
    using engine::SerializedFields;
    SerializedFields::Declare<AsyncImage>();
    SerializedFields::Declare<AsyncSprite>();
    SerializedFields::Declare<UrlImage>();
    SerializedFields::Declare<SkeletonAssetLoader>();
    SerializedFields::Declare<DelayLoadTemplate>();
    SerializedFields::Declare<ObjectLoadManager>([](auto& f) { f.Field("root", &ObjectLoadManager::root); });
    SerializedFields::Declare<AsyncImageLoadManager>([](auto&) {});
    SerializedFields::Declare<UrlAssetLoadManager>([](auto&) {});
    SerializedFields::Declare<ShaderVariantWarmupManager>([](auto&) {});
}

} // namespace Zor
