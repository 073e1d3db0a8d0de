#pragma once
// A process-wide identity for every host type the scripts can see (classes, enums, callback types):
// the address of a variable that exists once per type. It needs no run-time type information and
// compares in one instruction, which is what the object reads on the hot path want.
namespace script {

using TypeId = const void*;

namespace detail {
template <typename T> struct TypeTag { static constexpr char tag = 0; };
} // namespace detail

template <typename T> constexpr TypeId TypeIdOf() {
    return &detail::TypeTag<T>::tag;
}

} // namespace script
