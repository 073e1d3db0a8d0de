#pragma once
// Shows, for inspection, the light-map settings of the mesh renderer on its object: copied on the
// first frame; nothing is changed.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/math/Vector4.h"

namespace Zor {

class LightMapViewer final : public engine::Behaviour {
    ZOR_OBJECT(LightMapViewer, engine::Behaviour, "Zor.LightMapViewer")
public:
    int _lightMapIndex = -1;
    engine::Vector4 _lightMaplightmapScaleOffset;

    void Start() override;

    static void DeclareFields(engine::SerializedFields::Declarer<LightMapViewer>& f);
};

} // namespace Zor
