#include "ui/scroll/UIScrollList.h"

#include "core/util/Utility.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Zor {

namespace {

constexpr int kScrollbarTag = 0;

// A window bound as an int, from a value that may lie far outside [low, high].
int ClampToInt(double value, int low, int high) {
    return static_cast<int>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
}

} // namespace

// ---- derived quantities

float UIScrollList::Axis(const engine::Vector2& v) const {
    return _scrollType == ScrollType::Vertical ? v.y : v.x;
}

float UIScrollList::Step() const {
    return Axis(_ceil) + Axis(_spacing);
}

int UIScrollList::PerLine() const {
    return std::max(1, _itemNumPerLine);
}

engine::RectTransform* UIScrollList::rectTransform() const {
    if (!_rectTransform) {
        _rectTransform = engine::Cast<engine::RectTransform>(const_cast<engine::Transform*>(transform()));
    }
    return _rectTransform.get();
}

float UIScrollList::MaskSize() const {
    engine::RectTransform* rect = rectTransform();
    if (!rect) {
        return 0.0f;
    }
    return _scrollType == ScrollType::Vertical ? rect->rect().height : rect->rect().width;
}

float UIScrollList::scrollSize() const {
    return std::max(1.0f, _contentSize - MaskSize());
}

float UIScrollList::AlignedValue(float value, float direction) const {
    const float step = Step();
    if (step <= 0.0f) {
        return engine::Mathf::Clamp01(value);
    }
    const float size = scrollSize();
    float n = size * value / step;
    if (direction > 0.0f) {
        n = std::ceil(n);
    } else if (direction < 0.0f) {
        n = std::floor(n);
    } else {
        n += 0.5f;
    }
    n = std::trunc(n);
    return engine::Mathf::Clamp01(step * n / size);
}

float UIScrollList::ItemIndexToAlineScrollValue(int index) const {
    return Step() * static_cast<float>(index / PerLine()) / scrollSize();
}

float UIScrollList::LineIndexToAlineScrollValue(int line) const {
    return Step() * static_cast<float>(line) / scrollSize();
}

int UIScrollList::ScrollValueToAlineLineIndex(float value) const {
    const float step = Step();
    if (step <= 0.0f || !std::isfinite(value)) {
        return 0;
    }
    return ClampToInt(std::trunc(scrollSize() * value / step + 0.5f), -1'000'000'000, 1'000'000'000);
}

// ---- changes

bool UIScrollList::Finite(float value, const char* what) const {
    if (std::isfinite(value)) {
        return true;
    }
    engine::Log::Warning("UIScrollList on {} refuses {} = {}", gameObject()->name(), what, value);
    return false;
}

void UIScrollList::ContentChanged() {
    _dirty = true;
    const int per = PerLine();
    const int lines = _itemNum / per + (_itemNum % per ? 1 : 0);
    _contentSize =
        Step() * static_cast<float>(lines) - Axis(_spacing) + Axis(_padingTopLeft) + Axis(_padingBottomRight);
    engine::Scrollbar* bar = _scrollbar.get();
    if (!bar) {
        return;
    }
    const float mask = MaskSize();
    engine::GameObject* barObject = bar->gameObject();
    if (mask >= _contentSize) {
        if (barObject->activeSelf()) {
            barObject->SetActive(false);
        }
        return;
    }
    if (!barObject->activeSelf()) {
        barObject->SetActive(true);
    }
    bar->SetSize(mask / _contentSize);
    bar->SetValue(_scrollValue);
}

void UIScrollList::ScrollChanged() {
    _dirty = true;
    engine::Scrollbar* bar = _scrollbar.get();
    if (bar && bar->gameObject()->activeSelf()) {
        bar->SetValue(_scrollValue);
    }
    if (scrollValueChangedCallback) {
        scrollValueChangedCallback(_scrollValue);
    }
}

void UIScrollList::SetScrollValue(float value) {
    if (!Finite(value, "scrollValue")) {
        return;
    }
    _scrollValue = engine::Mathf::Clamp01(value);
    if (_movementType == MovementType::AutoAline && !_draging) {
        _alineScrollValue = AlignedValue(_scrollValue, 0.0f);
    }
    ScrollChanged();
}

void UIScrollList::SetAlineScrollValue(float value) {
    if (Finite(value, "alineScrollValue")) {
        _alineScrollValue = AlignedValue(engine::Mathf::Clamp01(value), 0.0f);
    }
}

