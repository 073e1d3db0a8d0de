#pragma once
// A camera. Only its identity for now (canvases name their world camera); projection, the pixel
// rectangle and the frame it draws come with the camera work.
#include "engine/core/Component.h"

namespace engine {

class Camera : public Behaviour {
    ZOR_OBJECT(Camera, Behaviour, "Camera")
};

} // namespace engine
