#pragma once
// A HUD quad showing a sprite loaded by image id ("sprite@bundle"), `height` local units high and
// as wide as the sprite's proportions give, cut from the left by `percent`. The load starts on the
// first frame and again after every change of the id; ids of 3 characters or fewer load nothing.
// The element holds one reference to its image while it has one and gives it back when the id
// changes or it goes. A sprite under one pixel high counts as one pixel high.
#include "engine/render/Sprite.h"
#include "world/hud/HudMeshBase.h"

#include <string>

namespace Zor {

class HudAsyncImageMesh : public HudMeshBase {
    ZOR_OBJECT(HudAsyncImageMesh, HudMeshBase, "Zor.HudAsyncImageMesh")
public:
    const std::string& imageId() const { return _imageId; }
    void SetImageId(const std::string& imageId);
    int height() const { return _height; }
    void SetHeight(int height);
    float percent() const;
    void SetPercent(float percent);
    engine::Sprite* image() const { return _image.get(); }
    int loadSerial() const { return _loadSerial; }

    void DoGenerateMesh() override;
    void Start() override;
    void OnDestroy() override;

    std::string _imageId;
    int _height = 1;
    float _percent = 1.0f;

private:
    void Load();
    void Unload();
    bool OnLoaded(engine::Sprite* sprite, engine::Material* material);

    engine::Ref<engine::Sprite> _image;
    int _loadSerial = 0;
};

} // namespace Zor
