#pragma once
// A HUD quad showing one sprite of the HUD atlas by name, `height` local units high and as wide as
// the sprite's pixel proportions give in whole units, cut from the left by `percent`. Nothing is
// drawn while no HUD sprite manager exists; a name the atlas lacks draws the default info (a
// square). A sprite under one pixel high counts as one pixel high.
#include "world/hud/HudMeshBase.h"

#include <string>

namespace Zor {

class HudImageMesh : public HudMeshBase {
    ZOR_OBJECT(HudImageMesh, HudMeshBase, "Zor.HudImageMesh")
public:
    const std::string& spriteName() const { return _spriteName; }
    void SetSpriteName(const std::string& name);
    int height() const { return _height; }
    void SetHeight(int height);
    // Read back clamped to 0..1; stored as written.
    float percent() const;
    void SetPercent(float percent);

    void DoGenerateMesh() override;
    void Start() override;

    std::string _spriteName;
    int _height = 1;
    float _percent = 1.0f;
};

} // namespace Zor
