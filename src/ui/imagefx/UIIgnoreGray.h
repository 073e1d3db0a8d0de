#pragma once
// A marker: a graphic on an object that carries it keeps its material when a UISpriteGray above
// it grays its children.
#include "engine/core/Component.h"

namespace Zor {

class UIIgnoreGray final : public engine::Behaviour {
    ZOR_OBJECT(UIIgnoreGray, engine::Behaviour, "Zor.UIIgnoreGray")
};

} // namespace Zor
