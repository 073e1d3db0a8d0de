#include "engine/render/FragmentProgram.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureSampler.h"

#include <map>
#include <string>

namespace engine {

namespace {

Color Gray(const FragmentInput& in) {
    const Color c = FragmentPrograms::Default(in);
    // The shader's default is fully grey: the UI root's shared gray material never sets it.
    static const int grayValue = Shader::PropertyToID("_GrayValue");
    const float amount = !in.material                          ? 0.0f
                         : in.material->HasProperty(grayValue) ? in.material->GetFloat(grayValue)
                                                               : 1.0f;
    const float grey = c.grayscale();
    return {c.r + (grey - c.r) * amount, c.g + (grey - c.g) * amount, c.b + (grey - c.b) * amount, c.a};
}

struct Programs {
    std::map<std::string, FragmentProgram, std::less<>> byShader;
    FragmentProgram fallback = &FragmentPrograms::Default;

    Programs() { Reset(); }
    void Reset() {
        byShader.clear();
        for (const char* name : {"UI/Default", "Zor/UI/Default", "Sprites/Default"}) {
            byShader.emplace(name, &FragmentPrograms::Default);
        }
        byShader.emplace("Zor/UI/UIGray", &Gray);
    }
};

Programs& P() {
    static Programs p;
    return p;
}

} // namespace

void FragmentPrograms::Register(std::string_view shaderName, FragmentProgram program) {
    auto& map = P().byShader;
    auto it = map.find(shaderName);
    if (!program) {
        program = &FragmentPrograms::Default;
    }
    if (it == map.end()) {
        map.emplace(std::string(shaderName), std::move(program));
    } else {
        it->second = std::move(program);
    }
}

const FragmentProgram& FragmentPrograms::Find(std::string_view shaderName) {
    const auto& map = P().byShader;
    auto it = map.find(shaderName);
    return it == map.end() ? P().fallback : it->second;
}

Color FragmentPrograms::Default(const FragmentInput& in) {
    return SampleMain(in, Vector2{in.uv0.x, in.uv0.y}) * in.color;
}

Color FragmentPrograms::Sample(const Texture* texture, const Vector2& uv) {
    return TextureSampler(texture, TextureSampler::Addressing::TextureWrap, Color::white).Sample(uv);
}

Color FragmentPrograms::SampleMain(const FragmentInput& in, const Vector2& uv) {
    return in.mainSampler ? in.mainSampler->Sample(uv) : Sample(in.mainTexture, uv);
}

void FragmentPrograms::Reset() {
    P().Reset();
}

} // namespace engine
