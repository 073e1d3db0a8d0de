#pragma once
// The setter of a Default binding: a chain of fields found by name in the field registry
// (engine::SerializedFields), from the target's type down the path's segments, and a value step
// by the binding's kind. Applying it reads the values along the chain from the target down to
// the leaf, replaces the leaf by the value step's result and writes the values back from the leaf
// up (a value type stored back into its holder, up to the target or to the object a reference
// reached), so nested values keep their other members.
#include "engine/core/SerializedFields.h"
#include "engine/core/TypeInfo.h"
#include "fx/animation/FastAnimationBinding.h"
#include "fx/animation/FastAnimationCallbacks.h"

#include <string_view>
#include <vector>

namespace FastAnimation {

class ReflectedFieldSetter {
public:
    // The setter for bindings like `binding` on targets of `targetType`; empty when the path does
    // not resolve to a field of the binding's kind (silently) or the kind is not one a field
    // binding evaluates (with the error line naming `animationName` and the kind).
    static NewDOSetter Build(const engine::TypeInfo& targetType, const FastAnimationBinding& binding,
                             std::string_view animationName);

    // The chain of fields for `path` from `type`, root first; empty when a segment is not found,
    // a segment before the last is not a value or a reference, a value on the way cannot be
    // written back, or the leaf is not of `leafKind` or cannot be written.
    static std::vector<const engine::SerializedFields::Field*>
    ResolveChain(const engine::TypeInfo& type, const std::vector<std::string>& path,
                 engine::FieldKind leafKind);

    void operator()() const;

private:
    ReflectedFieldSetter(std::vector<const engine::SerializedFields::Field*> chain, ValueSetter step)
        : chain_(std::move(chain)), step_(std::move(step)) {}

    std::vector<const engine::SerializedFields::Field*> chain_;
    ValueSetter step_;
};

} // namespace FastAnimation
