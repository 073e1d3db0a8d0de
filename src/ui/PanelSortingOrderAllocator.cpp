#include "ui/PanelSortingOrderAllocator.h"

#include <algorithm>

namespace Zor {

int PanelSortingOrderAllocator::AllocTop() {
    int order = (_usedOrders.empty() ? 0 : _usedOrders.back()) + _step;
    _usedOrders.push_back(order);
    return order;
}

void PanelSortingOrderAllocator::Free(int order) {
    if (auto it = std::find(_usedOrders.begin(), _usedOrders.end(), order); it != _usedOrders.end()) {
        _usedOrders.erase(it);
    }
    std::sort(_usedOrders.begin(), _usedOrders.end());
}

void PanelSortingOrderAllocator::Hold(int order) {
    _usedOrders.insert(std::upper_bound(_usedOrders.begin(), _usedOrders.end(), order), order);
}

} // namespace Zor
