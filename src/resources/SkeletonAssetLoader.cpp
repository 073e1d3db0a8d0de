#include "resources/SkeletonAssetLoader.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "resources/ObjectLoadManager.h"

namespace Zor {

void SkeletonAssetLoader::SetAssetId(const std::string& id) {
    if (id == _assetId) {
        return;
    }
    Unload(true);
    _assetId = id;
    if (gameObject()->activeInHierarchy()) {
        Load();
    }
}

void SkeletonAssetLoader::Load() {
    ObjectLoadManager* manager = ObjectLoadManager::Instance();
    if (!engine::Application::isPlaying() || _assetId.empty() || !manager) {
        return;
    }
    engine::Ref<SkeletonAssetLoader> self(this);
    _loadSerial = manager->Load(
        _assetId, script::LuaValue(),
        ObjectLoadCallback::FromFunction([self](const script::LuaValue&, engine::GameObject* instance,
                                                const std::string& assetId, const script::LuaValue&) {
            if (self) {
                self->OnLoaded(instance, assetId);
            }
        }));
}

void SkeletonAssetLoader::Unload(bool ifCache) {
    ObjectLoadManager* manager = ObjectLoadManager::Instance();
    if (!engine::Application::isPlaying() || !manager) {
        return;
    }
    if (_loadSerial > 0) {
        manager->CancelLoad(_loadSerial);
        _loadSerial = 0;
    }
    if (_skeletonObject) {
        manager->Unload(_assetId, _skeletonObject.get(), ifCache);
        _skeletonObject.reset();
        _skeletonGraphic.reset();
    }
}

void SkeletonAssetLoader::OnLoaded(engine::GameObject* instance, const std::string& assetId) {
    _loadSerial = 0;
    if (!instance) {
        engine::Log::Error("SkeletonAssetLoader:Load Skeleton Failed!!assetId = {0}", assetId);
        return;
    }
    _skeletonObject = instance;
    _skeletonGraphic = instance->GetComponentInChildren<engine::SkeletonGraphic>(true);
    instance->SetActive(true);
    instance->transform()->SetParent(transform(), true);
    instance->transform()->SetLocalPosition(engine::Vector3::zero);
    instance->transform()->SetLocalRotation(engine::Quaternion::identity);
    AdjustScale();
    Play();
}

void SkeletonAssetLoader::AdjustScale() {
    if (_skeletonObject) {
        _skeletonObject->transform()->SetLocalScale({_scaleScale.x, _scaleScale.y, 0.0f});
    }
}

void SkeletonAssetLoader::SetScaleScale(const engine::Vector2& s) {
    _scaleScale = s;
    AdjustScale();
}

void SkeletonAssetLoader::SetAnimName(const std::string& name) {
    if (name == _animName) {
        return;
    }
    _animName = name;
    Play();
}

void SkeletonAssetLoader::SetSkeletonAnim(const std::string& name, bool isLoop) {
    _loop = isLoop;
    SetAnimName(name);
}

void SkeletonAssetLoader::Play() {
    if (_skeletonGraphic && _skeletonGraphic->HasAnimation(_animName)) {
        _skeletonGraphic->SetAnimation(0, _animName, _loop);
    }
}

void SkeletonAssetLoader::OnEnable() {
    Load();
}
void SkeletonAssetLoader::OnDisable() {
    Unload(false);
}
void SkeletonAssetLoader::OnDestroy() {
    Unload(false);
}

} // namespace Zor
