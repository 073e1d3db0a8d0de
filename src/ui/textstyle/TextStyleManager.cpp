#include "ui/textstyle/TextStyleManager.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "resources/AssetLoadManager.h"
#include "ui/textstyle/TextStyleList.h"

namespace Zor {

namespace {

engine::Ref<TextStyleManager>& InstanceRef() {
    static engine::Ref<TextStyleManager> instance;
    return instance;
}

// Records hold no references, so nothing resolves.
class NoRefs final : public engine::SerializedRefs {
public:
    engine::Object* Resolve(const nlohmann::json&) override { return nullptr; }
    nlohmann::json Write(engine::Object*) override { return nullptr; }
};

// The stored form of the root's TextStyleList, or null when the root has none.
const nlohmann::json* FindStyleList(const nlohmann::json& root) {
    auto components = root.find("components");
    if (components == root.end() || !components->is_array()) {
        return nullptr;
    }
    const engine::TypeInfo& type = TextStyleList::StaticType();
    for (const nlohmann::json& c : *components) {
        if (!c.is_object()) {
            continue;
        }
        const std::string name = c.value("type", std::string());
        if (name == type.name || name == type.fullName) {
            return &c;
        }
    }
    return nullptr;
}

} // namespace

TextStyleManager::TextStyleManager() {
    engine::Ref<TextStyleManager>& instance = InstanceRef();
    TextStyleManager* current = instance.get();
    if (!current || current->destroyPending()) {
        instance = this;
    }
}

TextStyleManager::~TextStyleManager() = default;

TextStyleManager* TextStyleManager::Instance() {
    TextStyleManager* m = InstanceRef().get();
    return m && !m->destroyPending() ? m : nullptr;
}

void TextStyleManager::ResetInstance() {
    InstanceRef() = nullptr;
}

std::shared_ptr<TextStyleInfo> TextStyleManager::GetTextStyleInfo(int id) {
    TextStyleManager* m = Instance();
    if (!m) {
        engine::Log::Warning("TextStyleManager:No TextStyleManager, the default style is used for {0}", id);
        return std::make_shared<TextStyleInfo>();
    }
    auto it = m->_textStyleDic.find(id);
    return it != m->_textStyleDic.end() ? it->second : std::make_shared<TextStyleInfo>();
}

void TextStyleManager::LoadTextStyleInfos(const std::string& assetId) {
    _assetId = assetId;
    StartCoroutine(CoLoad(assetId));
}

engine::Routine TextStyleManager::CoLoad(std::string assetId) {
    AssetLoadManager& assets = AssetLoadManager::Instance();
    std::shared_ptr<AssetLoadTask> task = assets.LoadAsset<engine::ObjectTemplate>(assetId);
    _assetTasks.push_back(task);
    while (!assets.IsLoadTaskDone(task)) {
        co_await engine::NextFrame{};
    }
    const auto* styleTemplate = engine::Cast<engine::ObjectTemplate>(task->asset.get());
    if (!styleTemplate) {
        co_return;
    }
    AddTextStyleInfos(*styleTemplate);
}

bool TextStyleManager::AddTextStyleInfos(const engine::ObjectTemplate& styleTemplate) {
    const nlohmann::json* list = FindStyleList(styleTemplate.tree());
    if (!list) {
        engine::Log::Error("TextStyleManager:No TextStyleList on the style template {0}", _assetId);
        return false;
    }
    std::vector<TextStyleInfo> records;
    auto fields = list->find("fields");
    if (fields != list->end() && fields->is_object() && fields->contains("_textStyleList")) {
        try {
            NoRefs refs;
            records =
                engine::detail::FromJson<std::vector<TextStyleInfo>>(fields->at("_textStyleList"), refs);
        } catch (const std::exception& e) {
            engine::Log::Error("TextStyleManager:Bad TextStyleList on the style template {0}: {1}", _assetId,
                               e.what());
            return false;
        }
    }
    for (const TextStyleInfo& info : records) {
        _textStyleDic.try_emplace(info.id, std::make_shared<TextStyleInfo>(info));
    }
    return true;
}

} // namespace Zor
