#include "engine/render/PropertyMap.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

namespace {
bool Before(const std::pair<int, PropertyMap::Value>& entry, int id) {
    return entry.first < id;
}
} // namespace

void PropertyMap::SetTexture(int id, Texture* value) {
    Slot(id) = Ref<Texture>(value);
}

const PropertyMap::Value* PropertyMap::Find(int id) const {
    auto it = std::lower_bound(values_.begin(), values_.end(), id, Before);
    return it == values_.end() || it->first != id ? nullptr : &it->second;
}

void PropertyMap::Remove(int id) {
    auto it = std::lower_bound(values_.begin(), values_.end(), id, Before);
    if (it != values_.end() && it->first == id) {
        values_.erase(it);
    }
}

PropertyMap::Value& PropertyMap::Slot(int id) {
    auto it = std::lower_bound(values_.begin(), values_.end(), id, Before);
    if (it == values_.end() || it->first != id) {
        it = values_.emplace(it, id, Value{});
    }
    return it->second;
}

float PropertyMap::GetFloat(int id) const {
    if (const Value* v = Find(id)) {
        if (auto* f = std::get_if<float>(v)) {
            return *f;
        }
        if (auto* i = std::get_if<int>(v)) {
            return static_cast<float>(*i);
        }
    }
    return 0.0f;
}

int PropertyMap::GetInt(int id) const {
    if (const Value* v = Find(id)) {
        if (auto* i = std::get_if<int>(v)) {
            return *i;
        }
        if (auto* f = std::get_if<float>(v)) {
            return static_cast<int>(*f);
        }
    }
    return 0;
}

Color PropertyMap::GetColor(int id) const {
    if (const Value* v = Find(id)) {
        if (auto* c = std::get_if<Color>(v)) {
            return *c;
        }
        if (auto* q = std::get_if<Vector4>(v)) {
            return Color(*q);
        }
    }
    return {};
}

Vector4 PropertyMap::GetVector(int id) const {
    if (const Value* v = Find(id)) {
        if (auto* q = std::get_if<Vector4>(v)) {
            return *q;
        }
        if (auto* c = std::get_if<Color>(v)) {
            return static_cast<Vector4>(*c);
        }
    }
    return {};
}

Texture* PropertyMap::GetTexture(int id) const {
    if (const Value* v = Find(id)) {
        if (auto* t = std::get_if<Ref<Texture>>(v)) {
            return t->get();
        }
    }
    return nullptr;
}

} // namespace engine
