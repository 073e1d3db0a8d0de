#include "ui/imagefx/UISpriteGray.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Shader.h"
#include "ui/UIRoot.h"
#include "ui/imagefx/UIIgnoreGray.h"
#include "ui/richtext/RichText.h"

#include <algorithm>

namespace Zor {

namespace {
constexpr double kCustomBelow = 0.99;
} // namespace

void UISpriteGray::DeclareFields(engine::SerializedFields::Declarer<UISpriteGray>& f) {
    f.Field("_isGray", &UISpriteGray::_isGray)
        .Field("_isApplyChildren", &UISpriteGray::_isApplyChildren)
        .Field("_isDirty", &UISpriteGray::_isDirty)
        .Field("_grayValue", &UISpriteGray::_grayValue)
        .Field("_useCustom", &UISpriteGray::_useCustom);
}

void UISpriteGray::Awake() {
    if (!UIRoot::Instance()) {
        engine::Log::Warning(
            "UISpriteGray on {}: no UI root yet, it grays with a material of its own until there is one",
            gameObject()->name());
        return;
    }
    customMaterial();
}

engine::Material* UISpriteGray::customMaterial() {
    if (!_customMaterial) {
        UIRoot* root = UIRoot::Instance();
        engine::Material* shared = root ? root->grayMaterial() : nullptr;
        _customMaterial = shared ? engine::ObjectStore::Create<engine::Material>(*shared)
                                 : engine::ObjectStore::Create<engine::Material>(
                                       engine::Shader::Find(UIRoot::kGrayShaderName));
        _customMaterial->SetFloat(kGrayValueProperty, _grayValue);
    }
    return _customMaterial.get();
}

engine::Material* UISpriteGray::GrayMaterial() {
    UIRoot* root = UIRoot::Instance();
    if (_useCustom || !root || !root->grayMaterial()) {
        return customMaterial();
    }
    return root->grayMaterial();
}

void UISpriteGray::SetIsGray(bool value) {
    if (value != _isGray) {
        _isGray = value;
        _isDirty = true;
    }
}

void UISpriteGray::SetGrayValue(float value) {
    _grayValue = value;
    if (_customMaterial) {
        _customMaterial->SetFloat(kGrayValueProperty, value);
    }
    _useCustom = static_cast<double>(value) < kCustomBelow;
}

void UISpriteGray::Update() {
    if (!_isDirty) {
        return;
    }
    if (_isApplyChildren) {
        if (m_AllGraps.empty()) {
            for (engine::Graphic* g : gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
                if (!g->GetComponent<UIIgnoreGray>()) {
                    m_AllGraps.emplace_back(g);
                }
            }
            if (m_AllGraps.empty()) {
                engine::Log::Warning("transform's children is not exist Graphics component!");
            }
        }
        for (const auto& g : m_AllGraps) {
            Apply(g.get());
        }
    } else {
        if (!m_SelfGrap) {
            m_SelfGrap = GetComponent<engine::Graphic>();
        }
        if (m_SelfGrap) {
            Apply(m_SelfGrap.get());
        } else {
            engine::Log::Warning("current transform is not exist Graphics component!");
        }
    }
    _isDirty = false;
}

UISpriteGray::RichTextTarget& UISpriteGray::RichTextEntry(engine::Graphic* graphic) {
    auto it = std::find_if(_richTextTargets.begin(), _richTextTargets.end(),
                           [graphic](const RichTextTarget& t) { return t.graphic.get() == graphic; });
    if (it != _richTextTargets.end()) {
        return *it;
    }
    return _richTextTargets.emplace_back(RichTextTarget{graphic, graphic->assignedMaterial()});
}

void UISpriteGray::ApplyRichText(engine::Graphic* graphic, RichText* rich) {
    RichTextTarget& entry = RichTextEntry(graphic);
    if (_isGray) {
        graphic->SetMaterial(rich->GetGrayMaterial(_grayValue));
    } else {
        graphic->SetMaterial(entry.material.get());
    }
}

void UISpriteGray::Apply(engine::Graphic* graphic) {
    if (!graphic) {
        return;
    }
    if (!engine::Application::isPlaying()) {
        if (_isGray && !_previewMaterial) {
            _previewMaterial =
                engine::ObjectStore::Create<engine::Material>(engine::Shader::Find(UIRoot::kGrayShaderName));
        }
        graphic->SetMaterial(_isGray ? _previewMaterial.get() : nullptr);
        return;
    }
    if (auto* rich = graphic->gameObject()->GetComponent<RichText>()) {
        ApplyRichText(graphic, rich);
        return;
    }
    if (!_isGray) {
        graphic->SetMaterial(nullptr);
    } else {
        graphic->SetMaterial(GrayMaterial());
    }
}

void UISpriteGray::OnDestroy() {
    m_SelfGrap = nullptr;
    m_AllGraps.clear();
    _richTextTargets.clear();
    for (engine::Ref<engine::Material>* owned : {&_customMaterial, &_previewMaterial}) {
        if (*owned) {
            engine::Object::DestroyImmediate(owned->get());
        }
        *owned = nullptr;
    }
}

} // namespace Zor
