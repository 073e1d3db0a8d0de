#pragma once
// Loads a shader variant collection by asset id and warms it up ahead of use, holding the asset's
// reference while the component lives. A second Warmup gives the first id's reference back.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace Zor {

class ShaderVariantWarmupManager : public engine::Behaviour {
    ZOR_OBJECT(ShaderVariantWarmupManager, engine::Behaviour, "Zor.ShaderVariantWarmupManager")
public:
    void Warmup(const std::string& assetId);
    const std::string& variantAssetId() const { return _variantAssetId; }
    void OnDestroy() override;

private:
    engine::Routine CoWarmup(std::string assetId);
    std::string _variantAssetId;
    engine::Coroutine _routine;
};

} // namespace Zor
