#pragma once
// A list or grid of any length shown through the list's own rectangle: equal cells in lines along
// one scroll axis, copies of the item template only for the visible window. Copies that scroll out
// go to a free list (hidden by scale 0, still active) and are reused last-freed first; every item
// that newly enters the window is handed to the scripts (SingleItemActivatedCallback) with its
// index. It scrolls by drag, wheel and an optional scrollbar, and glides on with inertia after a
// drag or snaps to whole lines (AutoAline). Layout waits for one refresh late in the frame.
//
// Guards: fewer than 1 item per line is taken as 1; a cell plus spacing of 0 or less on the scroll
// axis is logged and lays nothing out; a drag that ends in the instant it began leaves no inertia;
// scroll values that are not finite numbers are refused; a script error in the item callback is
// logged and the refresh goes on with the next item.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/events/EventHandlers.h"
#include "script/LuaValue.h"

#include <list>
#include <vector>

namespace Zor {

class UIScrollList final : public engine::Behaviour,
                           public engine::IScrollHandler,
                           public engine::IInitializePotentialDragHandler,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
    ZOR_OBJECT(UIScrollList, engine::Behaviour, "Zor.UIScrollList")
public:
    using ScrollValueChangedCallback = Callbacks::UIScrollList_ScrollValueChangedCallback;
    using SingleItemActivatedCallback = Callbacks::SingleItemActivatedCallback;

    enum class ScrollType : int { Vertical = 0, Horizontal = 1 };
    enum class MovementType : int { None = 0, Inertia = 1, AutoAline = 2 };

    struct ScrollItem {
        int index = -1;
        engine::Ref<engine::Transform> trans;
    };

    static constexpr float kAlineEpsilon = 0.00001f;
    static constexpr float kWheelPixels = -10.0f;

    ScrollValueChangedCallback scrollValueChangedCallback;
    engine::Ref<engine::RectTransform> _itemTemplate;
    script::LuaValue proxy;
    bool _dirty = true;
    float _contentSize = 0.0f;
    int _visibleStartIndex = -1;
    int _visibleEndIndex = -1;
    float _moveSpeed = 0.0f;
    bool _draging = false;
    float _beginDragTime = 0.0f;
    engine::Vector2 _beginDragPos;

    // The count and the item callback with its pass-through values (see SetItemNum below).
    void SetItemNum(int num);
    void SetItemNum(int num, SingleItemActivatedCallback callback, script::LuaValue caller);
    void SetItemNum(int num, SingleItemActivatedCallback callback, script::LuaValue caller,
                    script::LuaValue arg);
    // The shown item with that index; null outside the visible window.
    engine::Transform* GetItemByIndex(int index) const;
    float ItemIndexToAlineScrollValue(int index) const;
    float LineIndexToAlineScrollValue(int line) const;
    int ScrollValueToAlineLineIndex(float value) const;

    void OnScroll(engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // Frees every shown item (window (-1, -1)) without raising the dirty flag.
    void ClearVisibleItemList();
    // The refresh and placement at once, whatever the dirty flag.
    void UpdateDirty();

    engine::Scrollbar* scrollbar() const { return _scrollbar.get(); }
    void SetScrollbar(engine::Scrollbar* scrollbar);
    float scrollValue() const { return _scrollValue; }
    void SetScrollValue(float value);
    ScrollType scrollType() const { return _scrollType; }
    void SetScrollType(ScrollType type);
    bool dragable() const { return _dragable; }
    void SetDragable(bool on) { _dragable = on; }
    bool autoReset() const { return _autoReset; }
    void SetAutoReset(bool on) { _autoReset = on; }
    int itemNumPerLine() const { return _itemNumPerLine; }
    void SetItemNumPerLine(int n);
    const engine::Vector2& ceil() const { return _ceil; }
    void SetCeil(const engine::Vector2& v);
    const engine::Vector2& spacing() const { return _spacing; }
    void SetSpacing(const engine::Vector2& v);
    const engine::Vector2& padingTopLeft() const { return _padingTopLeft; }
    void SetPadingTopLeft(const engine::Vector2& v);
    const engine::Vector2& padingBottomRight() const { return _padingBottomRight; }
    void SetPadingBottomRight(const engine::Vector2& v);
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float deceleration() const { return _deceleration; }
    void SetDeceleration(float d) { _deceleration = d; }
    float alineScrollValue() const { return _alineScrollValue; }
    void SetAlineScrollValue(float value);
    int itemNum() const { return _itemNum; }
    float scrollSize() const;
    engine::RectTransform* rectTransform() const;

    // What the scripts and tests inspect: the shown items in the order they were added, and the
    // number of free copies.
    const std::vector<ScrollItem>& visibleItems() const { return _visibleItemList; }
    int cachedItemCount() const { return static_cast<int>(_cacheList.size()); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void DeclareFields(engine::SerializedFields::Declarer<UIScrollList>& f);

private:
    void HideTemplate();
    float Axis(const engine::Vector2& v) const;
    float Step() const; // cell + spacing on the axis
    float MaskSize() const;
    int PerLine() const;
    float AlignedValue(float value, float direction) const;
    void ContentChanged();
    void ScrollChanged();
    void OnScrollbarValueChanged(float value);
    void BindScrollbar();
    void UnbindScrollbar();
    void FreeItem(ScrollItem item);
    ScrollItem TakeItem();
    void PlaceItem(const ScrollItem& item, float offset) const;
    void HandOver(const ScrollItem& item);
    bool Finite(float value, const char* what) const;

    engine::Ref<engine::Scrollbar> _scrollbar;
    int _itemNum = 0;
    float _scrollValue = 0.0f;
    ScrollType _scrollType = ScrollType::Vertical;
    bool _dragable = true;
    bool _autoReset = true;
    int _itemNumPerLine = 1;
    engine::Vector2 _ceil{100.0f, 100.0f};
    engine::Vector2 _spacing{1.0f, 1.0f};
    engine::Vector2 _padingTopLeft;
    engine::Vector2 _padingBottomRight;
    MovementType _movementType = MovementType::Inertia;
    float _deceleration = 10.0f;
    float _alineScrollValue = 0.0f;
    std::vector<ScrollItem> _visibleItemList;
    std::list<ScrollItem> _cacheList;
    mutable engine::Ref<engine::RectTransform> _rectTransform;
    SingleItemActivatedCallback _itemVisibleCallback;
    script::LuaValue _caller;
    script::LuaValue _arg;
    bool _scrollbarBound = false;
};

} // namespace Zor
