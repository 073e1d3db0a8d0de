#include "engine/world/CameraProjection.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"

namespace engine {

Matrix4x4 WorldToClipMatrix(const Camera& camera) {
    const int w = Screen::width(), h = Screen::height();
    const float aspect = w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
    const Transform* t = camera.transform();
    return Matrix4x4::Perspective(CameraLens::kFieldOfView, aspect, CameraLens::kNearClipPlane,
                                  CameraLens::kFarClipPlane) *
           Matrix4x4::WorldToCamera(t->position(), t->rotation());
}

} // namespace engine
