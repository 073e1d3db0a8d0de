#pragma once
// Component types by name, so that object trees stored as data (templates, scenes, bundles) can
// be rebuilt: Create("SpriteRenderer") gives a new component, ready for GameObject::AddComponent.
//
// Each layer registers its own addable components through its Register...Components() before data
// naming them is read (docs/host.md). A name is matched against the full type
// name first, then the short one; registering a type again replaces its factory.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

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
        Register(T::StaticType(), [] { return std::unique_ptr<Component>(MakeComponent<T>()); });
    }
    // Null when no registered type has that name.
    static const Entry* Find(std::string_view name);
    // A new component of the named type; null when the name is unknown.
    static std::unique_ptr<Component> Create(std::string_view name);
    // Every registered type, in registration order.
    static std::vector<const TypeInfo*> Types();
};

} // namespace engine
