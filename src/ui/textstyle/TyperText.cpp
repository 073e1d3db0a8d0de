#include "ui/textstyle/TyperText.h"

#include "engine/core/SerializedFields.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/UIVertex.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "engine/ui/text/RichTextParser.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/Utf8.h"

#include <algorithm>
#include <regex>

namespace Zor {

namespace {

constexpr char32_t kPlaceholder = 0xFFFC;

bool IsWhitespace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r';
}

const std::vector<std::regex>& IgnoreRegexes() {
    static const std::vector<std::regex> regexes = [] {
        std::vector<std::regex> out;
        for (std::string_view p : TyperText::kIgnorePatterns) {
            out.emplace_back(std::string(p));
        }
        return out;
    }();
    return regexes;
}

// The characters of `source` that the text generator gives a quad, in order.
std::u32string VisibleCharacters(const std::string& source, bool richText) {
    std::string stripped = source;
    const auto& regexes = IgnoreRegexes();
    for (std::size_t i = 0; i < regexes.size(); ++i) {
        const bool colorTag = i < 2;
        if (colorTag && !richText) {
            continue; // shown as literal text
        }
        stripped = std::regex_replace(stripped, regexes[i], "");
    }
    const engine::RichTextParse parse =
        engine::RichTextParser::Parse(engine::utf8::Decode(stripped), richText);
    std::u32string out;
    std::size_t quad = 0;
    auto emitQuadsBefore = [&](std::size_t index) {
        for (; quad < parse.quads.size() && parse.quads[quad].sourceIndex < index; ++quad) {
            out.push_back(kPlaceholder);
        }
    };
    for (const engine::RichTextRun& run : parse.runs) {
        emitQuadsBefore(run.sourceStart);
        for (char32_t c : run.text) {
            if (!IsWhitespace(c)) {
                out.push_back(c);
            }
        }
    }
    emitQuadsBefore(static_cast<std::size_t>(-1));
    return out;
}

} // namespace

void TyperText::DeclareFields(engine::SerializedFields::Declarer<TyperText>& f) {
    f.Field("_timeSpace", &TyperText::_timeSpace);
}

engine::Text* TyperText::uiText() {
    if (!_uiText) {
        _uiText = GetComponent<engine::Text>();
    }
    return _uiText.get();
}

void TyperText::MarkDirty() {
    if (engine::Graphic* g = graphic()) {
        g->SetVerticesDirty();
    }
}

void TyperText::SetText(const std::string& value) {
    engine::Text* t = uiText();
    if (t) {
        t->SetText(value);
    }
    const std::u32string visible = VisibleCharacters(value, t ? t->supportRichText() : true);
    _text = engine::utf8::Encode(visible);
    _length = static_cast<int>(visible.size());
    _renderLen = 0;
    _curTime = 0;
    MarkDirty();
}

void TyperText::SetRenderLen(int value) {
    _renderLen = std::clamp(value, 0, _length);
    MarkDirty();
}

bool TyperText::IsTyperTextFinish() const {
    return _renderLen >= _length;
}

void TyperText::Update() {
    if (_renderLen >= _length) {
        return;
    }
    _curTime += engine::Time::deltaTime();
    if (_curTime >= _timeSpace) {
        _curTime -= _timeSpace;
        ++_renderLen;
        MarkDirty();
    }
}

void TyperText::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled() || _length == 0) {
        return;
    }
    const int n = _length;
    const int quads = vh.currentIndexCount() / 6;
    if (quads == 0) {
        return;
    }
    const int blocks = quads / n;
    const int perQuad = vh.currentVertCount() / quads;
    engine::UIVertex v;
    for (int b = 0; b < blocks; ++b) {
        const int from = (_renderLen + b * n) * perQuad;
        const int to = (b + 1) * n * perQuad;
        for (int i = from; i < to; ++i) {
            vh.PopulateUIVertex(v, i);
            v.color = engine::Color32(0, 0, 0, 0);
            vh.SetUIVertex(v, i);
        }
    }
}

} // namespace Zor
