#pragma once
// The data of a move event (arrow keys while an object is selected).
#include "engine/math/Vector2.h"
#include "engine/ui/events/BaseEventData.h"

namespace engine {

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

} // namespace engine
