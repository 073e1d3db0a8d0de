#pragma once
// Marks an effect whose layer a container adjusts; it has no behaviour of its own.
#include "engine/core/Component.h"

namespace Zor {

class UIEffectLayerAdjuster : public engine::Behaviour {
    ZOR_OBJECT(UIEffectLayerAdjuster, engine::Behaviour, "Zor.UIEffectLayerAdjuster")
};

} // namespace Zor
