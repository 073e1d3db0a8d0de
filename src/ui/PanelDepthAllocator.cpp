#include "ui/PanelDepthAllocator.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Zor {

int PanelDepthAllocator::AllocTopDepth() {
    int depth = (_usedDepth.empty() ? _startDepth : _usedDepth.back()) + 1;
    _usedDepth.push_back(depth);
    engine::Log::Error("AllocTopDepth:{0}", depth);
    return depth;
}

void PanelDepthAllocator::FreeDepth(int depth) {
    engine::Log::Error("FreeDepth:{0}", depth);
    if (auto it = std::find(_usedDepth.begin(), _usedDepth.end(), depth); it != _usedDepth.end()) {
        _usedDepth.erase(it);
    }
    std::sort(_usedDepth.begin(), _usedDepth.end());
}

} // namespace Zor
