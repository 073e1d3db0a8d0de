#pragma once
namespace engine {

// Every engine layer's addable components and frame services, lowest layer first (docs/host.md):
// platform, render, skeleton, gui, web, ui, world. Calling it again does nothing new.
void RegisterEngineLayers();

} // namespace engine
