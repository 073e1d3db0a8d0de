#include "engine/render/Camera.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Every camera that exists, in creation order. Never destroyed, so a camera outliving the static
// objects at exit still finds it.
std::vector<Camera*>& Cameras() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

// A zero divisor gives 0: a viewport of no size maps every point to its corner.
float SafeDivide(float n, float d) {
    return d == 0.0f ? 0.0f : n / d;
}

// The half extents of the view at distance `depth` in front of the camera: what the projection
// maps to -1 and +1.
Vector2 HalfExtents(const Camera& camera, float depth) {
    const float a = camera.aspect();
    if (camera.orthographic) {
        return {camera.orthographicSize * a, camera.orthographicSize};
    }
    const float tanHalf = std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {depth * tanHalf * a, depth * tanHalf};
}

} // namespace

Camera::Registration::Registration(Camera* camera) : camera_(camera) {
    Cameras().push_back(camera);
}

Camera::Registration::~Registration() {
    auto& cameras = Cameras();
    cameras.erase(std::find(cameras.begin(), cameras.end(), camera_));
}

Rect Camera::pixelRect() const {
    const RenderTexture* target = targetTexture();
    const float w = static_cast<float>(target ? target->width() : Screen::width());
    const float h = static_cast<float>(target ? target->height() : Screen::height());
    const float x0 = Mathf::Clamp(rect.xMin() * w, 0.0f, w);
    const float x1 = Mathf::Clamp(rect.xMax() * w, 0.0f, w);
    const float y0 = Mathf::Clamp(rect.yMin() * h, 0.0f, h);
    const float y1 = Mathf::Clamp(rect.yMax() * h, 0.0f, h);
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

int Camera::pixelWidth() const {
    return Mathf::RoundToInt(pixelRect().width);
}

int Camera::pixelHeight() const {
    return Mathf::RoundToInt(pixelRect().height);
}

float Camera::aspect() const {
    const int w = pixelWidth();
    const int h = pixelHeight();
    return w == 0 || h == 0 ? 1.0f : static_cast<float>(w) / static_cast<float>(h);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::WorldToCamera(transform()->position(), transform()->rotation());
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one) *
           Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic) {
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                                orthographicSize, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const float depth = -view.z;
    const Vector2 half = HalfExtents(*this, depth);
    return {(SafeDivide(view.x, half.x) + 1.0f) * 0.5f, (SafeDivide(view.y, half.y) + 1.0f) * 0.5f, depth};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector2 half = HalfExtents(*this, viewport.z);
    const Vector3 view{(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, -viewport.z};
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    return {SafeDivide(screen.x - r.x, r.width), SafeDivide(screen.y - r.y, r.height), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) {
        return Ray(origin, transform()->forward());
    }
    // Through the point at distance 1, so that a near plane at 0 still has a direction.
    return Ray(origin, ViewportToWorldPoint({viewport.x, viewport.y, 1.0f}) - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Vector3 viewport = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
    return ViewportPointToRay({viewport.x, viewport.y});
}

Camera* Camera::main() {
    for (Camera* camera : allCameras()) {
        if (camera->gameObject()->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Cameras()) {
        if (camera->isActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) {
            return a->depth < b->depth;
        }
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return cameras;
}

} // namespace engine
