#pragma once
// The identity of a runtime listener of a UIEvent, so that the same listener can be removed
// again: a script callback's target and method, or a host object's life record and a tag.
namespace engine {

class Object;

struct ListenerKey {
    const void* target = nullptr;
    const void* method = nullptr;

    bool empty() const { return !target && !method; }
    friend bool operator==(const ListenerKey&, const ListenerKey&) = default;

    // {the owner's life record, tag}: host members of one object each with their own tag.
    static ListenerKey Of(const Object* owner, const void* tag);
};

} // namespace engine
