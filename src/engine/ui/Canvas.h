#pragma once
// A canvas: where UI under it draws (screen overlay, in front of a camera, or in the world) and
// its place in the sorting order. Layout and drawing come with the UI toolkit.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

#include <string>
#include <string_view>

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// Extra vertex channels a canvas hands to its shaders; a bit set.
enum class AdditionalCanvasShaderChannels {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16,
};
constexpr AdditionalCanvasShaderChannels operator|(AdditionalCanvasShaderChannels a,
                                                   AdditionalCanvasShaderChannels b) {
    return static_cast<AdditionalCanvasShaderChannels>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasChannel(AdditionalCanvasShaderChannels set, AdditionalCanvasShaderChannels c) {
    return (static_cast<int>(set) & static_cast<int>(c)) != 0;
}

class Canvas final : public Behaviour {
    ZOR_OBJECT(Canvas, Behaviour, "Canvas")
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    // An unknown name selects "Default".
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingOrder = 0;
    bool overrideSorting = false;

    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

    float scaleFactor = 1.0f;
    AdditionalCanvasShaderChannels additionalShaderChannels = AdditionalCanvasShaderChannels::None;

private:
    int sortingLayerID_ = 0;
    Ref<Camera> worldCamera_;
};

} // namespace engine