void UIScrollList::SetScrollType(ScrollType type) {
    _scrollValue = 0.0f;
    _alineScrollValue = 0.0f;
    _scrollType = type;
    ClearVisibleItemList();
    ContentChanged();
}

void UIScrollList::SetItemNumPerLine(int n) {
    _itemNumPerLine = std::max(1, n);
    ContentChanged();
}

void UIScrollList::SetCeil(const engine::Vector2& v) {
    _ceil = v;
    ContentChanged();
}

void UIScrollList::SetSpacing(const engine::Vector2& v) {
    _spacing = v;
    ContentChanged();
}

void UIScrollList::SetPadingTopLeft(const engine::Vector2& v) {
    _padingTopLeft = v;
    ContentChanged();
}

void UIScrollList::SetPadingBottomRight(const engine::Vector2& v) {
    _padingBottomRight = v;
    ContentChanged();
}

void UIScrollList::SetItemNum(int num) {
    SetItemNum(num, {}, {}, {});
}

void UIScrollList::SetItemNum(int num, SingleItemActivatedCallback callback, script::LuaValue caller) {
    SetItemNum(num, std::move(callback), std::move(caller), {});
}

void UIScrollList::SetItemNum(int num, SingleItemActivatedCallback callback, script::LuaValue caller,
                              script::LuaValue arg) {
    Utility::DisposeObjectAsLuaTable(_arg);
    if (num < 0) {
        engine::Log::Warning("UIScrollList on {}: item count {} taken as 0", gameObject()->name(), num);
        num = 0;
    }
    _itemNum = num;
    _itemVisibleCallback = std::move(callback);
    _caller = std::move(caller);
    _arg = std::move(arg);
    if (_autoReset) {
        _scrollValue = 0.0f;
        _alineScrollValue = 0.0f;
    }
    ClearVisibleItemList();
    ContentChanged();
}

// ---- scrollbar

void UIScrollList::SetScrollbar(engine::Scrollbar* scrollbar) {
    UnbindScrollbar();
    _scrollbar = scrollbar;
    if (isActiveAndEnabled()) {
        BindScrollbar();
    }
    ContentChanged();
}

void UIScrollList::BindScrollbar() {
    UnbindScrollbar();
    if (engine::Scrollbar* bar = _scrollbar.get()) {
        bar->onValueChanged().AddListener(
            this, [this](float value) { OnScrollbarValueChanged(value); }, &kScrollbarTag);
        _scrollbarBound = true;
    }
}

void UIScrollList::UnbindScrollbar() {
    if (!_scrollbarBound) {
        return;
    }
    _scrollbarBound = false;
    if (engine::Scrollbar* bar = _scrollbar.get()) {
        bar->onValueChanged().RemoveListener(engine::ListenerKey::Of(this, &kScrollbarTag));
    }
}

void UIScrollList::OnScrollbarValueChanged(float value) {
    if (std::fabs(value - _scrollValue) > kAlineEpsilon) {
        SetScrollValue(value);
    }
}

// ---- items

void UIScrollList::FreeItem(ScrollItem item) {
    if (engine::Transform* t = item.trans.get()) {
        t->SetLocalScale({0, 0, 0});
    }
    _cacheList.push_back(std::move(item));
}

UIScrollList::ScrollItem UIScrollList::TakeItem() {
    while (!_cacheList.empty()) {
        ScrollItem item = std::move(_cacheList.back());
        _cacheList.pop_back();
        if (item.trans) {
            return item;
        }
    }
    ScrollItem item;
    engine::RectTransform* itemTemplate = _itemTemplate.get();
    if (!itemTemplate) {
        return item;
    }
    engine::GameObject* copy = engine::Instantiate(itemTemplate->gameObject(), transform());
    copy->SetActive(true);
    item.trans = copy->transform();
    return item;
}

void UIScrollList::HandOver(const ScrollItem& item) {
    if (!_itemVisibleCallback) {
        return;
    }
    try {
        _itemVisibleCallback(_caller, item.trans.get(), item.index, _arg);
    } catch (...) {
        engine::Log::CurrentException("UIScrollList item callback");
    }
}

