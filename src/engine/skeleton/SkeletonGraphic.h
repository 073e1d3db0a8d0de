#pragma once
// The UI renderer of a 2D skeletal animation, as far as the host drives it: the skeleton data's
// animation names, and the animation state's tracks (an animation name and a loop flag each).
// Nothing is drawn; setting an animation is recorded so that callers can be checked.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonGraphic : public Behaviour {
    ZOR_OBJECT(SkeletonGraphic, Behaviour, "SkeletonGraphic")
public:
    struct TrackEntry {
        std::string animation;
        bool loop = false;
    };

    // The skeleton data: the animations it has.
    std::vector<std::string> animations;
    bool HasAnimation(std::string_view name) const;

    // Starts `name` on `track`; false (nothing changes) when the skeleton has no such animation.
    bool SetAnimation(int track, const std::string& name, bool loop);
    // The entry of a track, null when nothing was set on it.
    const TrackEntry* GetCurrent(int track) const;
    // How many animations were set, on every track (restarts included).
    int setCount() const { return setCount_; }

    static void DeclareFields(SerializedFields::Declarer<SkeletonGraphic>& f) {
        f.Field("animations", &SkeletonGraphic::animations);
    }

private:
    std::map<int, TrackEntry> tracks_;
    int setCount_ = 0;
};

} // namespace engine
