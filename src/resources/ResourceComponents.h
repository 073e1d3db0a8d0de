#pragma once
// Declares the serialised fields (and so the factories) of the resource components, so object
// templates and scenes can name them. Safe to call more than once.
namespace Zor {

void RegisterResourceComponents();

} // namespace Zor
