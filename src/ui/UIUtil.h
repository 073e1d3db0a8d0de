#pragma once
// Widget access by path: a script names a widget by a "/"-separated path of child names under a
// starting transform and reads or changes one property of one component on it in one call.
//
// The path rule (every operation): each name selects a direct child with exactly that name,
// inactive children included, the first in sibling order; an empty path is the starting
// transform itself. A null start, a missing child or a child without the component is no error
// and logs nothing: setters do nothing, getters return the default their comment names. Nothing is
// cached. UIModuleBase offers the same family on its own transform.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Zor {

class QRCodeImage;
class UIDragItem;
class UIEffectContainer;
class UIItemList;
class UIModelView;
class UIScrollList;
class UrlImage;

class UIUtil {
public:
    // Null when missing.
    static engine::Transform* FindChild(engine::Transform* trans, std::string_view subPath);
    // The first component whose class (or a base) has that short or full name; null when missing.
    static engine::Component* GetChildComponent(engine::Transform* trans, std::string_view subPath,
                                                std::string_view typeName);
    template <typename T> static T* GetChildComponent(engine::Transform* trans, std::string_view subPath) {
        engine::Transform* child = FindChild(trans, subPath);
        return child ? child->GetComponent<T>() : nullptr;
    }

    // The child object's own active state; written only when it differs.
    static void SetChildActive(engine::Transform* trans, std::string_view subPath, bool active);
    static bool IsChildActive(engine::Transform* trans, std::string_view subPath); // false
    // The text label's text.
    static void SetText(engine::Transform* trans, std::string_view subPath, const std::string& text);
    static std::string GetText(engine::Transform* trans, std::string_view subPath); // ""
    // The image's sprite.
    static void SetImage(engine::Transform* trans, std::string_view subPath, engine::Sprite* sprite);
    static engine::Sprite* GetImage(engine::Transform* trans, std::string_view subPath); // null
    // Any graphic's colour; the r, g, b form sets alpha 1.
    static void SetColor(engine::Transform* trans, std::string_view subPath, const engine::Color& color);
    static void SetColor(engine::Transform* trans, std::string_view subPath, float r, float g, float b);
    static void SetColor(engine::Transform* trans, std::string_view subPath, float r, float g, float b,
                         float a);
    static engine::Color GetColor(engine::Transform* trans, std::string_view subPath); // (0, 0, 0, 0)
    // A selectable control's own interactable flag.
    static void SetInteractable(engine::Transform* trans, std::string_view subPath, bool on);
    static bool IsInteractable(engine::Transform* trans, std::string_view subPath); // false
    // A toggle's on state; setting it raises the toggle's change event.
    static void SetToggled(engine::Transform* trans, std::string_view subPath, bool on);
    static bool IsToggled(engine::Transform* trans, std::string_view subPath); // false
    static void SetSliderValue(engine::Transform* trans, std::string_view subPath, float value);
    static float GetSliderValue(engine::Transform* trans, std::string_view subPath); // 0
    static void SetScrollBarValue(engine::Transform* trans, std::string_view subPath, float value);
    static float GetScrollBarValue(engine::Transform* trans, std::string_view subPath); // 0
    // A scroll view's normalised position.
    static void SetScrollRectValue(engine::Transform* trans, std::string_view subPath,
                                   const engine::Vector2& value);
    static engine::Vector2 GetScrollRectValue(engine::Transform* trans, std::string_view subPath); // (0, 0)
    static void SetScrollRectValueH(engine::Transform* trans, std::string_view subPath, float value);
    static float GetScrollRectValueH(engine::Transform* trans, std::string_view subPath); // 0
    static void SetScrollRectValueV(engine::Transform* trans, std::string_view subPath, float value);
    static float GetScrollRectValueV(engine::Transform* trans, std::string_view subPath); // 0
    static void SetInputFieldText(engine::Transform* trans, std::string_view subPath,
                                  const std::string& text);
    static std::string GetInputFieldText(engine::Transform* trans, std::string_view subPath); // ""
    // The rect transform's rectangle; setting resizes keeping the current anchors.
    static float GetWidth(engine::Transform* trans, std::string_view subPath);  // 0
    static float GetHeight(engine::Transform* trans, std::string_view subPath); // 0
    static void SetWidth(engine::Transform* trans, std::string_view subPath, float width);
    static void SetHeight(engine::Transform* trans, std::string_view subPath, float height);
    // The rect transform's local scale.
    static engine::Vector3 GetScale(engine::Transform* trans, std::string_view subPath); // (0, 0, 0)
    static void SetScale(engine::Transform* trans, std::string_view subPath, const engine::Vector3& scale);
    static float GetImageFillAmount(engine::Transform* trans, std::string_view subPath); // 1
    static void SetImageFillAmount(engine::Transform* trans, std::string_view subPath, float amount);

