#pragma once
// An animation clip asset as the animation controllers see it: a name and a length. Its keys
// are not kept; clips are swapped and listed, not played.
#include "engine/core/Object.h"

#include <string>

namespace engine {

class AnimationClip final : public Object {
    ZOR_OBJECT(AnimationClip, Object, "AnimationClip")
public:
    explicit AnimationClip(std::string name = "New Animation", float length = 1.0f) : length_(length) {
        SetName(std::move(name));
    }
    float length() const { return length_; }

private:
    float length_;
};

} // namespace engine
