#pragma once
// One animated property: its curves (indexes into the animation's curve pool, one per component
// x/r, y/g, z/b, w/a; -1 for none), its timing and the value slots the setters fill.
#include "engine/core/SerializedFields.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "fx/animation/FastAnimationCallbacks.h"
#include "fx/animation/SerializedPropertyType.h"

#include <string>
#include <vector>

namespace FastAnimation {

struct FastAnimationBinding {
    // Read every frame: kept together, before the strings.
    float animLength = 0.0f;   // seconds
    float cycleOffset = -1.0f; // below 0: plays once; otherwise the time at which the loop restarts
    float validLength = 0.0f;  // seconds: applied up to this time
    int curvesMask = 0;        // bit i: component i has a curve
    SerializedPropertyType propertyType = SerializedPropertyType::Float;
    int propertyID = -1; // shader property id (material bindings), resolved at start-up; -1: none
    bool outTime = false;
    // Value slots.
    float single = 0.0f;
    engine::Color color;
    engine::Vector3 vector3;
    engine::Vector4 vector4;
    engine::Quaternion quaternion;
    std::vector<int> curveIndexes;

    std::string bindingKey;                 // identity of the property
    std::vector<std::string> propertyPaths; // the property path, one segment per element
    NewDOSetter setter;                     // field-registry bindings, resolved at start-up

    static void DeclareFields(engine::SerializedFields::Declarer<FastAnimationBinding>& f);
};

} // namespace FastAnimation
