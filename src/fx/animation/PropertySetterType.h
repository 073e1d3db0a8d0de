#pragma once
// Which setter a binding group uses for its target (numbered as stored).
namespace FastAnimation {

enum class PropertySetterType {
    Default = 0, // fields found by name through the field registry
    Material = 1,
    SceneObject = 2,
    Component = 3,
    Transform = 4,
    ParticleSystem = 5,
};

} // namespace FastAnimation
