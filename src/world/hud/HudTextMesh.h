#pragma once
// A single HUD text line from a font, with an optional eight-way outline: each character is nine
// quads with the outline (eight in the outline colour, then the glyph) and one without. A dynamic
// font renders at the font size times the UI font scale and the quads are scaled back up (never
// down); a fixed-size font renders at its own size. The line is placed by the pivot from its
// measured bounds. It is rebuilt when its graphics are dirty, at once when its own font's texture
// was rebuilt, and at once on OnScreenResize, which the screen-resize manager calls while the
// element is enabled (when a manager exists at its enabling).
//
// It draws with its font's material, which always holds the font's current texture: the renderer
// gets it on the first frame, with a new font and at every rebuild (with depth testing on, the
// depth-test copy follows it).
#include "core/components/ScreenResizeManager.h"
#include "engine/render/Font.h"
#include "world/hud/HudMeshBase.h"

#include <string>

namespace Zor {

class HudTextMesh : public HudMeshBase {
    ZOR_OBJECT(HudTextMesh, HudMeshBase, "Zor.HudTextMesh")
public:
    // A single space when empty.
    const std::string& text() const;
    void SetText(const std::string& text);
    engine::Font* font() const { return _font.get(); }
    void SetFont(engine::Font* font);
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size);
    int characterSpace() const { return _characterSpace; }
    void SetCharacterSpace(int space);
    bool showOutline() const { return _showOutline; }
    void SetShowOutline(bool show);
    const engine::Color& outlineColor() const { return _outlineColor; }
    void SetOutlineColor(const engine::Color& color);
    float outlineDistance() const { return _outlineDistance; }
    void SetOutlineDistance(float distance);

    void DoGenerateMesh() override;
    void OnScreenResize();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::string _text;
    engine::Ref<engine::Font> _font;
    int _fontSize = 32;
    int _characterSpace = 0;
    bool _showOutline = true;
    engine::Color _outlineColor{0.3f, 0.3f, 0.3f, 1.0f};
    float _outlineDistance = 0.8f;

private:
    void AddQuad(const engine::CharacterInfo& glyph, float x, float s, float dx, float dy,
                 const engine::Color& color);

    void UseFontMaterial();

    engine::Ref<ScreenResizeManager> _resizeSubscription;
    int _rebuiltListener = 0;
    bool _generating = false; // a rebuild of the font's texture by our own request is ours already
};

} // namespace Zor
