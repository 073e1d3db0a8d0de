#pragma once
// Shows a 2D skeletal animation in the UI: instances its object template by asset id through
// ObjectLoadManager, plays the named animation on track 0, and scales the instance by scaleScale.
// A new asset id hands the old instance back to the pool; disabling or destroying releases it.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/math/Vector2.h"
#include "engine/skeleton/SkeletonGraphic.h"

#include <string>

namespace Zor {

class SkeletonAssetLoader : public engine::Behaviour {
    ZOR_OBJECT(SkeletonAssetLoader, engine::Behaviour, "Zor.SkeletonAssetLoader")
public:
    const std::string& assetId() const { return _assetId; }
    void SetAssetId(const std::string& id);
    const engine::Vector2& scaleScale() const { return _scaleScale; }
    void SetScaleScale(const engine::Vector2& s);
    const std::string& animName() const { return _animName; }
    void SetAnimName(const std::string& name);
    void SetSkeletonAnim(const std::string& name, bool isLoop);

    engine::GameObject* skeletonObject() const { return _skeletonObject.get(); }
    engine::SkeletonGraphic* skeletonGraphic() const { return _skeletonGraphic.get(); }
    int loadSerial() const { return _loadSerial; }
    // This object's rectangle changed size.
    void OnRectTransformDimensionsChange() override { AdjustScale(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DeclareFields(engine::SerializedFields::Declarer<SkeletonAssetLoader>& f) {
        f.Field("_loop", &SkeletonAssetLoader::_loop)
            .Field("_assetId", &SkeletonAssetLoader::_assetId)
            .Field("_scaleScale", &SkeletonAssetLoader::_scaleScale)
            .Field("_animName", &SkeletonAssetLoader::_animName);
    }

private:
    void Load();
    void Unload(bool ifCache);
    void OnLoaded(engine::GameObject* instance, const std::string& assetId);
    void AdjustScale();
    void Play();

    int _loadSerial = 0;
    engine::Ref<engine::GameObject> _skeletonObject;
    engine::Ref<engine::SkeletonGraphic> _skeletonGraphic;
    bool _loop = true;
    std::string _assetId;
    engine::Vector2 _scaleScale{1, 1};
    std::string _animName;
};

} // namespace Zor
