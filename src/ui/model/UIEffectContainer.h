#pragma once
// A UIModelRenderer whose model is an instance of the object template `assetId` (normally a
// particle effect), loaded through the object loader while the container is enabled. It holds at
// most one pending load (a new one cancels it) and owns what it loaded: a new id sends the old
// instance back to the loader's pool, disabling destroys it. Loads and unloads happen only while
// the game runs.
#include "ui/model/UIModelRenderer.h"

#include <string>

namespace Zor {

class UIEffectContainer : public UIModelRenderer {
    ZOR_OBJECT(UIEffectContainer, UIModelRenderer, "Zor.UIEffectContainer")
public:
    const std::string& assetId() const { return _assetId; }
    // Pools the old instance, then loads the new id when the element is active in the hierarchy.
    void SetAssetId(const std::string& assetId);
    int loadSerial() const { return _loadSerial; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string _assetId;

private:
    void Load();
    void Unload(bool ifCache);
    void OnEffectLoaded(engine::GameObject* instance);

    int _loadSerial = 0;
};

} // namespace Zor
