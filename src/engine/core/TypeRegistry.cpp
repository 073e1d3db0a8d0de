#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {

namespace {

// In registration order: each layer registers its own addable components.
std::vector<TypeRegistry::Entry>& Entries() {
    static std::vector<TypeRegistry::Entry> entries;
    return entries;
}

} // namespace

void TypeRegistry::Register(const TypeInfo& type, Factory factory) {
    auto& entries = Entries();
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.type == &type; });
    if (it != entries.end()) {
        it->create = std::move(factory);
    } else {
        entries.push_back({&type, std::move(factory)});
    }
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) {
    const auto& entries = Entries();
    for (const Entry& e : entries) {
        if (e.type->fullName == name) {
            return &e;
        }
    }
    for (const Entry& e : entries) {
        if (e.type->name == name) {
            return &e;
        }
    }
    return nullptr;
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) {
    const Entry* e = Find(name);
    return e ? e->create() : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::Types() {
    std::vector<const TypeInfo*> out;
    for (const Entry& e : Entries()) {
        out.push_back(e.type);
    }
    return out;
}

} // namespace engine
