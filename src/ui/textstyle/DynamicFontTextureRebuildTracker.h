#pragma once
// After a dynamic font's glyph texture is rebuilt, asks the UI toolkit to rebuild every text that
// uses that font (Text::RebuildForFont), once per font in the late update of the frame.
//
// The first tracker created is the instance; a tracker created while a live one exists destroys
// its whole scene object at creation (keep it on an object of its own). On its first frame it
// subscribes to the font-texture-rebuilt notice and takes the toolkit's routine. A notice for a
// font validates that font's node (appended on first notice, in order of first notice); a node
// whose font is gone is not validated and logs "You need a actual font to validate!". Late in
// every frame each pending node whose font still exists is handed to the routine and cleared.
// Nodes are never removed. Without the routine notices are recorded and nothing else happens.
#include "engine/core/Component.h"
#include "engine/render/Font.h"

#include <functional>
#include <vector>

namespace Zor {

class DynamicFontTextureRebuildTracker final : public engine::Behaviour {
    ZOR_OBJECT(DynamicFontTextureRebuildTracker, engine::Behaviour, "Zor.DynamicFontTextureRebuildTracker")
public:
    class FontUpdateNode {
    public:
        explicit FontUpdateNode(engine::Font* font) : m_FontRebuilt(font) { Validate(); }
        engine::Font* font() const { return m_FontRebuilt.get(); }
        bool NeedUpdate() const { return m_FontTextureRebuilt && font(); }
        void Validate();
        void Invalidate() { m_FontTextureRebuilt = false; }

    private:
        bool m_FontTextureRebuilt = false;
        engine::Ref<engine::Font> m_FontRebuilt;
    };

    // The routine that rebuilds every text of one font; empty when the toolkit lacks it.
    std::function<void(engine::Font*)> m_RebuildForFont;

    static DynamicFontTextureRebuildTracker* Instance();
    const std::vector<FontUpdateNode>& fontUpdateList() const { return m_FontUpdateList; }
    // The notice for one font.
    void OnFontTextureRebuilt(engine::Font* font);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Forgets the instance (the UI module's shutdown).
    static void ResetInstance();

private:
    std::vector<FontUpdateNode> m_FontUpdateList;
    int _listenerId = 0;
};

} // namespace Zor
