#pragma once
// A canvas: where UI under it draws (screen overlay, in front of a camera, or in the world) and
// its place in the sorting order.
//
// The fields are plain values: sorting and render mode are read when drawing; scaleFactor is set
// by a CanvasScaler on the object (else kept as written) and compared with the value of the last
// update, so a change rebuilds the texts under the canvas. A nested canvas uses its own sorting
// fields only with overrideSorting; its scale factor is always its root's.
//
// A root canvas in a screen mode has its transform driven in every canvas update (docs/ui.md,
// "Space and layout"): overlay at the screen's centre with one local unit = scaleFactor pixels;
// camera mode planeDistance in front of the camera, facing it, scaled to fill its view; camera
// mode without a camera as overlay. World canvases are not driven. Enabling, disabling and
// destroying a canvas tell its subtree OnCanvasHierarchyChanged.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

#include <string>
#include <string_view>
#include <vector>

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
    float planeDistance = 100;          // camera mode: distance in front of the camera
    float referencePixelsPerUnit = 100; // sprite pixels per canvas unit at pixelsPerUnit 100
    bool pixelPerfect = false;          // recorded; snaps vertices only

    // No enabled canvas among the ancestors (of active objects).
    bool isRootCanvas() const;
    // The highest enabled canvas from this one up (itself when root).
    Canvas* rootCanvas() const;
    // The camera events and points are converted with (the root's): null for overlay and for
    // camera mode without a camera; worldCamera in camera mode; in world mode worldCamera, else
    // Camera::main().
    Camera* eventCamera() const;
    // The root's mode, with camera mode without a camera reading as overlay.
    RenderMode effectiveRenderMode() const;
    // The screen's pixel rectangle, or the camera's pixelRect in camera mode.
    Rect pixelRect() const;
    // This canvas item's index among the canvases drawn last frame; -1 when it was not drawn.
    int renderOrder() const { return renderOrder_; }

    // The nearest enabled canvas on `t` or an ancestor, skipping inactive objects; null when none.
    static Canvas* NearestCanvas(const Transform* t);
    // Runs the canvas update now (CanvasUpdateRegistry::PerformUpdate).
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class CanvasUpdateRegistry;
    friend class CanvasDrawSource;
    // The live enabled canvases, in the order they were enabled.
    static std::vector<Canvas*> EnabledCanvases();
    // Places this root canvas for the screen or its camera (a world canvas stays as it is).
    void DriveTransform();

    int sortingLayerID_ = 0;
    Ref<Camera> worldCamera_;
    float updatedScaleFactor_ = 1.0f; // scaleFactor at the last canvas update
    int renderOrder_ = -1;
};

} // namespace engine
