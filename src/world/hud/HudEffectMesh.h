#pragma once
// A HUD element that hosts an effect: an instance of the object template `assetId`, loaded through
// the object loader on the first frame and after every change of the id, put under the element's
// object on its layer and scaled by `effectScale`. The element's rectangle is width x height.
// Loads and unloads happen only while the game runs. A load still pending when the element goes is
// cancelled; an instance it holds then goes back to the loader.
#include "engine/core/GameObject.h"
#include "world/hud/HudLayoutElement.h"

#include <string>

namespace Zor {

class HudEffectMesh : public HudLayoutElement {
    ZOR_OBJECT(HudEffectMesh, HudLayoutElement, "Zor.HudEffectMesh")
public:
    int width() const { return _width; }
    void SetWidth(int width);
    int height() const { return _height; }
    void SetHeight(int height);
    float effectScale() const { return _effectScale; }
    void SetEffectScale(float scale);
    const std::string& assetId() const { return _assetId; }
    void SetAssetId(const std::string& assetId);
    engine::GameObject* effect() const { return _effectGo.get(); }
    int loadSerial() const { return _loadSerial; }

    void Start() override;
    void OnDestroy() override;

    int _width = 1;
    int _height = 1;
    float _effectScale = 1.0f;
    std::string _assetId;

private:
    void StartLoad();
    void Unload();
    void OnEffectLoaded(engine::GameObject* instance);

    int _loadSerial = 0;
    engine::Ref<engine::GameObject> _effectGo;
};

} // namespace Zor
