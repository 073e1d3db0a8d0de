#include "ui/textstyle/DynamicFontTextureRebuildTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/text/Text.h"

#include <algorithm>

namespace Zor {

namespace {
engine::Ref<DynamicFontTextureRebuildTracker>& InstanceRef() {
    static engine::Ref<DynamicFontTextureRebuildTracker> m_Instance;
    return m_Instance;
}
} // namespace

void DynamicFontTextureRebuildTracker::FontUpdateNode::Validate() {
    if (!font()) {
        m_FontTextureRebuilt = false;
        engine::Log::Warning("You need a actual font to validate!");
        return;
    }
    m_FontTextureRebuilt = true;
}

DynamicFontTextureRebuildTracker* DynamicFontTextureRebuildTracker::Instance() {
    DynamicFontTextureRebuildTracker* t = InstanceRef().get();
    return t && !t->destroyPending() ? t : nullptr;
}

void DynamicFontTextureRebuildTracker::ResetInstance() {
    InstanceRef() = nullptr;
}

void DynamicFontTextureRebuildTracker::Awake() {
    DynamicFontTextureRebuildTracker* current = Instance();
    if (current && current != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    InstanceRef() = this;
}

void DynamicFontTextureRebuildTracker::Start() {
    _listenerId = engine::Font::AddTextureRebuiltListener(
        [self = engine::Ref<DynamicFontTextureRebuildTracker>(this)](engine::Font* font) {
            if (DynamicFontTextureRebuildTracker* t = self.get()) {
                t->OnFontTextureRebuilt(font);
            }
        });
    m_RebuildForFont = &engine::Text::RebuildForFont;
}

void DynamicFontTextureRebuildTracker::OnFontTextureRebuilt(engine::Font* font) {
    auto it = std::find_if(m_FontUpdateList.begin(), m_FontUpdateList.end(),
                           [font](const FontUpdateNode& n) { return n.font() == font; });
    if (it != m_FontUpdateList.end()) {
        it->Validate();
    } else {
        m_FontUpdateList.emplace_back(font);
    }
}

void DynamicFontTextureRebuildTracker::LateUpdate() {
    if (!m_RebuildForFont) {
        return;
    }
    for (FontUpdateNode& node : m_FontUpdateList) {
        if (node.NeedUpdate()) {
            m_RebuildForFont(node.font());
            node.Invalidate();
        }
    }
}

void DynamicFontTextureRebuildTracker::OnDestroy() {
    if (_listenerId != 0) {
        engine::Font::RemoveTextureRebuiltListener(_listenerId);
        _listenerId = 0;
    }
}

} // namespace Zor
