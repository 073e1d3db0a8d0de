#pragma once
// Declares the serialised fields (and so the factories) of the resource components, so object
// templates and scenes can name them (the engine's own components declare theirs themselves).
// Safe to call more than once.
namespace Zor {

void RegisterResourceComponents();

} // namespace Zor
