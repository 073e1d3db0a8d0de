#pragma once
// The canvas sorting orders held by the panels of one layer. A new top order is the highest held
// one plus the step (the first is the step itself); freeing removes one entry. Freed orders in the
// middle are not handed out again: the gaps stay until the orders above them are freed.
#include <vector>

namespace Zor {

class PanelSortingOrderAllocator {
public:
    explicit PanelSortingOrderAllocator(int step = 50) : _step(step) {}

    int AllocTop();
    // Removes the first entry equal to `order` (nothing when absent); the list stays ascending.
    void Free(int order);
    // Records an order a panel brings along from another layer (kept ascending).
    void Hold(int order);
    const std::vector<int>& usedOrders() const { return _usedOrders; }

private:
    int _step;
    std::vector<int> _usedOrders; // ascending
};

} // namespace Zor
