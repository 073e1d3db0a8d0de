#pragma once
// Registers the model views' component types and fields, the program of "Zor/UI/UIModel", and
// the engine module that frees every model index at the engine's end.
namespace Zor {

void RegisterModelComponents();

} // namespace Zor
