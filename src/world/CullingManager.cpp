#include "world/CullingManager.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace Zor {

namespace {
engine::Ref<CullingManager>& TheInstance() {
    static engine::Ref<CullingManager> instance;
    return instance;
}
} // namespace

CullingManager::~CullingManager() = default;

CullingManager* CullingManager::Instance() {
    return TheInstance().get();
}

void CullingManager::Awake() {
    if (!TheInstance()) {
        TheInstance() = this;
    }
    const int units = std::max(0, _multiplyingNum);
    _boundSpheres.assign(static_cast<std::size_t>(units) * MAX_SPHERE_COUNT, engine::BoundingSphere{});
    _allCullingProxies.assign(_boundSpheres.size(), nullptr);
    _indexOfProxy.clear();
    _curSphereCount = 0;

    _cullingGroup = std::make_unique<engine::CullingGroup>();
    _cullingGroup->SetEnabled(false); // until OnEnable
    _cullingGroup->SetTargetCamera(_camera.get());
    _cullingGroup->SetBoundingSpheres(_boundSpheres);
    _cullingGroup->SetBoundingSphereCount(0);
    _cullingGroup->SetStateChangedHandler(
        [this](const engine::CullingGroupEvent& e) { OnCullingGroupStateChanged(e); });
    ResetDistanceReferencePoint();
    if (_boundingDistanceLevel < 0 || _boundingDistanceLevel >= kDistanceLevelCount) {
        engine::Log::Error("CullingManager: no distance level {0}; level 2 applies", _boundingDistanceLevel);
        _boundingDistanceLevel = 2;
    }
    OnBoundingDistanceLevelChanged();
}

void CullingManager::OnEnable() {
    if (_cullingGroup) {
        _cullingGroup->SetEnabled(true);
    }
}

void CullingManager::OnDisable() {
    if (_cullingGroup) {
        _cullingGroup->SetEnabled(false);
    }
}

void CullingManager::OnDestroy() {
    if (_cullingGroup) {
        _cullingGroup->Dispose();
        _cullingGroup.reset();
    }
}

bool CullingManager::AddCullingProxy(ICulling& proxy) {
    if (auto it = _indexOfProxy.find(&proxy); it != _indexOfProxy.end()) {
        engine::Log::Error("AddCullingProxy: proxy already added!!index = {0}", it->second);
        return false;
    }
    if (_curSphereCount >= capacity()) {
        engine::Log::Error("AddCullingProxy: no room for more proxies!!capacity = {0}", capacity());
        return false;
    }
    const int index = _curSphereCount;
    _boundSpheres[static_cast<std::size_t>(index)] = {proxy.GetPosition(), proxy.GetRadius()};
    proxy.SetCullingIndex(index);
    _allCullingProxies[static_cast<std::size_t>(index)] = &proxy;
    _indexOfProxy[&proxy] = index;
    ++_curSphereCount;
    if (_cullingGroup) {
        _cullingGroup->SetBoundingSphereCount(_curSphereCount);
    }
    return true;
}

bool CullingManager::RemoveCullingProxy(ICulling& proxy) {
    const int key = proxy.GetCullingIndex();
    if (ProxyAt(key) != &proxy) {
        engine::Log::Error("RemoveCullingProxy: no such proxy!!index = {0}", key);
        return false;
    }
    RemoveAt(key);
    return true;
}

void CullingManager::ReleaseCullingProxy(ICulling& proxy) {
    if (auto it = _indexOfProxy.find(&proxy); it != _indexOfProxy.end()) {
        RemoveAt(it->second);
    }
}

void CullingManager::RemoveAt(int key) {
    ICulling* removed = _allCullingProxies[static_cast<std::size_t>(key)];
    const int last = _curSphereCount - 1;
    _curSphereCount = last;
    if (key != last) {
        ICulling* moved = _allCullingProxies[static_cast<std::size_t>(last)];
        moved->SetCullingIndex(key);
        _allCullingProxies[static_cast<std::size_t>(key)] = moved;
        _indexOfProxy[moved] = key;
    }
    if (_cullingGroup) {
        _cullingGroup->EraseSwapBack(key);
        _cullingGroup->SetBoundingSphereCount(_curSphereCount);
    } else if (key != last) {
        _boundSpheres[static_cast<std::size_t>(key)] = _boundSpheres[static_cast<std::size_t>(last)];
    }
    _allCullingProxies[static_cast<std::size_t>(last)] = nullptr;
    _indexOfProxy.erase(removed);
}

void CullingManager::UpdateBoundSphere(int index, const engine::Vector3& pos, float radius) {
    if (index < 0 || index >= _curSphereCount) {
        return;
    }
    _boundSpheres[static_cast<std::size_t>(index)] = {pos, radius};
}

bool CullingManager::IsVisible(int index) const {
    return index >= 0 && index < _curSphereCount && _cullingGroup && _cullingGroup->IsVisible(index);
}

int CullingManager::GetDistance(int index) const {
    if (index < 0 || index >= _curSphereCount || !_cullingGroup) {
        return -1;
    }
    return _cullingGroup->GetDistance(index);
}

ICulling* CullingManager::ProxyAt(int index) const {
    return index >= 0 && index < _curSphereCount ? _allCullingProxies[static_cast<std::size_t>(index)]
                                                 : nullptr;
}

void CullingManager::SetBoundingDistanceLevel(int lvl) {
    if (lvl < 0 || lvl >= kDistanceLevelCount) {
        throw std::out_of_range(
            engine::Format("CullingManager:SetBoundingDistanceLevel no such level!!level = {0}", lvl));
    }
    _boundingDistanceLevel = lvl;
    OnBoundingDistanceLevelChanged();
}

void CullingManager::OnBoundingDistanceLevelChanged() {
    if (_cullingGroup) {
        _cullingGroup->SetBoundingDistances(
            s_distancesList[static_cast<std::size_t>(_boundingDistanceLevel)]);
    }
}

void CullingManager::SetDistanceReferencePoint(engine::Transform* transform) {
    if (_cullingGroup) {
        _cullingGroup->SetDistanceReferencePoint(transform);
    }
}

void CullingManager::ResetDistanceReferencePoint() {
    engine::Camera* camera = _camera.get();
    SetDistanceReferencePoint(camera ? camera->transform() : nullptr);
}

void CullingManager::OnCullingGroupStateChanged(const engine::CullingGroupEvent& e) {
    // Each step looks the proxy up again: one that an earlier step removed (or whose slot another
    // proxy took meanwhile) hears no more of this change.
    ICulling* proxy = ProxyAt(e.index);
    if (!proxy) {
        return;
    }
    if (e.hasBecomeInvisible() && ProxyAt(e.index) == proxy) {
        proxy->OnInvisible(e);
    }
    if (e.hasBecomeVisible() && ProxyAt(e.index) == proxy) {
        proxy->OnVisible(e);
    }
    if (e.currentDistance != e.previousDistance && ProxyAt(e.index) == proxy) {
        proxy->OnDistanceChanged(e);
    }
}

} // namespace Zor
