#pragma once
// Alpha and input switches for every UI element under the object.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Behaviour {
    ZOR_OBJECT(CanvasGroup, Behaviour, "CanvasGroup")
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace engine
