#pragma once
// The manager's list of enabled animations, in enable order. The links live in the animations,
// so adding and removing never allocates. A walk (ForEach) may remove any animation, the current
// one included, and may add animations (they are visited by the same walk).
#include <vector>

namespace FastAnimation {

class FastAnimation;

class FastAnimationList {
public:
    bool Contains(const FastAnimation* animation) const;
    void PushBack(FastAnimation* animation);
    void Remove(FastAnimation* animation);
    void Clear();
    int count() const { return count_; }
    std::vector<FastAnimation*> ToVector() const;

    template <typename F> void ForEach(F&& visit);

private:
    FastAnimation* head_ = nullptr;
    FastAnimation* tail_ = nullptr;
    FastAnimation* cursor_ = nullptr; // the next one the walk in progress visits
    int walking_ = 0;
    int count_ = 0;
};

} // namespace FastAnimation
