#pragma once
// The serialised fields of the engine's own components (render, UI, skeleton), declared through
// SerializedFields before any other declaration or lookup.
namespace engine::detail {

void DeclareEngineFields();

} // namespace engine::detail
