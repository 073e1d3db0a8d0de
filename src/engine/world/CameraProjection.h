#pragma once
// What the world queries need of a camera's projection: its world-to-clip matrix (projection *
// view, the clip conventions of Matrix4x4), from which the culling group takes its frustum.
//
// The camera component keeps no lens of its own yet: every camera here is a perspective camera
// of the default lens (60 degrees vertical, near plane 0.3, far plane 1000, the screen's aspect
// ratio), placed and turned by its object's transform. Code with another lens builds the matrix
// itself (Matrix4x4::Perspective or Ortho times Matrix4x4::WorldToCamera).
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"

namespace engine {

struct CameraLens {
    static constexpr float kFieldOfView = 60.0f;
    static constexpr float kNearClipPlane = 0.3f;
    static constexpr float kFarClipPlane = 1000.0f;
};

// Projection * view of the camera.
Matrix4x4 WorldToClipMatrix(const Camera& camera);

} // namespace engine
