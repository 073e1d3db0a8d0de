#include "fx/animation/ReflectedFieldSetter.h"

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "fx/animation/FastAnimationManager.h"

#include <memory>

namespace FastAnimation {

namespace {

using engine::FieldKind;
using engine::FieldValue;
using M = FastAnimationManager;

// Curve `component` of the current binding at its time, into `slot` when the binding has one.
void FromCurve(std::size_t component, float& slot) {
    const auto& indexes = M::s_Binding->curveIndexes;
    if (component < indexes.size() && indexes[component] != -1) {
        M::EvaluateCurve(indexes[component], slot);
    }
}

float& Channel(engine::Color& c, int i) {
    return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a;
}
template <typename V> float& Channel(V& v, int i) {
    return v[i];
}

template <typename V, int N> ValueSetter ComponentStep(FieldKind kind) {
    return [kind](const FieldValue& current) {
        V v = current.As<V>();
        for (int i = 0; i < N; ++i) {
            FromCurve(static_cast<std::size_t>(i), Channel(v, i));
        }
        FieldValue out;
        out.Store(kind, nullptr, v);
        return out;
    };
}

// The value step of a kind, and the field kind it writes; no step for a kind fields do not take.
std::pair<ValueSetter, FieldKind> StepFor(SerializedPropertyType type) {
    switch (type) {
    case SerializedPropertyType::Boolean:
        return {[](const FieldValue& current) {
                    float v = current.As<bool>() ? 1.0f : 0.0f;
                    FromCurve(0, v);
                    FieldValue out;
                    out.Store(FieldKind::Bool, nullptr, v == 1.0f);
                    return out;
                },
                FieldKind::Bool};
    case SerializedPropertyType::Float:
        return {[](const FieldValue& current) {
                    float v = current.As<float>();
                    FromCurve(0, v);
                    FieldValue out;
                    out.Store(FieldKind::Float, nullptr, v);
                    return out;
                },
                FieldKind::Float};
    case SerializedPropertyType::Color:
        return {ComponentStep<engine::Color, 4>(FieldKind::Color), FieldKind::Color};
    case SerializedPropertyType::Vector2:
        return {ComponentStep<engine::Vector2, 2>(FieldKind::Vector2), FieldKind::Vector2};
    case SerializedPropertyType::Vector3:
        return {ComponentStep<engine::Vector3, 3>(FieldKind::Vector3), FieldKind::Vector3};
    case SerializedPropertyType::Vector4:
        return {ComponentStep<engine::Vector4, 4>(FieldKind::Vector4), FieldKind::Vector4};
    default:
        return {ValueSetter(), FieldKind::None};
    }
}

// Frees the scratch slots of one setter call.
struct StackFrame {
    std::size_t base;
    ~StackFrame() { M::SharedobjectTop = base; }
};

} // namespace

std::vector<const engine::SerializedFields::Field*>
ReflectedFieldSetter::ResolveChain(const engine::TypeInfo& type, const std::vector<std::string>& path,
                                   engine::FieldKind leafKind) {
    std::vector<const engine::SerializedFields::Field*> chain;
    const engine::TypeInfo* objectType = &type;
    const engine::ValueFields* valueType = nullptr;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const engine::SerializedFields::Field* f =
            valueType ? valueType->Find(path[i]) : engine::SerializedFields::Find(*objectType, path[i]);
        if (!f || !f->get) {
            return {};
        }
        if (i + 1 == path.size()) {
            if (f->kind != leafKind || !f->set) {
                return {};
            }
        } else if (f->kind == FieldKind::Value && f->set) {
            valueType = f->valueType;
        } else if (f->kind == FieldKind::Object) {
            objectType = f->objectType;
            valueType = nullptr;
        } else {
            return {};
        }
        chain.push_back(f);
    }
    return chain;
}

NewDOSetter ReflectedFieldSetter::Build(const engine::TypeInfo& targetType,
                                        const FastAnimationBinding& binding, std::string_view animationName) {
    auto [step, leafKind] = StepFor(binding.propertyType);
    if (!step) {
        engine::Log::Error("EffectAnimCurveUtility>> 不支持的属性类型！Name = {0} PropertyType = {1}",
                           animationName, EnumName(binding.propertyType));
        return {};
    }
    auto chain = ResolveChain(targetType, binding.propertyPaths, leafKind);
    if (chain.empty()) {
        return {};
    }
    if (M::SharedobjectStack.size() < chain.size()) {
        M::SharedobjectStack.resize(chain.size());
    }
    std::shared_ptr<const ReflectedFieldSetter> setter(
        new ReflectedFieldSetter(std::move(chain), std::move(step)));
    return [setter] {
        (*setter)();
    };
}

void ReflectedFieldSetter::operator()() const {
    FastAnimationBinding& binding = *M::s_Binding;
    engine::Object* target = M::s_targetObject;
    if (!target || !M::NeedUpdateBinding(binding)) {
        return;
    }
    auto& stack = M::SharedobjectStack;
    const std::size_t n = chain_.size();
    const StackFrame frame{M::SharedobjectTop};
    if (stack.size() < frame.base + n) {
        stack.resize(frame.base + n);
    }
    M::SharedobjectTop = frame.base + n;
    // The holder of field i: the target, or the object or value read for field i - 1.
    auto holder = [&](std::size_t i) -> void* {
        if (i == 0) {
            return static_cast<void*>(target);
        }
        FieldValue& parent = stack[frame.base + i - 1];
        return parent.kind() == FieldKind::Object ? static_cast<void*>(parent.object()) : parent.data();
    };
    for (std::size_t i = 0; i < n; ++i) {
        void* h = holder(i);
        if (!h) {
            return; // a reference on the way is null: nothing is written
        }
        chain_[i]->get(h, stack[frame.base + i]);
    }
    stack[frame.base + n - 1] = step_(stack[frame.base + n - 1]);
    for (std::size_t i = n; i-- > 0;) {
        chain_[i]->set(holder(i), stack[frame.base + i]);
        if (i == 0 || stack[frame.base + i - 1].kind() == FieldKind::Object) {
            break; // an object is changed in place: its holder keeps the same reference
        }
    }
}

} // namespace FastAnimation
