#pragma once
// The base of everything host code and scripts can hold: scene objects, components and assets.
//
// Lifetime. Every object has a shared "life" record that outlives it. Host code and scripts
// hold objects through Ref<T>, which reads the object through that record: once the object is
// destroyed the record is cleared and every Ref to it reads as null, so no holder can reach a
// dangling object. Raw pointers are for use within one call, never for keeping.
//
// Ownership. Scene objects and assets are owned by the object store; components by their scene
// object. Object::Destroy defers the destruction to the end of the current frame,
// Object::DestroyImmediate destroys at once. Until then a destroyed-pending object is still
// alive and reachable.
#include "engine/core/TypeInfo.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class Object;

namespace detail {
struct ObjectLife {
    Object* object = nullptr;
    int instanceId = 0;
};
} // namespace detail

// How an object shows in editor tools and scene listings, as bit flags with the engine's values.
enum class HideFlags : int {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

// Thrown when code uses an object through a Ref after it was destroyed.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static const TypeInfo& StaticType() {
        static const TypeInfo info{"Object", "Object", nullptr};
        return info;
    }
    virtual const TypeInfo& Type() const { return StaticType(); }

    int GetInstanceID() const { return life_->instanceId; }
    const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // The life record; Ref<T> and the script side's handles keep it.
    const std::shared_ptr<detail::ObjectLife>& Life() const { return life_; }

    // "name (Type)", as the engine prints objects.
    std::string ToString() const;

    // Destroys at the end of the frame (after `delaySeconds` of engine time when given).
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void DestroyImmediate(Object* object);
    // Keeps a scene object (with its children) alive across scene loads.
    static void DontDestroyOnLoad(Object* object);

    bool destroyPending() const { return destroyPending_; }

    HideFlags hideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

protected:
    // Called once, just before the object goes away (after its components and children).
    virtual void OnObjectDestroy() {}

private:
    friend class ObjectStore;
    // Sets destroyPending; a behaviour stops running at once.
    void MarkDestroyPending();

    std::shared_ptr<detail::ObjectLife> life_;
    std::string name_;
    bool destroyPending_ = false;
    HideFlags hideFlags_ = HideFlags::None;
};

template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : life_(object ? object->Life() : nullptr) {}
    template <typename U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : life_(other.life()) {}

    T* get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) {
            throw MissingReferenceException("The object of type '" + std::string(T::StaticType().name) +
                                            "' has been destroyed but you are still trying to access it.");
        }
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    // A destroyed object equals null; two refs are equal when they name the same live object
    // (or both are null).
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <typename U> friend bool operator==(const Ref& a, const Ref<U>& b) {
        return static_cast<const Object*>(a.get()) == static_cast<const Object*>(b.get());
    }

    const std::shared_ptr<detail::ObjectLife>& life() const { return life_; }
    void reset() { life_.reset(); }

private:
    std::shared_ptr<detail::ObjectLife> life_;
};

// A checked down-cast that honours the run-time class.
template <typename T> T* Cast(Object* object) {
    return object && object->Type().IsA(T::StaticType()) ? static_cast<T*>(object) : nullptr;
}

} // namespace engine
