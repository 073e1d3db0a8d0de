#include "ui/richtext/RichText.h"

#include "core/util/Utility.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Shader.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/layout/RectTransformUtility.h"
#include "ui/richtext/EmojiManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace Zor {

using engine::UIVertex;
using engine::Vector2;
using engine::Vector4;
using engine::VertexHelper;

const std::array<Vector2, 4> RichText::s_emojiUVs = {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0),
                                                     Vector2(0, 0)};

namespace {

const Vector4 kInvalidUV(-1, -1, 0, 0);

} // namespace

void RichText::Awake() {
    hlinkClickCallback = HlinkClickCallback::Bind<&RichText::DefaultHlinkClickCallback>(this);
    engine::Text* text = uiText();
    if (EmojiManager* registry = EmojiManager::Instance(); registry && text) {
        text->SetMaterial(registry->GetEmojiMaterial());
    }
    try {
        _markup.SetEmojiPattern(_emojiPattern);
        _markup.SetHrefPattern(_hrefPattern);
    } catch (const std::exception& e) {
        engine::Log::Error("RichText:Awake {0}", e.what());
        _emojiPattern = _markup.emojiPattern();
        _hrefPattern = _markup.hrefPattern();
    }
    _created = true;
    ProcessText();
}

void RichText::OnDestroy() {
    Utility::DestoryDelegate(hlinkClickCallback.Erased());
    hlinkClickCallback = {};
    if (_grayMaterial) {
        engine::Object::Destroy(_grayMaterial.get());
        _grayMaterial = nullptr;
    }
    BaseMeshEffect::OnDestroy();
}

engine::Text* RichText::uiText() {
    if (!_uiText) {
        _uiText = GetComponent<engine::Text>();
    }
    return _uiText.get();
}

void RichText::DefaultHlinkClickCallback(const std::string& cmd, const std::string& str) {
    engine::Log::Info("RichText:DefaultHlinkClickCallback:cmd = {0}, str = {1}", cmd, str);
}

void RichText::SetText(std::optional<std::string> value) {
    if (!value) {
        engine::Log::Warning("RichText:text is null, the empty text is used");
        value.emplace();
    }
    if (*value == _text) {
        return;
    }
    _text = std::move(*value);
    ProcessText();
}

void RichText::SetEmojiSizeMode(EmojiSizeMode mode) {
    _emojiSizeMode = mode;
    ProcessText();
}

void RichText::SetCustomEmojiHeight(int height) {
    _customEmojiHeight = height;
    ProcessText();
}

void RichText::SetEmojiOffset(const engine::Vector3& offset) {
    _emojiOffset = offset;
    ProcessText();
}

void RichText::SetUnderlineOffset(float offset) {
    _underlineOffset = offset;
    ProcessText();
}

void RichText::SetUnderlineWeight(float weight) {
    _underlineWeight = weight;
    ProcessText();
}

void RichText::SetEmojiPattern(const std::string& pattern) {
    _markup.SetEmojiPattern(pattern);
    _emojiPattern = pattern;
    ProcessText();
}

void RichText::SetHrefPattern(const std::string& pattern) {
    _markup.SetHrefPattern(pattern);
    _hrefPattern = pattern;
    ProcessText();
}

int RichText::EmojiHeight(const EmojiConfig& config) {
    switch (_emojiSizeMode) {
    case EmojiSizeMode::FontSize:
        return uiText() ? uiText()->fontSize() : 1;
    case EmojiSizeMode::SpriteSize:
        return config.heightInPixel;
    case EmojiSizeMode::CustomSize:
        return _customEmojiHeight;
    }
    return 1;
}

void RichText::ProcessText() {
    if (!_created) {
        return;
    }
    const EmojiManager* registry = EmojiManager::Instance();
    bool warned = false;
    const auto find = [&](std::string_view key) {
        if (registry) {
            return registry->FindEmojiConfig(key);
        }
        if (!warned) {
            warned = true;
            engine::Log::Warning("RichText:ProcessText no EmojiManager, emoji use the default config: {0}",
                                 _text);
        }
        return EmojiConfig{};
    };
    RichTextMarkup::Result result =
        _markup.Process(_text, find, [this](const EmojiConfig& c) { return EmojiHeight(c); });
    _emojiList = std::move(result.emoji);
    _hlinkList = std::move(result.links);
    _textOfQuads = std::move(result.textOfQuads);
    if (engine::Text* text = uiText()) {
        text->SetText(std::move(result.shownText));
        text->SetVerticesDirty();
    }
}

engine::Material* RichText::GetGrayMaterial(float grayValue) {
    if (!_grayMaterial) {
        const EmojiManager* registry = EmojiManager::Instance();
        if (registry && registry->GetEmojiMaterial()) {
            _grayMaterial = engine::ObjectStore::Create<engine::Material>(*registry->GetEmojiMaterial());
        } else {
            _grayMaterial =
                engine::ObjectStore::Create<engine::Material>(engine::Shader::Find("Zor/UI/RichText"));
        }
        _grayMaterial->SetName("EmojiMaterial (Gray)");
    }
    _grayMaterial->SetFloat("_GrayValue", grayValue);
    return _grayMaterial.get();
}

void RichText::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) {
        return;
    }
    PaintEmoji(vh);
    DrawLinks(vh);
}

