#pragma once
// The outline effect: the drop shadow four times, at (x, y), (x, -y), (-x, y), (-x, -y) in that
// order, each pass over the block the previous pass left as the original: five blocks, the
// original last (on top). Derived from Shadow, so a lookup of Shadow components finds it too.
#include "engine/ui/graphics/Shadow.h"

namespace engine {

class Outline : public Shadow {
    ZOR_OBJECT(Outline, Shadow, "UI.Outline")
public:
    void ModifyMesh(VertexHelper& vh) override;
};

} // namespace engine
