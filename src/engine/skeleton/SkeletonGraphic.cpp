#include "engine/skeleton/SkeletonGraphic.h"

#include <algorithm>

namespace engine {

bool SkeletonGraphic::HasAnimation(std::string_view name) const {
    return std::find(animations.begin(), animations.end(), name) != animations.end();
}

bool SkeletonGraphic::SetAnimation(int track, const std::string& name, bool loop) {
    if (!HasAnimation(name)) {
        return false;
    }
    tracks_[track] = {name, loop};
    ++setCount_;
    return true;
}

const SkeletonGraphic::TrackEntry* SkeletonGraphic::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : &it->second;
}

} // namespace engine
