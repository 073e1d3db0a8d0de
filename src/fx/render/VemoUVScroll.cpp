#include "fx/render/VemoUVScroll.h"

#include "engine/core/Time.h"
#include "engine/render/Shader.h"

#include <cmath>

namespace Zor {

namespace {
// Into [0, 1).
float Wrap(float v) {
    v -= std::floor(v);
    return v < 1.0f ? v : 0.0f;
}
} // namespace

void VemoUVScroll::Start() {
    _block.Clear();
    _renderer = GetComponent<engine::Renderer>();
    if (!_renderer) {
        return;
    }
    _texNameIdList.clear();
    if (_scrollMainTex) {
        _texNameIdList.push_back(engine::Shader::PropertyToID("_MainTex_ST"));
    }
    for (const std::string& name : _extendTexList) {
        _texNameIdList.push_back(engine::Shader::PropertyToID(name));
    }
}

void VemoUVScroll::Update() {
    engine::Renderer* renderer = _renderer.get();
    if (!renderer) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    _offset.z = Wrap(_offset.z + _uvSpeed.x * dt);
    _offset.w = Wrap(_offset.w + _uvSpeed.y * dt);
    renderer->GetPropertyBlock(_block);
    for (int id : _texNameIdList) {
        _block.SetVector(id, _offset);
    }
    renderer->SetPropertyBlock(_block);
}

void VemoUVScroll::DeclareFields(engine::SerializedFields::Declarer<VemoUVScroll>& f) {
    f.Field("_scrollMainTex", &VemoUVScroll::_scrollMainTex)
        .Field("_uvSpeed", &VemoUVScroll::_uvSpeed)
        .Field("_extendTexList", &VemoUVScroll::_extendTexList)
        .Field("_offset", &VemoUVScroll::_offset);
}

} // namespace Zor
