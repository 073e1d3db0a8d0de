#pragma once
// What changed for one sphere of a culling group in one evaluation: its visibility and its
// distance band, before and after.
namespace engine {

struct CullingGroupEvent {
    int index = 0;
    bool isVisible = false;
    bool wasVisible = false;
    int currentDistance = 0;
    int previousDistance = 0;

    bool hasBecomeVisible() const { return isVisible && !wasVisible; }
    bool hasBecomeInvisible() const { return !isVisible && wasVisible; }
};

} // namespace engine
