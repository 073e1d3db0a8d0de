#include "engine/render/Shader.h"

#include "engine/core/ObjectStore.h"

#include <array>
#include <deque>
#include <map>
#include <mutex>

namespace engine {

namespace {

constexpr std::array<std::string_view, 11> kBuiltIn{
    "Hidden/ImageEffect/PostProcessEffect",
    "Zor/UI/Default",
    "Zor/UI/RichText",
    "Zor/UI/UIGray",
    "Zor/UI/UIBounce",
    "Zor/UI/ImageDissolve",
    "Hidden/UI/UIImageTransition",
    "Zor/UI/UIModel",
    "Actor/ActorDynamicShadow",
    "UI/Default",
    "Sprites/Default",
};

struct Record {
    int passCount = 1;
    int renderQueue = Shader::kGeometryQueue;
    bool builtIn = false;
    Ref<Shader> shader;
};

Record BuiltInRecord(std::string_view name) {
    Record r;
    r.builtIn = true;
    if (name == "Hidden/ImageEffect/PostProcessEffect") {
        r.passCount = 7; // prefilter, down, up, copy, combine, radial blur, separable blur
    } else if (name != "Actor/ActorDynamicShadow") {
        r.renderQueue = Shader::kTransparentQueue;
    }
    return r;
}

struct Registry {
    std::map<std::string, Record, std::less<>> records;
    PropertyMap globals;
    Registry() { Reset(); }
    void Reset() {
        records.clear();
        for (auto name : kBuiltIn) {
            records.emplace(std::string(name), BuiltInRecord(name));
        }
        globals.Clear();
    }
};

Registry& R() {
    static Registry r;
    return r;
}

// Property names are interned for the whole process and may be asked for from any thread.
struct Interning {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> ids;
    std::deque<std::string> names; // by id; a deque keeps the strings in place
};

Interning& I() {
    static Interning i;
    return i;
}

} // namespace

Shader::Shader(std::string name, int passCount, int renderQueue)
    : passCount_(passCount), renderQueue_(renderQueue) {
    SetName(std::move(name));
}

Shader* Shader::Find(std::string_view name) {
    auto& records = R().records;
    auto it = records.find(name);
    if (it == records.end()) {
        return nullptr;
    }
    Record& r = it->second;
    if (Shader* s = r.shader.get()) {
        return s;
    }
    if (!r.builtIn) {
        // A registered shader that was destroyed (engine shut-down) is no longer registered.
        records.erase(it);
        return nullptr;
    }
    Shader* s = ObjectStore::Create<Shader>(std::string(name), r.passCount, r.renderQueue);
    r.shader = s;
    return s;
}

Shader* Shader::Register(std::string_view name, int passCount, int renderQueue) {
    Record r;
    r.passCount = passCount;
    r.renderQueue = renderQueue;
    Shader* s = ObjectStore::Create<Shader>(std::string(name), passCount, renderQueue);
    r.shader = s;
    R().records.insert_or_assign(std::string(name), std::move(r));
    return s;
}

void Shader::Unregister(std::string_view name) {
    auto& records = R().records;
    if (auto it = records.find(name); it != records.end()) {
        records.erase(it);
    }
}

void Shader::ResetRegistry() {
    R().Reset();
}

std::span<const std::string_view> Shader::BuiltInNames() {
    return kBuiltIn;
}

int Shader::PropertyToID(std::string_view name) {
    auto& in = I();
    std::lock_guard lock(in.mutex);
    if (auto it = in.ids.find(name); it != in.ids.end()) {
        return it->second;
    }
    const int id = static_cast<int>(in.names.size());
    in.names.emplace_back(name);
    in.ids.emplace(std::string(name), id);
    return id;
}

std::string_view Shader::IDToPropertyName(int id) {
    auto& in = I();
    std::lock_guard lock(in.mutex);
    if (id < 0 || static_cast<std::size_t>(id) >= in.names.size()) {
        return {};
    }
    return in.names[static_cast<std::size_t>(id)];
}

void Shader::SetGlobalFloat(int id, float value) {
    R().globals.SetFloat(id, value);
}
float Shader::GetGlobalFloat(int id) {
    return R().globals.GetFloat(id);
}
void Shader::SetGlobalInt(int id, int value) {
    R().globals.SetInt(id, value);
}
int Shader::GetGlobalInt(int id) {
    return R().globals.GetInt(id);
}
void Shader::SetGlobalVector(int id, const Vector4& value) {
    R().globals.SetVector(id, value);
}
Vector4 Shader::GetGlobalVector(int id) {
    return R().globals.GetVector(id);
}
void Shader::SetGlobalColor(int id, const Color& value) {
    R().globals.SetColor(id, value);
}
Color Shader::GetGlobalColor(int id) {
    return R().globals.GetColor(id);
}
void Shader::SetGlobalTexture(int id, Texture* value) {
    R().globals.SetTexture(id, value);
}
Texture* Shader::GetGlobalTexture(int id) {
    return R().globals.GetTexture(id);
}
const PropertyMap& Shader::Globals() {
    return R().globals;
}

} // namespace engine
