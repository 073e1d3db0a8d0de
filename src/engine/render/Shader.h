#pragma once
// Shaders are assets found by name in a registry. A shader here is a record (name, pass count,
// render queue); what its passes compute is added with the full-screen passes.
//
// The registry starts with the built-in records of the names the host uses (BuiltInNames()).
// Find gives null for a name that is not registered, so tests can make a lookup fail with
// Unregister. The registry keeps the shader objects through refs: after the engine has destroyed
// every object, a built-in record is made anew on its next Find and a registered one is gone.
//
// The same class holds the global shader properties (one PropertyMap for the process) and the
// property-name interning: PropertyToID gives every distinct name its own id, the same for the
// life of the process.
#include "engine/core/Object.h"
#include "engine/render/PropertyMap.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {

class Texture;

class Shader final : public Object {
    ZOR_OBJECT(Shader, Object, "Shader")
public:
    // The engine's queue numbers: opaque geometry and transparent (UI, sprites).
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    Shader(std::string name, int passCount, int renderQueue);

    int passCount() const { return passCount_; }
    int renderQueue() const { return renderQueue_; }

    // ---- registry
    static Shader* Find(std::string_view name);
    // Registers (or replaces) a record under `name` and gives its new shader object.
    static Shader* Register(std::string_view name, int passCount = 1, int renderQueue = kGeometryQueue);
    // Removes the record; Find(name) gives null from then on. Built-in names too.
    static void Unregister(std::string_view name);
    // Back to the built-in records only, and no global properties (tests).
    static void ResetRegistry();
    static std::span<const std::string_view> BuiltInNames();

    // ---- property ids
    static int PropertyToID(std::string_view name);
    // The name of an interned id ("" for an id never given out).
    static std::string_view IDToPropertyName(int id);

    // ---- global properties
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) {
        SetGlobalFloat(PropertyToID(name), value);
    }
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static void SetGlobalInt(int id, int value);
    static void SetGlobalInt(std::string_view name, int value) { SetGlobalInt(PropertyToID(name), value); }
    static int GetGlobalInt(int id);
    static int GetGlobalInt(std::string_view name) { return GetGlobalInt(PropertyToID(name)); }
    static void SetGlobalVector(int id, const Vector4& value);
    static void SetGlobalVector(std::string_view name, const Vector4& value) {
        SetGlobalVector(PropertyToID(name), value);
    }
    static Vector4 GetGlobalVector(int id);
    static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
    static void SetGlobalColor(int id, const Color& value);
    static void SetGlobalColor(std::string_view name, const Color& value) {
        SetGlobalColor(PropertyToID(name), value);
    }
    static Color GetGlobalColor(int id);
    static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
    static void SetGlobalTexture(int id, Texture* value);
    static void SetGlobalTexture(std::string_view name, Texture* value) {
        SetGlobalTexture(PropertyToID(name), value);
    }
    static Texture* GetGlobalTexture(int id);
    static Texture* GetGlobalTexture(std::string_view name) { return GetGlobalTexture(PropertyToID(name)); }
    static const PropertyMap& Globals();

private:
    int passCount_;
    int renderQueue_;
};

} // namespace engine