void UIScrollList::PlaceItem(const ScrollItem& item, float offset) const {
    auto* rect = engine::Cast<engine::RectTransform>(item.trans.get());
    engine::RectTransform* list = rectTransform();
    if (!rect || !list) {
        return;
    }
    const float w = list->rect().width;
    const float h = list->rect().height;
    const int per = PerLine();
    const float line = static_cast<float>(item.index / per);
    const float slot = static_cast<float>(item.index % per);
    float x = 0.0f;
    float y = 0.0f;
    if (_scrollType == ScrollType::Vertical) {
        x = _padingTopLeft.x + slot * (_ceil.x + _spacing.x);
        y = h - _padingTopLeft.y - line * (_ceil.y + _spacing.y) + offset;
    } else {
        x = _padingTopLeft.x + line * (_ceil.x + _spacing.x) - offset;
        y = h - _padingTopLeft.y - slot * (_ceil.y + _spacing.y);
    }
    const engine::Vector2 aMin = rect->anchorMin();
    const engine::Vector2 aMax = rect->anchorMax();
    rect->SetOffsetMin({x - aMin.x * w, y - _ceil.y - aMin.y * h});
    rect->SetOffsetMax({x + _ceil.x - aMax.x * w, y - aMax.y * h});
}

void UIScrollList::ClearVisibleItemList() {
    _visibleStartIndex = -1;
    _visibleEndIndex = -1;
    for (ScrollItem& item : _visibleItemList) {
        FreeItem(std::move(item));
    }
    _visibleItemList.clear();
}

void UIScrollList::UpdateDirty() {
    const float step = Step();
    if (step <= 0.0f) {
        engine::Log::Error("UIScrollList on {}: cell plus spacing of {} on the scroll axis, nothing laid out",
                           gameObject()->name(), step);
        ClearVisibleItemList();
        _dirty = false;
        return;
    }
    const int oldStart = _visibleStartIndex;
    const int oldEnd = _visibleEndIndex;
    const int per = PerLine();
    const float mask = MaskSize();
    const float size = scrollSize();
    const double topLeft = Axis(_padingTopLeft);
    const double scrolled = static_cast<double>(_scrollValue) * size;
    int start = 0;
    if (_contentSize > mask) {
        const double lines = std::floor((scrolled + Axis(_spacing) - topLeft) / step);
        start = std::max(ClampToInt(lines, 0, _itemNum) * per, 0);
    }
    const double endLines = std::ceil((scrolled + mask - topLeft) / step);
    const int end = std::min(ClampToInt(endLines, 0, _itemNum) * per - 1, _itemNum - 1);
    _visibleStartIndex = start;
    _visibleEndIndex = end;

    auto outside = [start, end](const ScrollItem& item) {
        return item.index < start || item.index > end;
    };
    auto kept = std::stable_partition(_visibleItemList.begin(), _visibleItemList.end(),
                                      [&](const ScrollItem& item) { return !outside(item); });
    for (auto it = kept; it != _visibleItemList.end(); ++it) {
        FreeItem(std::move(*it));
    }
    _visibleItemList.erase(kept, _visibleItemList.end());

    for (int index = start; index <= end; ++index) {
        if (index >= oldStart && index <= oldEnd) {
            continue;
        }
        ScrollItem item = TakeItem();
        if (!item.trans) {
            continue;
        }
        item.index = index;
        item.trans->SetLocalScale({1, 1, 1});
        _visibleItemList.push_back(item);
        HandOver(item);
    }

    const float offset = _contentSize <= mask ? 0.0f : _scrollValue * (_contentSize - mask);
    for (const ScrollItem& item : _visibleItemList) {
        PlaceItem(item, offset);
    }
    _dirty = false;
}

engine::Transform* UIScrollList::GetItemByIndex(int index) const {
    for (const ScrollItem& item : _visibleItemList) {
        if (item.index == index) {
            return item.trans.get();
        }
    }
    return nullptr;
}

// ---- input

void UIScrollList::OnScroll(engine::PointerEventData& e) {
    if (_movementType == MovementType::AutoAline) {
        return;
    }
    SetScrollValue(_scrollValue + e.scrollDelta.y * kWheelPixels / scrollSize());
}

void UIScrollList::OnInitializePotentialDrag(engine::PointerEventData&) {
    _moveSpeed = 0.0f;
}

void UIScrollList::OnBeginDrag(engine::PointerEventData& e) {
    if (!_dragable) {
        return;
    }
    _draging = true;
    _moveSpeed = 0.0f;
    _beginDragTime = engine::Time::time();
    _beginDragPos = e.position;
}

