#pragma once
// How a panel opens and closes: scaling its "Root" child, fading its canvas group, or both.
namespace Zor {

enum class PanelAnimType : int { None = 0, Scale = 1, Fade = 2, ScaleFade = 3 };

} // namespace Zor
