#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {

// The four corners (bottom left, top left, top right, bottom right) as an array of Vector3.
int PushCorners(lua_State* L, const std::array<Vector3, 4>& corners) {
    lua_createtable(L, 4, 0);
    for (int i = 0; i < 4; ++i) {
        script::Stack<Vector3>::Push(L, corners[static_cast<std::size_t>(i)]);
        lua_rawseti(L, -2, i + 1);
    }
    return 1;
}

int GetWorldCorners(lua_State* L) {
    return script::Guard(
        L, [L] { return PushCorners(L, Wrap::detail::Self<RectTransform>(L).GetWorldCorners()); });
}

int GetLocalCorners(lua_State* L) {
    return script::Guard(
        L, [L] { return PushCorners(L, Wrap::detail::Self<RectTransform>(L).GetLocalCorners()); });
}

} // namespace

void Engine_RectTransformWrap::Register(script::Registrar& r) {
    Class<RectTransform, Transform>(r, "RectTransform")
        .Method<&RectTransform::SetSizeWithCurrentAnchors>("SetSizeWithCurrentAnchors")
        .Method<&RectTransform::SetInsetAndSizeFromParentEdge>("SetInsetAndSizeFromParentEdge")
        .Function("GetWorldCorners", &GetWorldCorners)
        .Function("GetLocalCorners", &GetLocalCorners)
        .Method<&RectTransform::ForceUpdateRectTransforms>("ForceUpdateRectTransforms")
        .Eq()
        .ToString()
        .Property<&RectTransform::anchorMin, &RectTransform::SetAnchorMin>("anchorMin")
        .Property<&RectTransform::anchorMax, &RectTransform::SetAnchorMax>("anchorMax")
        .Property<&RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition>("anchoredPosition")
        .Property<&RectTransform::anchoredPosition3D, &RectTransform::SetAnchoredPosition3D>(
            "anchoredPosition3D")
        .Property<&RectTransform::sizeDelta, &RectTransform::SetSizeDelta>("sizeDelta")
        .Property<&RectTransform::pivot, &RectTransform::SetPivot>("pivot")
        .Property<&RectTransform::offsetMin, &RectTransform::SetOffsetMin>("offsetMin")
        .Property<&RectTransform::offsetMax, &RectTransform::SetOffsetMax>("offsetMax")
        .ReadOnly<&RectTransform::rect>("rect");
}

} // namespace Zor