void UIScrollList::OnDrag(engine::PointerEventData& e) {
    if (!_dragable) {
        return;
    }
    const float delta = _scrollType == ScrollType::Horizontal ? -e.delta.x : e.delta.y;
    SetScrollValue(_scrollValue + delta / scrollSize());
}

void UIScrollList::OnEndDrag(engine::PointerEventData& e) {
    if (!_dragable) {
        return;
    }
    _draging = false;
    const float delta = _scrollType == ScrollType::Horizontal ? -(e.position.x - _beginDragPos.x)
                                                              : e.position.y - _beginDragPos.y;
    if (_movementType == MovementType::Inertia) {
        // A drag that ended in the instant it began has no speed to glide on.
        const float duration = engine::Time::time() - _beginDragTime;
        const float speed = duration > 0.0f ? delta / duration : 0.0f;
        _moveSpeed = std::isfinite(speed) ? speed : 0.0f;
    } else if (_movementType == MovementType::AutoAline) {
        _alineScrollValue = AlignedValue(_scrollValue, delta);
    }
}

// ---- lifecycle

void UIScrollList::HideTemplate() {
    if (engine::RectTransform* t = _itemTemplate.get()) {
        t->gameObject()->SetActive(false);
    }
}

void UIScrollList::Awake() {
    HideTemplate();
}

// Host code may give the template after creation; the first frame hides it then.
void UIScrollList::Start() {
    HideTemplate();
    ContentChanged();
}

void UIScrollList::OnEnable() {
    BindScrollbar();
}

void UIScrollList::OnDisable() {
    UnbindScrollbar();
}

void UIScrollList::Update() {
    const float dt = engine::Time::deltaTime();
    if (_movementType == MovementType::Inertia) {
        if (std::fabs(_moveSpeed) < 1.0f) {
            return;
        }
        const float stepPixels = _moveSpeed * dt;
        if (std::fabs(stepPixels) > 1.0f) {
            SetScrollValue(_scrollValue + stepPixels / scrollSize());
            _moveSpeed = engine::Mathf::Lerp(_moveSpeed, 0.0f, dt * _deceleration);
        } else {
            _moveSpeed = 0.0f;
        }
    } else if (_movementType == MovementType::AutoAline) {
        if (_draging || std::fabs(_alineScrollValue - _scrollValue) <= kAlineEpsilon) {
            return;
        }
        _scrollValue = engine::Mathf::Lerp(_scrollValue, _alineScrollValue, dt * _deceleration);
        if (std::fabs(_alineScrollValue - _scrollValue) <= kAlineEpsilon) {
            _scrollValue = _alineScrollValue;
        }
        ScrollChanged();
    }
}

void UIScrollList::LateUpdate() {
    if (_dirty) {
        UpdateDirty();
    }
}

void UIScrollList::OnDestroy() {
    UnbindScrollbar();
    Utility::DisposeObjectAsLuaTable(proxy);
    Utility::DisposeObjectAsLuaTable(_arg);
    Utility::DestoryDelegate(scrollValueChangedCallback.Erased());
}

void UIScrollList::DeclareFields(engine::SerializedFields::Declarer<UIScrollList>& f) {
    f.Field("_itemTemplate", &UIScrollList::_itemTemplate)
        .Field("_scrollbar", &UIScrollList::_scrollbar)
        .Field("_itemNum", &UIScrollList::_itemNum)
        .Field("_scrollValue", &UIScrollList::_scrollValue)
        .Field("_scrollType", &UIScrollList::_scrollType)
        .Field("_dragable", &UIScrollList::_dragable)
        .Field("_autoReset", &UIScrollList::_autoReset)
        .Field("_itemNumPerLine", &UIScrollList::_itemNumPerLine)
        .Field("_ceil", &UIScrollList::_ceil)
        .Field("_spacing", &UIScrollList::_spacing)
        .Field("_padingTopLeft", &UIScrollList::_padingTopLeft)
        .Field("_padingBottomRight", &UIScrollList::_padingBottomRight)
        .Field("_movementType", &UIScrollList::_movementType)
        .Field("_deceleration", &UIScrollList::_deceleration)
        .Field("_alineScrollValue", &UIScrollList::_alineScrollValue);
}

} // namespace Zor
