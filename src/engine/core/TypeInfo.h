#pragma once
// Run-time class information for engine objects: a name and a base, enough for lookups by
// type name, for "is a" tests that honour inheritance, and for the script side to push an
// object as its most derived registered class.
#include <string_view>

namespace engine {

struct TypeInfo {
    std::string_view name;     // short class name, e.g. "Transform"
    std::string_view fullName; // with its namespace, e.g. "Zor.UIRoot"; equals name when global
    const TypeInfo* base;      // nullptr for Object

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base) {
            if (t == &other) {
                return true;
            }
        }
        return false;
    }
    // Matches either the short or the full name.
    bool IsA(std::string_view typeName) const {
        for (const TypeInfo* t = this; t; t = t->base) {
            if (t->name == typeName || t->fullName == typeName) {
                return true;
            }
        }
        return false;
    }
};

} // namespace engine

// Declares the run-time class of an engine object type. Put it first in the class body:
//   class Image : public Graphic { ZOR_OBJECT(Image, Graphic, "UI.Image") ... };
#define ZOR_OBJECT(Class, Base, FullName)                                                                    \
public:                                                                                                      \
    static const ::engine::TypeInfo& StaticType() {                                                          \
        static const ::engine::TypeInfo info{#Class, FullName, &Base::StaticType()};                         \
        return info;                                                                                         \
    }                                                                                                        \
    const ::engine::TypeInfo& Type() const override {                                                        \
        return StaticType();                                                                                 \
    }                                                                                                        \
                                                                                                             \
private:
