#pragma once
// Asks the scripts to play a sound when its object is clicked, pressed or released: the script
// global "UI_PlayUISound" is called with the sound id, for ids of 1 and above. The function is
// looked up when first needed and again after a failed lookup; once found it is kept for every
// sound component (and looked up again only when its script state is gone).
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/ui/events/EventHandlers.h"
#include "script/LuaHandle.h"

namespace Zor {

class UISound final : public engine::Behaviour,
                      public engine::IPointerClickHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
    ZOR_OBJECT(UISound, engine::Behaviour, "Zor.UISound")
public:
    int clickSoundId = 101;
    int pointerDownSoundId = 0;
    int pointerUpSoundId = 0;

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    static void Play(int id);

    static void DeclareFields(engine::SerializedFields::Declarer<UISound>& f);

private:
    static script::LuaFunctionPtr _luaPlaySoundFunc;
};

} // namespace Zor
