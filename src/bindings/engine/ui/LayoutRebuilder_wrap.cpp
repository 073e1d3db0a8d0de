#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

void Engine_LayoutRebuilderWrap::Register(script::Registrar& r) {
    Class<LayoutRebuilder>(r, "LayoutRebuilder")
        .Method<&LayoutRebuilder::MarkLayoutForRebuild>("MarkLayoutForRebuild")
        .Method<&LayoutRebuilder::ForceRebuildLayoutImmediate>("ForceRebuildLayoutImmediate");
}

} // namespace Zor
