#pragma once
// The callback types of the animation player. A NewDOSetter applies one binding group (or one
// binding) of the current item (FastAnimationManager's current-item state); a ValueSetter takes a
// field's current value and gives the value the current binding sets.
#include "engine/core/FieldValue.h"

#include <functional>

namespace FastAnimation {

using NewDOSetter = std::function<void()>;
using ValueSetter = std::function<engine::FieldValue(const engine::FieldValue&)>;

} // namespace FastAnimation
