#pragma once
// Baking of keyframe animations for zor-bundle: a FastAnimation component of an object tree may
// carry, instead of (or besides) its baked fields, a readable description under "bake"; the tool
// turns it into the component's curve pool and groups and checks the baked data of every
// FastAnimation component of the tree. The description is in docs/bundles.md.
#include <nlohmann/json.hpp>

#include <string>

namespace zorbundle {

// Bakes every "bake" description of `tree` in place (ids are given to the objects and components
// the animations name) and checks every FastAnimation component's data. Returns whether anything
// was baked; throws BuildError with `what` and the reason for a description or data it refuses.
bool BakeAnimations(nlohmann::json& tree, const std::string& what);

} // namespace zorbundle
