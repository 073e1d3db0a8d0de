#pragma once
// The model indices of one family of model views (UIModelView, UIModelViewport): each view takes
// the lowest index no live view of its family holds, and gives it back when it goes, so indices
// (and with them the places of the model roots) stay small and never collide among live views.
#include <set>

namespace Zor {

class ModelSlots {
public:
    int Take();
    // Nothing for an index that is not taken.
    void Give(int index);
    int takenCount() const { return static_cast<int>(_taken.size()); }
    // Every index free again (the engine's end).
    void Reset() { _taken.clear(); }

private:
    std::set<int> _taken;
};

} // namespace Zor
