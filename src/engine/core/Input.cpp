#include "engine/core/Input.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <variant>

namespace engine {

std::string_view EnumName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return "Began";
    case TouchPhase::Moved:
        return "Moved";
    case TouchPhase::Stationary:
        return "Stationary";
    case TouchPhase::Ended:
        return "Ended";
    case TouchPhase::Canceled:
        return "Canceled";
    }
    return "Unknown";
}

namespace {

struct KeyEvent {
    KeyCode key;
    bool down;
};
struct ButtonEvent {
    int button;
    bool down;
};
struct MoveEvent {
    Vector2 position;
};
struct ScrollEvent {
    Vector2 delta;
};
struct TouchEvent {
    int fingerId;
    Vector2 position;
    TouchPhase phase;
};
struct TextEvent {
    std::size_t index; // into InputState::texts: the variant stays a plain value
};
using Event = std::variant<KeyEvent, ButtonEvent, MoveEvent, ScrollEvent, TouchEvent, TextEvent>;

// The text a key types when it goes down: Return and Enter a line feed, Backspace "\b".
const char* TypedBy(KeyCode key) {
    switch (key) {
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
        return "\n";
    case KeyCode::Backspace:
        return "\b";
    default:
        return nullptr;
    }
}

struct InputState {
    std::vector<Event> queue;
    std::size_t waited = 0;         // the events at the front of the queue that waited a frame already
    std::vector<std::string> texts; // of the queued text events
    std::set<KeyCode> held, down, up;
    bool buttonsHeld[8] = {}, buttonsDown[8] = {}, buttonsUp[8] = {};
    Vector2 mouse, mouseDelta, scroll;
    std::string typed; // this frame's text
    std::vector<Touch> touches;
    bool touchSupported = false;
    bool multiTouch = true;
};

InputState& I() {
    static InputState s;
    return s;
}

bool ValidButton(int b) {
    return b >= 0 && b < 8;
}

Touch* FindTouch(int fingerId) {
    for (auto& t : I().touches) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

// What this frame's events changed so far, for the events that must wait for the next frame
// because this frame's state could not show them: a mouse move after a button or wheel event
// (the click or step keeps its place), a button's change after its press and release or its
// release, a finger's move after its touch began (a touch goes down where it began) and any event
// of a finger after its touch ended (a new touch of that finger is not lost).
class FrameChanges {
public:
    bool MustWait(const Event& e) const {
        if (std::holds_alternative<MoveEvent>(e)) {
            return mouseButtonOrWheel_;
        }
        if (const auto* b = std::get_if<ButtonEvent>(&e)) {
            return ValidButton(b->button) && buttons_[b->button] >= (b->down ? kPressed : kReleased);
        }
        if (const auto* t = std::get_if<TouchEvent>(&e)) {
            auto it = fingers_.find(t->fingerId);
            return it != fingers_.end() && (it->second == kReleased || t->phase == TouchPhase::Moved);
        }
        return false;
    }
    void Note(const Event& e) {
        if (std::holds_alternative<ScrollEvent>(e)) {
            mouseButtonOrWheel_ = true;
        } else if (const auto* b = std::get_if<ButtonEvent>(&e)) {
            if (ValidButton(b->button)) {
                mouseButtonOrWheel_ = true;
                // A press then a release is one frame's click.
                buttons_[b->button] = b->down ? std::max(buttons_[b->button], kPressed) : kReleased;
            }
        } else if (const auto* t = std::get_if<TouchEvent>(&e)) {
            if (t->phase == TouchPhase::Began) {
                fingers_.emplace(t->fingerId, kPressed);
            } else if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
                fingers_[t->fingerId] = kReleased;
            }
        }
    }

private:
    static constexpr int kPressed = 1;
    static constexpr int kReleased = 2;
    bool mouseButtonOrWheel_ = false;
    int buttons_[8] = {};        // kPressed or kReleased this frame
    std::map<int, int> fingers_; // the fingers that began or ended this frame
};

// Queues events[from..] again, with their texts, for the next frame.
void Requeue(InputState& s, std::vector<Event>& events, std::vector<std::string>& texts, std::size_t from) {
    for (std::size_t i = from; i < events.size(); ++i) {
        if (auto* text = std::get_if<TextEvent>(&events[i])) {
            s.texts.push_back(std::move(texts[text->index]));
            text->index = s.texts.size() - 1;
        }
        s.queue.push_back(events[i]);
    }
}

} // namespace

bool Input::GetKey(KeyCode key) {
    return I().held.count(key) > 0;
}
bool Input::GetKeyDown(KeyCode key) {
    return I().down.count(key) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
    return I().up.count(key) > 0;
}
bool Input::anyKey() {
    return !I().held.empty() ||
           std::any_of(std::begin(I().buttonsHeld), std::end(I().buttonsHeld), [](bool b) { return b; });
}
bool Input::anyKeyDown() {
    return !I().down.empty() ||
           std::any_of(std::begin(I().buttonsDown), std::end(I().buttonsDown), [](bool b) { return b; });
}

bool Input::GetMouseButton(int b) {
    return ValidButton(b) && I().buttonsHeld[b];
}
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && I().buttonsDown[b];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && I().buttonsUp[b];
}
Vector3 Input::mousePosition() {
    return {I().mouse.x, I().mouse.y, 0.0f};
}
Vector2 Input::mouseScrollDelta() {
    return I().scroll;
}

