#pragma once
// Shows, for inspection, the sorting layer name and sorting order of the mesh renderer on its
// object: copied whenever the component is enabled; nothing is changed.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"

#include <string>

namespace Zor {

class RendererSortLayerViewer final : public engine::Behaviour {
    ZOR_OBJECT(RendererSortLayerViewer, engine::Behaviour, "Zor.RendererSortLayerViewer")
public:
    std::string _layerName;
    int _layerIndex = 0; // the sorting order

    void OnEnable() override;

    static void DeclareFields(engine::SerializedFields::Declarer<RendererSortLayerViewer>& f);
};

} // namespace Zor
