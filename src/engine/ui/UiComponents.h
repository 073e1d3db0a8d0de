#pragma once
#include "engine/ui/UiModuleParts.h"

namespace engine {

// The UI layer's addable components with their serialised fields, and the engine module "ui"
// (events in EarlyUpdate, tweens in Tweens, the canvas update in CanvasRebuild, the canvas draw
// source; every static table reset when the engine goes). The host calls
// RegisterWebComponents() first, so that web polling runs before the event system in
// EarlyUpdate. Call once before data naming the components is read; calling again is harmless.
void RegisterUiComponents();

// The parts of RegisterUiComponents, one per area of the toolkit, each in its own folder's
// *Components.cpp: their components' fields and their share of the module.
void RegisterLayoutComponents(UiModuleParts& module);  // layout/LayoutComponents.cpp
void RegisterGraphicComponents(UiModuleParts& module); // graphics/GraphicComponents.cpp
void RegisterTextComponents(UiModuleParts& module);    // text/TextComponents.cpp
void RegisterEventComponents(UiModuleParts& module);   // events/EventComponents.cpp
void RegisterControlComponents(UiModuleParts& module); // controls/ControlComponents.cpp
void RegisterDrawAndTween(UiModuleParts& module);      // draw/DrawAndTweenComponents.cpp

} // namespace engine
