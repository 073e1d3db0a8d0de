#pragma once
// Placement in the scene (local position, rotation and scale under a parent) and the ordered
// children. Every scene object has exactly one, added when the object is made.
#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {

class Transform : public Component {
    ZOR_OBJECT(Transform, Component, "Transform")
public:
    Transform() = default;
    ~Transform() override;

    // Local placement.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    // World placement.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

    enum class Space { World, Self };
    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Moves under `parent` (nullptr: to the root) as its last child. With worldPositionStays the
    // world placement is kept and the local one recomputed; without, the local one is kept. The
    // moved subtree hears OnTransformParentChanged and OnCanvasHierarchyChanged, the old and the
    // new parent OnTransformChildrenChanged.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A descendant by a "/"-separated path of child names ("a/b/c"); the first match per step.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    // Moves among its siblings (index clamped); the parent hears OnTransformChildrenChanged when
    // the index changed. A root object's index is its creation order and does not move.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root();
    void DetachChildren();

    // Raised whenever the placement changes; readers clear it.
    bool hasChanged = false;

protected:
    // After the transform moved to another parent (or took the place of another transform, which
    // counts as keeping the world placement); `worldPositionStays` as given to SetParent.
    virtual void ParentChanged(bool /*worldPositionStays*/) {}
    const std::vector<Transform*>& children() const { return children_; }

private:
    friend class GameObject;
    // Takes over the placement, the parent slot and the children of `old`, which is left alone.
    void TakePlaceOf(Transform& old);
    void MarkChanged();
    void RemoveChild(Transform* child);

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace engine
