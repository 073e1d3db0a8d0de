#pragma once
// A culling proxy that scripts make (Zor.CullingObject.New(position, radius, key)), owned by its
// script value. One pair of script functions, shared by every object, hears the objects becoming
// visible and invisible, with the object's key as the only argument. An object that goes away
// while registered leaves the manager. Main thread only.
#include "script/LuaHandle.h"
#include "world/CullingRegistration.h"
#include "world/ICulling.h"

namespace Zor {

class CullingObject final : public ICulling {
public:
    CullingObject(const engine::Vector3& pos, float radius, int key);
    ~CullingObject() override;
    CullingObject(const CullingObject&) = delete;
    CullingObject& operator=(const CullingObject&) = delete;

    int GetCullingIndex() const override { return _cullingIndex; }
    void SetCullingIndex(int cullingIndex) override { _cullingIndex = cullingIndex; }
    engine::Vector3 GetPosition() const override { return _position; }
    float GetRadius() const override { return _radius; }
    void OnVisible(const engine::CullingGroupEvent& e) override;
    void OnInvisible(const engine::CullingGroupEvent& e) override;
    void OnDistanceChanged(const engine::CullingGroupEvent& e) override;

    void StartCulling();
    void StopCulling();

    static script::LuaFunctionPtr onVisibleCallback;
    static script::LuaFunctionPtr onInvisibleCallback;

private:
    engine::Vector3 _position;
    float _radius;
    int _cullingIndex = -1;
    int _key;
    CullingRegistration _registration;
};

} // namespace Zor
