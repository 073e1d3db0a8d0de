#pragma once
namespace engine {

// The immediate-mode GUI: its pass runs in the render phase and its state is dropped on quit.
// Call once before engines that draw GUI.
void RegisterGuiComponents();

} // namespace engine
