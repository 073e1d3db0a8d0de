// Zor.UrlAssetLoadManager for the scripts (Zor.UrlAssetLoadManager.UrlAssetLoadCallback is made by
// the registration tree). The asset type is passed as its number: 0 bundle, 1 sound, 2 texture.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "resources/UrlAssetLoadManager.h"

namespace Zor {

void Zor_UrlAssetLoadManagerWrap::Register(script::Registrar& r) {
    Wrap::Class<UrlAssetLoadManager, engine::Behaviour>(r, "UrlAssetLoadManager")
        .Method<&UrlAssetLoadManager::IncreaseLoadSerial>("IncreaseLoadSerial")
        .Method<&UrlAssetLoadManager::LoadAsset>("LoadAsset")
        .Method<&UrlAssetLoadManager::CancelLoadAsset>("CancelLoadAsset")
        .Eq()
        .ToString();
}

} // namespace Zor
