#pragma once
// The player's input file (--input FILE): timed pointer, touch, key and text events, replayed
// into engine::Input. docs/app.md describes the format:
//
//   # comment; blank lines ignored; times are seconds of unscaled engine time, never decreasing
//   0.50 move 640 360
//   0.50 press left          # left | right | middle (default left)
//   0.60 release left
//   1.00 wheel 0 -1          # dx dy
//   1.20 touch-begin 0 100 200
//   1.30 touch-move 0 120 200
//   1.40 touch-end 0         # touch-cancel too
//   2.00 key-down Return     # key names as the engine's KeyCode names; key-up
//   2.10 text "你好\b"        # UTF-8 in double quotes, escapes \" \\ \n \b
//
// Between two frames every event not fed yet whose time is at or before the engine's unscaled
// time is fed, in file order; it takes effect in the next frame (Input's rule).
#include "engine/core/KeyCode.h"
#include "engine/math/Vector2.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorplayer {

struct InputEvent {
    enum class Kind {
        Move,
        Press,
        Release,
        Wheel,
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        KeyDown,
        KeyUp,
        Text
    };
    double time = 0;
    Kind kind = Kind::Move;
    int button = 0;        // press, release: 0 left, 1 right, 2 middle
    int finger = 0;        // touch-*
    engine::Vector2 value; // move, touch-begin, touch-move: the position; wheel: dx, dy
    engine::KeyCode key = engine::KeyCode::None;
    std::string text; // text: UTF-8 with the escapes resolved
};

class InputScript {
public:
    // Files larger than this are refused (an input file is a few hundred lines).
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    // The events of `text`; nothing, with `error` set to "input: line {0}: {1}", for the first
    // malformed line.
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    // Parse of a file's contents; an unreadable or oversized file is an error too.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    const std::vector<InputEvent>& events() const { return events_; }
    // Feeds engine::Input every event not fed yet whose time is <= now, in file order.
    void FeedUntil(double now);
    // Every event was fed.
    bool done() const { return next_ >= events_.size(); }

private:
    std::vector<InputEvent> events_;
    std::size_t next_ = 0;
};

} // namespace zorplayer
