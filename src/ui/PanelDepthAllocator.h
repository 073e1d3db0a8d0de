#pragma once
// The camera depths held by the camera-depth panels of one layer, counted in tenths: value d is
// camera depth d * 0.1. A new top depth is the highest held one (else the start depth) plus 1.
// Both operations log their value at error level ("AllocTopDepth:101", "FreeDepth:101").
#include <vector>

namespace Zor {

class PanelDepthAllocator {
public:
    explicit PanelDepthAllocator(int startDepth) : _startDepth(startDepth) {}

    int AllocTopDepth();
    // Removes the first entry equal to `depth` (nothing when absent); the list stays ascending.
    void FreeDepth(int depth);
    int GetStartDepth() const { return _startDepth; }
    const std::vector<int>& usedDepth() const { return _usedDepth; }

private:
    int _startDepth;
    std::vector<int> _usedDepth; // ascending
};

} // namespace Zor
