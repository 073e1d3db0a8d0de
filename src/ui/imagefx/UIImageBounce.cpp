#include "ui/imagefx/UIImageBounce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Shader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/RectTransformUtility.h"

namespace Zor {

int UIImageBounce::s_vertexParamsId = -1;
int UIImageBounce::s_cycleTimeId = -1;
int UIImageBounce::s_deltaTimeId = -1;

void UIImageBounce::DeclareFields(engine::SerializedFields::Declarer<UIImageBounce>& f) {
    f.Field("_isEnable", &UIImageBounce::_isEnable)
        .Field("_isApplyChildren", &UIImageBounce::_isApplyChildren)
        .Field("cycleTime", &UIImageBounce::cycleTime);
}

RingBuffer<engine::Ref<engine::Material>>& UIImageBounce::s_materialQueue() {
    static RingBuffer<engine::Ref<engine::Material>> queue(kPoolSlots);
    return queue;
}

void UIImageBounce::ResetPool() {
    auto& queue = s_materialQueue();
    while (!queue.Empty()) {
        queue.PopFront();
    }
}

std::mt19937& UIImageBounce::Random() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

void UIImageBounce::SeedRandom(unsigned seed) {
    Random().seed(seed);
}

void UIImageBounce::Awake() {
    if (s_vertexParamsId == -1) {
        s_vertexParamsId = engine::Shader::PropertyToID("_VertexParams");
        s_cycleTimeId = engine::Shader::PropertyToID("_CycleTime");
        s_deltaTimeId = engine::Shader::PropertyToID("_DeltaTime");
    }
    _parentCanvas = GetComponentInParent<engine::Canvas>();
}

void UIImageBounce::SetIsEnable(bool value) {
    if (value == _isEnable) {
        return;
    }
    _isEnable = value;
    if (value) {
        Enable();
    } else {
        Disable();
    }
}

void UIImageBounce::OnEnable() {
    if (_isEnable) {
        Enable();
    }
}

void UIImageBounce::OnDisable() {
    if (_isEnable) {
        Disable();
        _isEnable = false;
    }
}

void UIImageBounce::OnDestroy() {
    OnDisable();
    m_SelfImage = nullptr;
    m_AllImages.clear();
}

std::vector<engine::Image*> UIImageBounce::Targets() {
    std::vector<engine::Image*> out;
    if (_isApplyChildren) {
        if (m_AllImages.empty()) {
            for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) {
                m_AllImages.emplace_back(image);
            }
            if (m_AllImages.empty()) {
                engine::Log::Warning("transform's children is not exist Graphics component!");
            }
        }
        for (const auto& image : m_AllImages) {
            if (image) {
                out.push_back(image.get());
            }
        }
        return out;
    }
    if (!m_SelfImage) {
        m_SelfImage = GetComponent<engine::Image>();
    }
    if (m_SelfImage) {
        out.push_back(m_SelfImage.get());
    } else {
        engine::Log::Warning("current transform is not exist Graphics component!");
    }
    return out;
}

void UIImageBounce::Enable() {
    for (engine::Image* image : Targets()) {
        ApplyTo(image);
    }
}

void UIImageBounce::ApplyTo(engine::Image* image) {
    engine::Vector2 local{0, 0};
    if (_parentCanvas) {
        const engine::Camera* camera = _parentCanvas->worldCamera();
        const engine::Vector2 screen =
            engine::RectTransformUtility::WorldToScreenPoint(camera, image->transform()->position());
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            _parentCanvas->GetComponent<engine::RectTransform>(), screen, camera, local);
    }
    engine::Ref<engine::Material> material = s_materialQueue().PopFront();
    if (!material) {
        material = engine::ObjectStore::Create<engine::Material>(engine::Shader::Find(kShaderName));
    }
    material->SetVector(s_vertexParamsId, {local.x, local.y, 0, 0});
    material->SetFloat(s_cycleTimeId, cycleTime);
    std::uniform_real_distribution<float> phase(0.0f, cycleTime);
    material->SetFloat(s_deltaTimeId, phase(Random()));
    image->SetMaterial(material.get());
    _handedOut.push_back({image, material});
}

void UIImageBounce::Disable() {
    for (HandedOut& h : _handedOut) {
        if (!h.image || !h.material || h.image->assignedMaterial() != h.material.get()) {
            continue;
        }
        h.image->SetMaterial(nullptr);
        if (!s_materialQueue().PushBack(h.material)) {
            engine::Object::Destroy(h.material.get());
        }
    }
    _handedOut.clear();
}

} // namespace Zor
