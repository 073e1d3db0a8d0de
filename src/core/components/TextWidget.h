#pragma once
// What the host's text components need of a text widget: a component on the same object whose
// text can be read and set. The UI layer's text widgets derive from it.
#include "engine/core/Component.h"

#include <string>

namespace Zor {

class TextWidget : public engine::Behaviour {
    ZOR_OBJECT(TextWidget, engine::Behaviour, "Zor.TextWidget")
public:
    virtual const std::string& text() const = 0;
    virtual void SetText(std::string text) = 0;
};

} // namespace Zor
