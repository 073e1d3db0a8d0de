#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/render/Camera.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {

// A ray reaches the scripts as a table { origin = Vector3, direction = Vector3 }.
void PushRay(lua_State* L, const Ray& ray) {
    lua_createtable(L, 0, 2);
    script::Stack<Vector3>::Push(L, ray.origin());
    lua_setfield(L, -2, "origin");
    script::Stack<Vector3>::Push(L, ray.direction());
    lua_setfield(L, -2, "direction");
}

int ScreenPointToRay(lua_State* L) {
    return script::Guard(L, [L] {
        Camera& camera = Wrap::detail::Self<Camera>(L);
        PushRay(L, camera.ScreenPointToRay(script::Stack<Vector2>::Read(L, 2)));
        return 1;
    });
}

int ViewportPointToRay(lua_State* L) {
    return script::Guard(L, [L] {
        Camera& camera = Wrap::detail::Self<Camera>(L);
        PushRay(L, camera.ViewportPointToRay(script::Stack<Vector2>::Read(L, 2)));
        return 1;
    });
}

// Engine.Camera.allCameras: an array, by depth.
int AllCameras(lua_State* L) {
    return script::Guard(L, [L] {
        const std::vector<Camera*> cameras = Camera::allCameras();
        lua_createtable(L, static_cast<int>(cameras.size()), 0);
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            script::PushEngineObject(L, cameras[i]);
            lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
        return 1;
    });
}

} // namespace

void Engine_CameraWrap::Register(script::Registrar& r) {
    Class<Camera, Behaviour> camera(r, "Camera");
    camera.Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
        .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint")
        .Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint")
        .Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint")
        .Method<&Camera::ScreenToViewportPoint>("ScreenToViewportPoint")
        .Method<&Camera::ViewportToScreenPoint>("ViewportToScreenPoint")
        .Function("ScreenPointToRay", &ScreenPointToRay)
        .Function("ViewportPointToRay", &ViewportPointToRay)
        .Eq()
        .ToString()
        .Var<&Camera::fieldOfView>("fieldOfView")
        .Var<&Camera::nearClipPlane>("nearClipPlane")
        .Var<&Camera::farClipPlane>("farClipPlane")
        .Var<&Camera::orthographic>("orthographic")
        .Var<&Camera::orthographicSize>("orthographicSize")
        .Var<&Camera::depth>("depth")
        .Var<&Camera::cullingMask>("cullingMask")
        .Var<&Camera::clearFlags>("clearFlags")
        .Var<&Camera::backgroundColor>("backgroundColor")
        .Var<&Camera::rect>("rect")
        .Var<&Camera::allowHDR>("allowHDR")
        .Var<&Camera::allowMSAA>("allowMSAA")
        .Var<&Camera::useOcclusionCulling>("useOcclusionCulling")
        .Property<&Camera::targetTexture, &Camera::SetTargetTexture>("targetTexture")
        .ReadOnly<&Camera::pixelRect>("pixelRect")
        .ReadOnly<&Camera::pixelWidth>("pixelWidth")
        .ReadOnly<&Camera::pixelHeight>("pixelHeight")
        .ReadOnly<&Camera::aspect>("aspect")
        .Static<&Camera::main>("main");
    r.RegVar("allCameras", &AllCameras, nullptr); // inside the class table while `camera` lives
}

} // namespace Zor
