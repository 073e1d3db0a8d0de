#include "engine/core/BehaviourList.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace engine {

namespace {

Behaviour* BehaviourOf(std::uintptr_t entry) {
    return reinterpret_cast<Behaviour*>(entry & ~std::uintptr_t{1});
}

} // namespace

void BehaviourList::Add(Behaviour* b, bool runs) {
    if (ordered_ == entries_.size() && (entries_.empty() || lastOrder_ < b->order_)) {
        ++ordered_;
    }
    lastOrder_ = b->order_;
    b->slots_[slot_] = static_cast<int>(entries_.size());
    entries_.push_back(reinterpret_cast<std::uintptr_t>(b) | (runs ? kRuns : 0));
}

void BehaviourList::Remove(Behaviour* b) {
    int& slot = b->slots_[slot_];
    if (slot < 0) {
        return;
    }
    entries_[static_cast<std::size_t>(slot)] = 0;
    slot = -1;
    ++gaps_;
    Tidy();
}

void BehaviourList::SetRuns(const Behaviour* b, bool runs) {
    const int slot = b->slots_[slot_];
    if (slot < 0) {
        return;
    }
    std::uintptr_t& entry = entries_[static_cast<std::size_t>(slot)];
    entry = runs ? (entry | kRuns) : (entry & ~kRuns);
}

void BehaviourList::Tidy() {
    // Closing the gaps only once they are an eighth of the list keeps removals constant time on
    // average, and a pass never walks more than a few gaps.
    if (ordered_ != entries_.size() || gaps_ * 8 > entries_.size()) {
        Compact();
    }
}

void BehaviourList::Compact() {
    if (passes_ > 0) {
        return;
    }
    const auto prefix = entries_.begin() + static_cast<std::ptrdiff_t>(ordered_);
    const auto prefixGaps = std::count(entries_.begin(), prefix, std::uintptr_t{0});
    std::erase(entries_, std::uintptr_t{0}); // keeps the order of the rest
    const auto mid = entries_.begin() + static_cast<std::ptrdiff_t>(ordered_) - prefixGaps;
    if (mid != entries_.end()) {
        const auto byOrder = [](std::uintptr_t a, std::uintptr_t b) {
            return BehaviourOf(a)->order_ < BehaviourOf(b)->order_;
        };
        std::sort(mid, entries_.end(), byOrder);
        std::inplace_merge(entries_.begin(), mid, entries_.end(), byOrder);
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        BehaviourOf(entries_[i])->slots_[slot_] = static_cast<int>(i);
    }
    gaps_ = 0;
    ordered_ = entries_.size();
    if (!entries_.empty()) {
        lastOrder_ = BehaviourOf(entries_.back())->order_;
    }
}

} // namespace engine