    // The normalised position of the scroll view on `trans` that centres `targetTrans` in its
    // viewport, clamped to 0..1. On an axis where the content is no larger than the viewport the
    // current value is kept; (0, 0) without a scroll view, the current position without a target.
    static engine::Vector2 GetTargetScrollRectValue(engine::Transform* trans, engine::Transform* targetTrans);
    // The world position of the centre of the rectangle, whatever its pivot: its local position
    // plus the pivot's offset from the centre, through its parent (local = world without one).
    static engine::Vector3 ClearPivotOffset(engine::RectTransform* rec);
    // Moves the child (a rect transform) to the pointer: the last touch while any is down, else
    // the mouse, converted into the parent rectangle through the nearest canvas's camera. Nothing
    // without such a child, a parent rectangle or a canvas above it.
    static void SetPosToTouchPoint(engine::Transform* trans, std::string_view subPath);
    // Replaces the dropdown's options by these texts in order; an absent text is an empty option.
    static void SetDropdownOptions(engine::Transform* trans, std::string_view subPath,
                                   const std::vector<std::optional<std::string>>& options);
    static void TriggerVibrate();
    // The PanelLayerEnum value of an exact layer name; 6 (MaxUILayerNum) for any other string.
    static int NameToLayer(std::string_view str);

    // ---- the host's widgets
    // A rich text's markup.
    static void SetRichText(engine::Transform* trans, std::string_view subPath, const std::string& text);
    static std::string GetRichText(engine::Transform* trans, std::string_view subPath); // ""
    // The host's text style: its style number (setting applies the style at once).
    static void SetTextStyle(engine::Transform* trans, std::string_view subPath, int id);
    static int GetTextStyle(engine::Transform* trans, std::string_view subPath);            // 0
    static float GetImageDissolveValue(engine::Transform* trans, std::string_view subPath); // 1
    static void SetImageDissolveValue(engine::Transform* trans, std::string_view subPath, float value);
    static QRCodeImage* GetQRCodeImage(engine::Transform* trans, std::string_view subPath); // null
    static void SetQRCodeImage(engine::Transform* trans, std::string_view subPath, const std::string& code);
    // The async image's image id (which loads it).
    static void SetAsyncImage(engine::Transform* trans, std::string_view subPath, const std::string& imageId);
    // The sub-canvas's offset, through its clamping setter.
    static void SetSubCanvasSortingOrderOffset(engine::Transform* trans, std::string_view subPath,
                                               int offset);
    static int GetSubCanvasSortingOrderOffset(engine::Transform* trans, std::string_view subPath); // 0
    static UIItemList* GetItemList(engine::Transform* trans, std::string_view subPath);            // null
    static UIScrollList* GetScrollList(engine::Transform* trans, std::string_view subPath);        // null
    static UrlImage* GetUrlImage(engine::Transform* trans, std::string_view subPath);              // null
    // Starts showing the url (UrlImage::SetUrl).
    static void SetUrlImage(engine::Transform* trans, std::string_view subPath, const std::string& url);
    static UIModelView* GetUIModelView(engine::Transform* trans, std::string_view subPath);    // null
    static UIEffectContainer* GetUIEffect(engine::Transform* trans, std::string_view subPath); // null
    // The effect container's asset id.
    static void SetUIEffect(engine::Transform* trans, std::string_view subPath, const std::string& assetId);
    static UIDragItem* GetDragItem(engine::Transform* trans, std::string_view subPath); // null
    static int GetDragType(engine::Transform* trans, std::string_view subPath);         // -1
    static void SetDragType(engine::Transform* trans, std::string_view subPath, int type);
    static int GetDragIndex(engine::Transform* trans, std::string_view subPath); // -1
    static void SetDragIndex(engine::Transform* trans, std::string_view subPath, int index);
};

} // namespace Zor
