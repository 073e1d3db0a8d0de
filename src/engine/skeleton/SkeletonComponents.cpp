#include "engine/skeleton/SkeletonComponents.h"

#include "engine/core/SerializedFields.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace engine {

void RegisterSkeletonComponents() {
    SerializedFields::Declare<SkeletonGraphic>();
}

} // namespace engine
