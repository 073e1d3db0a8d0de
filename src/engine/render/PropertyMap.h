#pragma once
// The typed property values of a material, a property block or the shader globals, by interned
// property id (Shader::PropertyToID).
//
// Reads never fail: an id that was never set reads as zero (0, 0.0, a zero vector, a zero colour
// (0, 0, 0, 0)) or a null texture. Floats and ints read as each other (an int set is read back as
// that float, a float read as an int is truncated), and so do colours and vectors; any other
// kind mismatch reads as zero.
//
// The values are kept in one array sorted by id: a few values each, looked up and copied every
// frame by renderers and animations, they stay together in memory.
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Texture;

class PropertyMap {
public:
    using Value = std::variant<float, int, Color, Vector4, Ref<Texture>>;

    void SetFloat(int id, float value) { Slot(id) = value; }
    void SetInt(int id, int value) { Slot(id) = value; }
    void SetColor(int id, const Color& value) { Slot(id) = value; }
    void SetVector(int id, const Vector4& value) { Slot(id) = value; }
    void SetTexture(int id, Texture* value);

    float GetFloat(int id) const;
    int GetInt(int id) const;
    Color GetColor(int id) const;
    Vector4 GetVector(int id) const;
    // Null when unset or when the texture was destroyed.
    Texture* GetTexture(int id) const;

    bool Has(int id) const { return Find(id) != nullptr; }
    bool empty() const { return values_.empty(); }
    std::size_t size() const { return values_.size(); }
    void Clear() { values_.clear(); }
    // Forgets that one value (it reads as unset again); nothing when it was never set.
    void Remove(int id);
    // Every value, by id in ascending order (for copies, snapshots and serialisation).
    const std::vector<std::pair<int, Value>>& values() const { return values_; }

private:
    const Value* Find(int id) const;
    Value& Slot(int id);
    std::vector<std::pair<int, Value>> values_;
};

} // namespace engine