float Input::GetAxis(std::string_view axis) {
    if (axis == "Mouse X") {
        return I().mouseDelta.x * 0.1f;
    }
    if (axis == "Mouse Y") {
        return I().mouseDelta.y * 0.1f;
    }
    if (axis == "Mouse ScrollWheel") {
        return I().scroll.y * 0.1f;
    }
    return 0.0f;
}

const std::string& Input::inputString() {
    return I().typed;
}

int Input::touchCount() {
    return static_cast<int>(I().touches.size());
}
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        return {};
    }
    return I().touches[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() {
    return I().touches;
}
bool Input::touchSupported() {
    return I().touchSupported;
}
bool Input::multiTouchEnabled() {
    return I().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    I().multiTouch = enabled;
}
void Input::SetTouchSupported(bool supported) {
    I().touchSupported = supported;
}
void Input::TypeText(std::string utf8) {
    InputState& s = I();
    s.queue.push_back(TextEvent{s.texts.size()});
    s.texts.push_back(std::move(utf8));
}

void Input::PressKey(KeyCode key) {
    I().queue.push_back(KeyEvent{key, true});
}
void Input::ReleaseKey(KeyCode key) {
    I().queue.push_back(KeyEvent{key, false});
}
void Input::MoveMouse(const Vector2& p) {
    I().queue.push_back(MoveEvent{p});
}
void Input::PressMouseButton(int b) {
    I().queue.push_back(ButtonEvent{b, true});
}
void Input::ReleaseMouseButton(int b) {
    I().queue.push_back(ButtonEvent{b, false});
}
void Input::Scroll(const Vector2& d) {
    I().queue.push_back(ScrollEvent{d});
}
void Input::BeginTouch(int id, const Vector2& p) {
    I().queue.push_back(TouchEvent{id, p, TouchPhase::Began});
}
void Input::MoveTouch(int id, const Vector2& p) {
    I().queue.push_back(TouchEvent{id, p, TouchPhase::Moved});
}
void Input::EndTouch(int id) {
    I().queue.push_back(TouchEvent{id, {}, TouchPhase::Ended});
}
void Input::CancelTouch(int id) {
    I().queue.push_back(TouchEvent{id, {}, TouchPhase::Canceled});
}

void Input::BeginFrame(float deltaTime) {
    InputState& s = I();
    s.down.clear();
    s.up.clear();
    std::fill(std::begin(s.buttonsDown), std::end(s.buttonsDown), false);
    std::fill(std::begin(s.buttonsUp), std::end(s.buttonsUp), false);
    s.scroll = {};
    s.typed.clear();
    Vector2 mouseBefore = s.mouse;

    // Touches that ended last frame are gone; the rest are stationary until they move.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = deltaTime;
    }

    auto events = std::move(s.queue);
    auto texts = std::move(s.texts);
    const std::size_t waited = std::exchange(s.waited, 0);
    s.queue.clear();
    s.texts.clear();
    FrameChanges changes;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        // An event waits one frame at most: input that keeps coming faster than the frames does
        // not fall further and further behind.
        if (i >= waited && changes.MustWait(e)) {
            Requeue(s, events, texts, i);
            s.waited = events.size() - i;
            break;
        }
        changes.Note(e);
        if (auto* k = std::get_if<KeyEvent>(&e)) {
            if (k->down) {
                if (s.held.insert(k->key).second) {
                    s.down.insert(k->key);
                    if (const char* text = TypedBy(k->key)) {
                        s.typed += text;
                    }
                }
            } else if (s.held.erase(k->key) > 0) {
                s.up.insert(k->key);
            }
        } else if (auto* b = std::get_if<ButtonEvent>(&e)) {
            if (!ValidButton(b->button)) {
                continue;
            }
            if (b->down && !s.buttonsHeld[b->button]) {
                s.buttonsHeld[b->button] = s.buttonsDown[b->button] = true;
            } else if (!b->down && s.buttonsHeld[b->button]) {
                s.buttonsHeld[b->button] = false;
                s.buttonsUp[b->button] = true;
            }
        } else if (auto* m = std::get_if<MoveEvent>(&e)) {
            s.mouse = m->position;
        } else if (auto* w = std::get_if<ScrollEvent>(&e)) {
            s.scroll = s.scroll + w->delta;
        } else if (auto* text = std::get_if<TextEvent>(&e)) {
            s.typed += texts[text->index];
        } else if (auto* t = std::get_if<TouchEvent>(&e)) {
            Touch* existing = FindTouch(t->fingerId);
            if (t->phase == TouchPhase::Began) {
                if (!existing) {
                    s.touches.push_back(Touch{t->fingerId, t->position, {}, deltaTime, 1, TouchPhase::Began});
                }
            } else if (existing) {
                if (t->phase == TouchPhase::Moved) {
                    existing->deltaPosition = existing->deltaPosition + (t->position - existing->position);
                    existing->position = t->position;
                    if (existing->phase != TouchPhase::Began) {
                        existing->phase = TouchPhase::Moved;
                    }
                } else {
                    existing->phase = t->phase;
                }
            }
        }
    }
    s.mouseDelta = s.mouse - mouseBefore;
}

void Input::Reset() {
    I() = InputState{};
}

} // namespace engine
