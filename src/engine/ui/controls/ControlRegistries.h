#pragma once
// The controls' static tables, emptied by the UI module's shutdown (ControlComponents.cpp).
namespace engine::detail {

// Forgets the enabled selectables (Selectable::allSelectables()).
void ResetSelectables();

} // namespace engine::detail
