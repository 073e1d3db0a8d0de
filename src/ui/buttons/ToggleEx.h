#pragma once
// Mirrors a toggle's on state onto an image id and a text style: when enabled, and at every
// frame's update in which the state differs from the last one mirrored. Applying sets the
// AsyncImage's imageId (_onImageId while on, else _offImageId) and then the TextStyle's id
// (_onStyle, else _offStyle), each only when the template supplies that image or text style (they
// are never looked up). The toggle is looked up on the object on first use; without one it does
// nothing.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/ui/controls/Toggle.h"
#include "resources/AsyncImage.h"
#include "ui/textstyle/TextStyle.h"

#include <string>

namespace Zor {

class ToggleEx final : public engine::Behaviour {
    ZOR_OBJECT(ToggleEx, engine::Behaviour, "Zor.ToggleEx")
public:
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<AsyncImage> _asyncImage;
    std::string _onImageId;
    std::string _offImageId;
    engine::Ref<TextStyle> _toggleText;
    int _onStyle = 14;
    int _offStyle = 15;
    bool _isOn = false;

    void OnEnable() override;
    void Update() override;

    static void DeclareFields(engine::SerializedFields::Declarer<ToggleEx>& f);

private:
    engine::Toggle* toggle();
    void Apply();
};

} // namespace Zor
