#pragma once
// The program of "Zor/UI/UIModel", the raw image material of UIModelView. The main texture is the
// model drawn over opaque black (B), "_WhiteTex" the same drawn over opaque white (W, red channel):
// the model's coverage is a = 1 - (W.r - B.r), its colour B / a, faded towards its grey by
// "_GrayValue" (0 unchanged, 1 grey), times the vertex colour. Without both renders nothing shows.
#include <string_view>

namespace Zor {

struct UIModelShader {
    static constexpr std::string_view kName = "Zor/UI/UIModel";
    static const int kWhiteTex;
    static const int kGrayValue;
    // Registers the program with the rasteriser (again after the render module's shutdown).
    static void Register();
};

} // namespace Zor
