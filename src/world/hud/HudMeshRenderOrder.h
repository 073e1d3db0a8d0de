#pragma once
// The order of a HUD mesh inside its render level: the sorting order is order + level * 10.
namespace Zor {

enum class HudMeshRenderOrder : int {
    PreBackImage = -1,
    BackImage = 0,
    NormalImage = 1,
    Text = 2,
    FrontImage = 3,
    CoverImage = 4,
    OverlayImage = 5,
};

} // namespace Zor
