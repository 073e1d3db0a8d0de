#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

Vector3 Divide(const Vector3& a, const Vector3& b) {
    auto safe = [](float n, float d) {
        return d == 0.0f ? 0.0f : n / d;
    };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

} // namespace

Transform::~Transform() {
    if (parent_) {
        parent_->RemoveChild(this);
    }
    for (Transform* child : children_) {
        child->parent_ = nullptr;
        child->gameObject()->RefreshActiveInHierarchy();
    }
}

void Transform::MarkChanged() {
    hasChanged = true;
    for (Transform* c : children_) {
        c->MarkChanged();
    }
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::World ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion r = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    if (dir.sqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(dir, worldUp));
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("Transform child out of bounds");
    }
    return children_[static_cast<std::size_t>(index)];
}

void Transform::RemoveChild(Transform* child) {
    // From the back: a subtree is destroyed last child first.
    auto it = std::find(children_.rbegin(), children_.rend(), child);
    if (it != children_.rend()) {
        children_.erase(std::next(it).base());
    }
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot make '{0}' a child of its own descendant '{1}'.", name(), parent->name());
        return;
    }
    GameObject* go = gameObject();
    bool wasActive = go->activeInHierarchy();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Ref<Transform> self(this);
    Ref<Transform> oldParent(parent_);
    Ref<Transform> newParent(parent);

    if (parent_) {
        parent_->RemoveChild(this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(worldPos) : worldPos;
        localRotation_ =
            parent_ ? (Quaternion::Inverse(parent_->rotation()) * worldRot).normalized() : worldRot;
        localScale_ = parent_ ? Divide(worldScale, parent_->lossyScale()) : worldScale;
    }
    MarkChanged();
    go->RefreshActiveInHierarchy();
    go->PropagateActivation(wasActive);
    // The activation steps may destroy this object; what is still there hears of the move.
    if (!self) {
        return;
    }
    ParentChanged(worldPositionStays);
    if (!self) {
        return;
    }
    GameObject::Notify(go->Listeners(true),
                       {&Behaviour::OnTransformParentChanged, &Behaviour::OnCanvasHierarchyChanged});
    if (Transform* p = oldParent.get()) {
        p->gameObject()->NotifyChildrenChanged();
    }
    if (Transform* p = newParent.get()) {
        p->gameObject()->NotifyChildrenChanged();
    }
}

void Transform::TakePlaceOf(Transform& old) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    parent_ = std::exchange(old.parent_, nullptr);
    if (parent_) {
        std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
    }
    children_ = std::move(old.children_);
    old.children_.clear();
    for (Transform* child : children_) {
        child->parent_ = this;
    }
    MarkChanged();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) {
            continue;
        }
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->name() == step) {
                next = child;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots are ordered by creation.
        int i = 0;
        for (GameObject* r : ObjectStore::RootObjects()) {
            if (r->transform() == this) {
                return i;
            }
            ++i;
        }
        return 0;
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        return;
    }
    auto& s = parent_->children_;
    auto at = std::find(s.begin(), s.end(), this);
    const int old = static_cast<int>(at - s.begin());
    index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (index == old) {
        return;
    }
    s.erase(at);
    s.insert(s.begin() + index, this);
    parent_->gameObject()->NotifyChildrenChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) {
        SetSiblingIndex(parent_->childCount() - 1);
    }
}

void Transform::DetachChildren() {
    auto children = children_;
    for (Transform* c : children) {
        c->SetParent(nullptr, true);
    }
}

} // namespace engine
