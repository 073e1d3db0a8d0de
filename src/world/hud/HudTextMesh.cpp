#include "world/hud/HudTextMesh.h"

#include "core/util/Utility.h"
#include "engine/render/Utf8Codec.h"

#include <algorithm>

namespace Zor {

namespace {

const std::string kSpace = " ";

// The glyph at `size`, else at size - 1, else at size + 1, else all zero.
engine::CharacterInfo GlyphOf(const engine::Font& font, char32_t ch, int size) {
    engine::CharacterInfo info;
    for (int at : {size, size - 1, size + 1}) {
        if (font.GetCharacterInfo(ch, info, at)) {
            return info;
        }
    }
    return engine::CharacterInfo{};
}

} // namespace

const std::string& HudTextMesh::text() const {
    return _text.empty() ? kSpace : _text;
}

void HudTextMesh::SetText(const std::string& text) {
    if (text != _text) {
        _text = text;
        _graphicsDirty = true;
    }
}

void HudTextMesh::SetFont(engine::Font* font) {
    if (font != _font.get()) {
        _font = font;
        _graphicsDirty = true;
        UseFontMaterial();
    }
}

void HudTextMesh::SetFontSize(int size) {
    if (size != _fontSize) {
        _fontSize = size;
        _graphicsDirty = true;
    }
}

void HudTextMesh::SetCharacterSpace(int space) {
    if (space != _characterSpace) {
        _characterSpace = space;
        _graphicsDirty = true;
    }
}

void HudTextMesh::SetShowOutline(bool show) {
    if (show != _showOutline) {
        _showOutline = show;
        _graphicsDirty = true;
    }
}

void HudTextMesh::SetOutlineColor(const engine::Color& color) {
    if (color != _outlineColor) {
        _outlineColor = color;
        _graphicsDirty = true;
    }
}

void HudTextMesh::SetOutlineDistance(float distance) {
    if (distance != _outlineDistance) {
        _outlineDistance = distance;
        _graphicsDirty = true;
    }
}

void HudTextMesh::UseFontMaterial() {
    if (engine::Font* font = _font.get()) {
        UseMaterial(font->material());
    }
}

void HudTextMesh::Start() {
    UseFontMaterial();
    engine::Ref<HudTextMesh> self(this);
    _rebuiltListener = engine::Font::AddTextureRebuiltListener([self](engine::Font* font) {
        if (self && !self->_generating && font == self->_font.get()) {
            self->DoGenerateMesh();
        }
    });
}

namespace {
ScreenResizeManager::OnScreenResizeDelegate ResizeHandler(HudTextMesh* self) {
    return ScreenResizeManager::OnScreenResizeDelegate::Bind<&HudTextMesh::OnScreenResize>(self);
}
} // namespace

void HudTextMesh::OnEnable() {
    HudMeshBase::OnEnable();
    if (ScreenResizeManager* manager = ScreenResizeManager::Instance(); manager && !_resizeSubscription) {
        manager->resizeDelegate = manager->resizeDelegate + ResizeHandler(this);
        _resizeSubscription = manager;
    }
}

void HudTextMesh::OnDisable() {
    if (ScreenResizeManager* manager = _resizeSubscription.get()) {
        manager->resizeDelegate = manager->resizeDelegate - ResizeHandler(this);
    }
    _resizeSubscription = nullptr;
    HudMeshBase::OnDisable();
}

void HudTextMesh::OnDestroy() {
    if (_rebuiltListener != 0) {
        engine::Font::RemoveTextureRebuiltListener(_rebuiltListener);
        _rebuiltListener = 0;
    }
    HudMeshBase::OnDestroy();
}

void HudTextMesh::OnScreenResize() {
    DoGenerateMesh();
}

void HudTextMesh::AddQuad(const engine::CharacterInfo& g, float x, float s, float dx, float dy,
                          const engine::Color& color) {
    const int q = static_cast<int>(_verts.size());
    const float left = static_cast<float>(g.minX) * s + x + dx;
    const float right = static_cast<float>(g.maxX) * s + x + dx;
    const float top = (static_cast<float>(g.maxY) + dy) * s;
    const float bottom = (static_cast<float>(g.minY) + dy) * s;
    _verts.push_back({left, top, 0.0f});
    _verts.push_back({right, top, 0.0f});
    _verts.push_back({right, bottom, 0.0f});
    _verts.push_back({left, bottom, 0.0f});
    _uvs.push_back(g.uvTopLeft);
    _uvs.push_back(g.uvTopRight);
    _uvs.push_back(g.uvBottomRight);
    _uvs.push_back(g.uvBottomLeft);
    _colors.insert(_colors.end(), 4, color);
    _indices.insert(_indices.end(), {q, q + 1, q + 2, q, q + 2, q + 3});
}

void HudTextMesh::DoGenerateMesh() {
    engine::Font* font = _font.get();
    if (!font) {
        return;
    }
    _generating = true;
    const std::string& line = text();
    int realSize = 0;
    if (font->dynamic()) {
        realSize = std::max(1, static_cast<int>(static_cast<float>(_fontSize) * Utility::GetUIFontScale()));
    } else {
        realSize = std::max(1, font->fontSize());
    }
    const float s = std::max(1.0f, static_cast<float>(_fontSize) / static_cast<float>(realSize));
    if (font->dynamic()) {
        font->RequestCharactersInTexture(std::string_view(line), realSize);
    }

    ClearLists();
    _bounds = engine::Bounds({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    const float d = _outlineDistance;
    const float e = d * 0.707f;
    const float offsets[8][2] = {{d, 0}, {0, d}, {-d, 0}, {0, -d}, {e, e}, {e, -e}, {-e, e}, {-e, -e}};
    float x = 0.0f;
    for (std::size_t i = 0; i < line.size();) {
        char32_t ch = 0;
        i += engine::utf8::DecodeAt(line, i, ch);
        const engine::CharacterInfo glyph = GlyphOf(*font, ch, realSize);
        if (_showOutline) {
            for (const auto& o : offsets) {
                AddQuad(glyph, x, s, o[0], o[1], _outlineColor);
            }
        }
        const std::size_t first = _verts.size();
        AddQuad(glyph, x, s, 0.0f, 0.0f, _color);
        for (std::size_t v = first; v < _verts.size(); ++v) {
            _bounds.Encapsulate(_verts[v]);
        }
        x += s * static_cast<float>(glyph.advance) + static_cast<float>(_characterSpace);
    }
    const engine::Vector3 size = _bounds.size();
    const engine::Vector3 shift{size.x * _pivot.x, size.y * (_pivot.y - 0.5f) + _bounds.center.y, 0.0f};
    for (engine::Vector3& v : _verts) {
        v = v - shift;
    }
    ApplyMesh();
    UseFontMaterial();
    _generating = false;
}

} // namespace Zor
