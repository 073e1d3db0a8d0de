#pragma once
// Sets the normalized position of the scroll view on its object one frame later: every frame a
// dirty vertical value is applied (and cleared), then a dirty horizontal one. It starts dirty with
// 1 and 0, so its first frame moves the view to the top left. A value that is not a finite number
// is refused with a warning and changes nothing.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/ui/controls/ScrollRect.h"

namespace Zor {

class UIScrollRectValueSetter final : public engine::Behaviour {
    ZOR_OBJECT(UIScrollRectValueSetter, engine::Behaviour, "Zor.UIScrollRectValueSetter")
public:
    float valueV() const { return _valueV; }
    void SetValueV(float value);
    float valueH() const { return _valueH; }
    void SetValueH(float value);
    bool verticalDirty() const { return _vDirty; }
    bool horizontalDirty() const { return _hDirty; }

    void Update() override;

    static void DeclareFields(engine::SerializedFields::Declarer<UIScrollRectValueSetter>& f);

private:
    bool Accepts(float value, const char* which) const;

    engine::Ref<engine::ScrollRect> _scrollRect;
    bool _lookedUp = false;
    bool _vDirty = true;
    float _valueV = 1.0f;
    bool _hDirty = true;
    float _valueH = 0.0f;
};

} // namespace Zor
