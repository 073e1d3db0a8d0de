#pragma once
// The numbered text styles of the game, loaded from style templates.
//
// The first manager created is the instance (a destroyed one reads as absent, and the next one
// created takes its place). LoadTextStyleInfos(assetId) loads the asset as an object template in
// a routine resumed once per frame; once it is done, the records of the TextStyleList on the
// template's root (read from the template itself, no instance is made) are added in list order
// under their id unless the id is present already: the first record of an id wins, across loads
// too. A missing asset ends the load silently; a root without a TextStyleList ends it with an
// error. The manager keeps every loaded asset for its whole life.
#include "engine/core/Component.h"
#include "resources/AssetLoadTask.h"
#include "ui/textstyle/TextStyleInfo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ObjectTemplate;
}

namespace Zor {

class TextStyleManager final : public engine::Behaviour {
    ZOR_OBJECT(TextStyleManager, engine::Behaviour, "Zor.TextStyleManager")
public:
    TextStyleManager();
    ~TextStyleManager() override;

    // The live instance, or null.
    static TextStyleManager* Instance();
    // The record stored for the id; for any other id a new record with the defaults, made on
    // every call. Without a manager: the default record and a warning.
    static std::shared_ptr<TextStyleInfo> GetTextStyleInfo(int id);

    void LoadTextStyleInfos(const std::string& assetId);
    // The records read from a template's root; false (and an error logged) without a list.
    bool AddTextStyleInfos(const engine::ObjectTemplate& styleTemplate);

    const std::string& assetId() const { return _assetId; }
    const std::map<int, std::shared_ptr<TextStyleInfo>>& textStyleDic() const { return _textStyleDic; }

    // Forgets the instance (the UI module's shutdown).
    static void ResetInstance();

private:
    engine::Routine CoLoad(std::string assetId);

    std::string _assetId;
    std::map<int, std::shared_ptr<TextStyleInfo>> _textStyleDic;
    std::vector<std::shared_ptr<AssetLoadTask>> _assetTasks;
};

} // namespace Zor
