#pragma once
// Component types by name, so that object trees stored as data (templates, scenes, bundles) can
// be rebuilt: Create("SpriteRenderer") gives a new component, ready for GameObject::AddComponent.
//
// The engine's own addable components are registered on first use. Other layers register theirs
// with Register<T>() before they load data naming them. A name is matched against the full type
// name first, then the short one; registering a type again replaces its factory.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    struct Entry {
        const TypeInfo* type;
        Factory create;
    };

    static void Register(const TypeInfo& type, Factory factory);
    template <typename T> static void Register() {
        Register(T::StaticType(), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    // Null when no registered type has that name.
    static const Entry* Find(std::string_view name);
    // A new component of the named type; null when the name is unknown.
    static std::unique_ptr<Component> Create(std::string_view name);
    // Every registered type, in registration order.
    static std::vector<const TypeInfo*> Types();
};

} // namespace engine
