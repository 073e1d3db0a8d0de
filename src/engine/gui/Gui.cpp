#include "engine/gui/Gui.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {

namespace {

struct Handler {
    int id;
    std::function<void()> fn;
};

struct GuiState {
    std::vector<Handler> handlers;
    int nextId = 1;
    // Input waiting for the next pass, and the input of the pass running now.
    std::optional<Vector2> pendingClick;
    std::string pendingText;
    std::optional<Vector2> click;
    std::string text;
    int focused = -1; // index of the focused text field in pass order
    int controlIndex = 0;
    std::vector<Gui::Control> drawing;
    std::vector<Gui::Control> last;
};

GuiState& State() {
    static GuiState s;
    return s;
}

// Whether this pass's click hits `rect`; the click is consumed by the first control it hits.
bool TakeClick(const Rect& rect) {
    auto& s = State();
    if (s.click && rect.Contains(*s.click)) {
        s.click.reset();
        return true;
    }
    return false;
}

} // namespace

bool Gui::Button(const Rect& rect, std::string_view text, const GuiStyle* style) {
    auto& s = State();
    ++s.controlIndex;
    s.drawing.push_back({Control::Kind::Button, rect, std::string(text), style ? *style : GuiStyle{}});
    return TakeClick(rect);
}

std::string Gui::TextField(const Rect& rect, const std::string& text) {
    auto& s = State();
    const int index = s.controlIndex++;
    if (TakeClick(rect)) {
        s.focused = index;
    }
    std::string result = text;
    if (s.focused == index) {
        for (char c : s.text) {
            if (c == '\b') {
                if (!result.empty()) {
                    result.pop_back();
                }
            } else {
                result.push_back(c);
            }
        }
        s.text.clear();
    }
    s.drawing.push_back({Control::Kind::TextField, rect, result, {}});
    return result;
}

void Gui::Box(const Rect& rect, std::string_view text) {
    State().drawing.push_back({Control::Kind::Box, rect, std::string(text), {}});
}

void Gui::Label(const Rect& rect, std::string_view text) {
    State().drawing.push_back({Control::Kind::Label, rect, std::string(text), {}});
}

int Gui::AddHandler(std::function<void()> handler) {
    auto& s = State();
    const int id = s.nextId++;
    s.handlers.push_back({id, std::move(handler)});
    return id;
}

void Gui::RemoveHandler(int id) {
    for (auto& h : State().handlers) {
        if (h.id == id) {
            h.fn = nullptr; // removed after the pass, so a handler may remove itself
        }
    }
}

void Gui::RunPass() {
    auto& s = State();
    s.click = std::exchange(s.pendingClick, std::nullopt);
    s.text = std::exchange(s.pendingText, {});
    s.controlIndex = 0;
    s.drawing.clear();
    const std::size_t count = s.handlers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (auto fn = s.handlers[i].fn) {
            try {
                fn();
            } catch (...) {
                Log::CurrentException("Gui.OnGUI");
            }
        }
    }
    s.click.reset();
    s.text.clear();
    std::erase_if(s.handlers, [](const Handler& h) { return !h.fn; });
    s.last = std::move(s.drawing);
    s.drawing.clear();
}

void Gui::Click(float x, float y) {
    State().pendingClick = Vector2{x, y};
}

void Gui::TypeText(std::string text) {
    State().pendingText += text;
}

bool Gui::ClickControl(std::string_view text) {
    for (const auto& c : State().last) {
        if (c.text == text) {
            Click(c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2);
            return true;
        }
    }
    return false;
}

const std::vector<Gui::Control>& Gui::LastPass() {
    return State().last;
}

void Gui::Reset() {
    State() = GuiState{};
}

} // namespace engine
