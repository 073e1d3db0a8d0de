#pragma once
// One loaded or loading bundle, shared by every holder (refCount). Done when it has its bundle or
// its error text.
#include "engine/assets/AssetBundle.h"
#include "engine/core/Object.h"
#include "engine/web/WebRequest.h"
#include "resources/ResourceFileInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zor {

class AssetBundleLoadTask {
public:
    std::string abName;
    int refCount = 1;
    // The direct dependencies' tasks in manifest order (an entry is null when that dependency is
    // not listed or would close a cycle); empty when the bundle has none.
    std::vector<std::shared_ptr<AssetBundleLoadTask>> depends;
    std::shared_ptr<engine::WebRequest> loadRequest;
    engine::Ref<engine::AssetBundle> assetBundle;
    std::optional<std::string> errorStr;
    std::shared_ptr<ResourceFileInfo> fileInfo;

    bool isDone() const { return assetBundle || errorStr.has_value(); }
};

} // namespace Zor
