#pragma once
// Mirrors a selectable's own interactable flag (not the effective one under canvas groups) onto an
// image id and a text style: when enabled, and at every frame's update in which the flag differs
// from the last one mirrored. Applying sets the AsyncImage's imageId (_onImageId while
// interactable, else _offImageId) when there is one, then the TextStyle's id (_enableStyle, else
// _disableStyle), which applies the style at once. The selectable and the image are looked up on
// the object, the text style on the object or its active descendants, each on first use when the
// template sets none. Without a selectable it does nothing.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/ui/controls/Selectable.h"
#include "resources/AsyncImage.h"
#include "ui/textstyle/TextStyle.h"

#include <string>

namespace Zor {

class ButtonEx final : public engine::Behaviour {
    ZOR_OBJECT(ButtonEx, engine::Behaviour, "Zor.ButtonEx")
public:
    engine::Ref<engine::Selectable> _selectable;
    engine::Ref<AsyncImage> _asyncImage;
    std::string _onImageId = "anniu04@atlas/elements2";
    std::string _offImageId = "anniu05@atlas/elements2";
    engine::Ref<TextStyle> _selectableText;
    int _enableStyle = 8;
    int _disableStyle = 9;
    bool _interactable = false;

    void OnEnable() override;
    void Update() override;

    static void DeclareFields(engine::SerializedFields::Declarer<ButtonEx>& f);

private:
    void LookUp();
    void Apply();

    bool _lookedUp = false;
};

} // namespace Zor
