#pragma once
// Text shown in the world (data only: nothing is drawn).
#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {

class TextMesh : public Component {
    ZOR_OBJECT(TextMesh, Component, "TextMesh")
public:
    std::string text;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int fontSize = 0;
    float characterSize = 1.0f;
};

} // namespace engine
