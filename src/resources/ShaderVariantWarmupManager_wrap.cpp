// Zor.ShaderVariantWarmupManager for the scripts.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "resources/ShaderVariantWarmupManager.h"

namespace Zor {

void Zor_ShaderVariantWarmupManagerWrap::Register(script::Registrar& r) {
    Wrap::Class<ShaderVariantWarmupManager, engine::Behaviour>(r, "ShaderVariantWarmupManager")
        .Method<&ShaderVariantWarmupManager::Warmup>("Warmup")
        .Eq()
        .ToString();
}

} // namespace Zor
