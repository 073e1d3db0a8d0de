#pragma once
// The HUD sprite atlas: loads one sprite atlas asset, keeps every sprite's rectangle by name and
// owns the one material ("HudImage", shader "Zor/UI/Default") that every atlas quad shares. The
// first manager created while none is live is the instance the HUD elements and the tile overlay
// use.
//
// A second LoadSpriteInfos releases the atlas of the first and loads the new one; a failed load
// leaves the manager without sprites, every name then giving the default info.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "world/hud/HudSpriteInfo.h"

#include <map>
#include <string>
#include <string_view>

namespace Zor {

class HudSpriteManager : public engine::Behaviour {
    ZOR_OBJECT(HudSpriteManager, engine::Behaviour, "Zor.HudSpriteManager")
public:
    static int HUD_RENDER_QUEUE;

    static HudSpriteManager* Instance();

    void LoadSpriteInfos(const std::string& assetId);
    const HudSpriteInfo& FindSpriteInfo(std::string_view name) const;
    engine::Material* spriteMaterial();
    const std::string& hudAtlasAssetId() const { return _hudAtlasAssetId; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CoLoadSpriteInfos();
    void ReleaseAtlas();

    static engine::Ref<HudSpriteManager> s_Instance;

    std::string _hudAtlasAssetId;
    HudSpriteInfo _defaultSpriteInfo;
    std::map<std::string, HudSpriteInfo, std::less<>> _spriteDic;
    engine::Ref<engine::Material> _spriteMaterial;
    engine::Coroutine _loading;
    bool _atlasRequested = false;
};

} // namespace Zor
