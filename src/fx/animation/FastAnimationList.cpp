#include "fx/animation/FastAnimationList.h"

#include "fx/animation/FastAnimation.h"

namespace FastAnimation {

bool FastAnimationList::Contains(const FastAnimation* animation) const {
    return animation && animation->listed_;
}

void FastAnimationList::PushBack(FastAnimation* animation) {
    if (Contains(animation)) {
        return;
    }
    animation->prev_ = tail_;
    animation->next_ = nullptr;
    animation->listed_ = true;
    (tail_ ? tail_->next_ : head_) = animation;
    tail_ = animation;
    if (walking_ > 0 && !cursor_) {
        cursor_ = animation; // the walk in progress is past its last one: it goes on with this
    }
    ++count_;
}

void FastAnimationList::Remove(FastAnimation* animation) {
    if (!Contains(animation)) {
        return;
    }
    if (cursor_ == animation) {
        cursor_ = animation->next_;
    }
    (animation->prev_ ? animation->prev_->next_ : head_) = animation->next_;
    (animation->next_ ? animation->next_->prev_ : tail_) = animation->prev_;
    animation->prev_ = animation->next_ = nullptr;
    animation->listed_ = false;
    --count_;
}

void FastAnimationList::Clear() {
    while (head_) {
        Remove(head_);
    }
    cursor_ = nullptr;
}

std::vector<FastAnimation*> FastAnimationList::ToVector() const {
    std::vector<FastAnimation*> out;
    for (FastAnimation* a = head_; a; a = a->next_) {
        out.push_back(a);
    }
    return out;
}

} // namespace FastAnimation