void RichText::PaintEmoji(VertexHelper& vh) {
    for (const EmojiEntity& emoji : _emojiList) {
        const int first = emoji.quadIndex * 4;
        if (vh.currentVertCount() < first + 4) {
            break; // cut off with the rest of the text
        }
        const EmojiConfig& c = emoji.sprite;
        const Vector4 frame(-c.width, static_cast<float>(c.frames), 0, 0);
        for (int k = 0; k < 4; ++k) {
            UIVertex v;
            vh.PopulateUIVertex(v, first + k);
            v.uv0 = frame;
            v.uv1 = Vector4(c.x + s_emojiUVs[k].x * c.width, c.y + s_emojiUVs[k].y * c.height, 0, 0);
            v.color = engine::Color32(255, 255, 255, 255);
            v.position = v.position + _emojiOffset;
            vh.SetUIVertex(v, first + k);
        }
    }
}

void RichText::DrawLinks(VertexHelper& vh) {
    for (HlinkEntity& link : _hlinkList) {
        link.rectList.clear();
    }
    engine::Text* text = uiText();
    if (!text || !text->font() || _hlinkList.empty()) {
        return;
    }
    const int fontSize = text->fontSize();
    const int realSize =
        std::max(1, static_cast<int>(static_cast<float>(fontSize) * Utility::GetUIFontScale()));
    // The generator's pixels-to-local factor at that size.
    const float fontScale = static_cast<float>(fontSize) / static_cast<float>(realSize);
    const int quadCount = vh.currentVertCount() / 4;
    engine::Font* font = text->font();
    const auto baseline = [&](int quad) {
        UIVertex v;
        vh.PopulateUIVertex(v, quad * 4);
        engine::CharacterInfo info;
        const char32_t ch = quad < static_cast<int>(_textOfQuads.size())
                                ? _textOfQuads[static_cast<std::size_t>(quad)]
                                : U' ';
        const int top = font->GetCharacterInfo(ch, info, realSize, text->fontStyle()) ? info.maxY : 0;
        return v.position.y - fontScale * static_cast<float>(top);
    };
    const float wrapDistance = text->lineSpacing() * static_cast<float>(realSize);
    for (HlinkEntity& link : _hlinkList) {
        if (link.beginQuadIndex >= quadCount || link.beginQuadIndex >= link.endQuadIndex) {
            continue;
        }
        int first = link.beginQuadIndex;
        float lineBaseline = baseline(first);
        int last = first;
        for (int i = link.beginQuadIndex; i < quadCount && i < link.endQuadIndex; ++i) {
            if (std::fabs(lineBaseline - baseline(i)) > wrapDistance) {
                EmitSegment(vh, link, first, i - 1, fontScale, realSize);
                first = i;
                lineBaseline = baseline(i);
            }
            last = i;
        }
        EmitSegment(vh, link, first, last, fontScale, realSize);
    }
}

void RichText::EmitSegment(VertexHelper& vh, HlinkEntity& link, int b, int e, float fontScale, int realSize) {
    engine::Text* text = uiText();
    engine::Font* font = text->font();
    const auto glyph = [&](int quad, engine::CharacterInfo& info) {
        if (quad < 0 || quad >= static_cast<int>(_textOfQuads.size())) {
            return false;
        }
        return font->GetCharacterInfo(_textOfQuads[static_cast<std::size_t>(quad)], info, realSize,
                                      text->fontStyle());
    };
    engine::CharacterInfo begin, end;
    if (!glyph(b, begin) || !glyph(e, end)) {
        return;
    }
    const float s = fontScale;
    UIVertex a, z;
    vh.PopulateUIVertex(a, b * 4);
    vh.PopulateUIVertex(z, e * 4);
    const float xMin = a.position.x - s * static_cast<float>(begin.bearing());
    const float xMax =
        z.position.x - s * static_cast<float>(end.bearing()) + s * static_cast<float>(end.advance);
    const float yMin = a.position.y - s * static_cast<float>(begin.maxY);
    const float yMax = yMin + s * static_cast<float>(begin.glyphHeight());
    link.rectList.push_back(engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax));

    std::array<UIVertex, 4> quad;
    quad.fill(a);
    for (UIVertex& v : quad) {
        v.uv0 = kInvalidUV;
        v.uv1 = kInvalidUV;
    }
    const float top = yMin + _underlineOffset;
    const float bottom = top - _underlineWeight;
    quad[0].position = engine::Vector3(xMin, top, a.position.z);
    quad[1].position = engine::Vector3(xMax, top, a.position.z);
    quad[2].position = engine::Vector3(xMax, bottom, a.position.z);
    quad[3].position = engine::Vector3(xMin, bottom, a.position.z);
    vh.AddUIVertexQuad(quad);
}

void RichText::OnPointerDown(engine::PointerEventData&) {}

void RichText::OnPointerUp(engine::PointerEventData&) {}

void RichText::OnPointerClick(engine::PointerEventData& e) {
    engine::Text* text = uiText();
    if (!text) {
        return;
    }
    Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(text->rectTransform(), e.position,
                                                                          e.pressEventCamera(), local)) {
        return;
    }
    for (const HlinkEntity& link : _hlinkList) {
        for (const engine::Rect& r : link.rectList) {
            if (local.x >= r.xMin() && local.x < r.xMax() && local.y >= r.yMin() && local.y < r.yMax()) {
                if (hlinkClickCallback) {
                    // Copies: the callback may change the text and with it the links.
                    const std::string cmd = link.cmd, str = link.str;
                    hlinkClickCallback(cmd, str);
                    e.button = engine::PointerEventData::InputButton::Middle;
                }
                return;
            }
        }
    }
}

} // namespace Zor
