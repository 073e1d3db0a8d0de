#include "engine/TypeRegistry.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

template <typename T> TypeRegistry::Entry EntryOf() {
    return {&T::StaticType(), [] {
                return std::unique_ptr<Component>(std::make_unique<T>());
            }};
}

// The engine's own addable components, then whatever other layers register.
std::vector<TypeRegistry::Entry>& Entries() {
    static std::vector<TypeRegistry::Entry> entries{
        EntryOf<Camera>(),
        EntryOf<Canvas>(),
        EntryOf<CanvasGroup>(),
        EntryOf<MeshFilter>(),
        EntryOf<MeshRenderer>(),
        EntryOf<ParticleSystem>(),
        EntryOf<SkinnedMeshRenderer>(),
        EntryOf<SpriteRenderer>(),
        EntryOf<RectTransform>(),
        EntryOf<Image>(),
        EntryOf<RawImage>(),
        EntryOf<SkeletonGraphic>(),
    };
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
