#pragma once
// A camera: what part of the world it sees (projection, culling mask), where it draws (a render
// texture or the screen, and the normalised viewport rectangle there) and when (depth order).
//
// Conventions: the camera looks along its transform's +z (Matrix4x4::WorldToCamera gives the view
// space that looks down -z). Screen points are pixels of the target, origin at the bottom left of
// the target (not of the viewport); their z is the distance along the camera's forward axis.
// Viewport points are 0..1 over the camera's pixelRect(), z as for screen points.
//
// The fields are plain values: the renderer and the UI read them when they need them, nothing
// caches them. A layer outside 0..31 matches no culling mask (the renderer tests bit 1u << layer).
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <vector>

namespace engine {

// How a camera clears its target before drawing; there is no sky, so Skybox clears as SolidColor.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
    ZOR_OBJECT(Camera, Behaviour, "Camera")
public:
    float fieldOfView = 60; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5; // half the view height in world units
    float depth = 0;            // draw order: lower first
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    Rect rect{0, 0, 1, 1}; // normalised viewport
    // Recorded only.
    bool allowHDR = true;
    bool allowMSAA = true;
    bool useOcclusionCulling = true;

    // Null: the screen (RenderPipeline::screen()).
    RenderTexture* targetTexture() const { return targetTexture_.get(); }
    void SetTargetTexture(RenderTexture* texture) { targetTexture_ = texture; }

    // rect times the target's pixel size (the screen's, Screen::width() x height(), without a
    // target texture), clamped to the target.
    Rect pixelRect() const;
    int pixelWidth() const;  // pixelRect().width rounded
    int pixelHeight() const; // pixelRect().height rounded
    float aspect() const;    // pixelWidth / pixelHeight (1 when either is zero)

    // Matrix4x4::WorldToCamera(position, rotation), and its inverse.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // Perspective(fieldOfView, aspect, near, far), or with orthographic
    // Ortho(-size * aspect, size * aspect, -size, size, near, far).
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the point on the near plane, away from the camera (orthographic: along forward).
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;

    // The first camera of allCameras() whose object is tagged "MainCamera"; null when none.
    static Camera* main();
    // Every camera on an active object that is enabled (and not destroy-pending), by depth,
    // then by creation order (instance id).
    static std::vector<Camera*> allCameras();

    // Frames this camera drew (RenderPipeline counts them).
    int renderCount() const { return renderCount_; }

private:
    friend class RenderPipeline;
    // Keeps its camera in the list allCameras() reads from, for as long as the camera exists.
    class Registration {
    public:
        explicit Registration(Camera* camera);
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

    private:
        Camera* camera_;
    };

    Ref<RenderTexture> targetTexture_;
    int renderCount_ = 0;
    Registration registration_{this};
};

} // namespace engine
