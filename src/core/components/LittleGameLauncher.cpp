#include "core/components/LittleGameLauncher.h"

#include "core/util/Utility.h"
#include "engine/core/GameObject.h"

namespace LittleGame {

std::vector<std::string> LittleGameLauncher::SplitParams(std::string_view params) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t bar = params.find('|');
        pieces.emplace_back(params.substr(0, bar));
        if (bar == std::string_view::npos)
            return pieces;
        params.remove_prefix(bar + 1);
    }
}

void LittleGameLauncher::GameOpen(OnGameOverCallback loadCallback, const std::string& gameParams) {
    if (_onGameOverCallback != loadCallback)
        Zor::Utility::DestoryDelegate(_onGameOverCallback.Erased());
    _onGameOverCallback = std::move(loadCallback);
    isRunning = true;
    gameObject()->SetActive(true);
    gameObject()->SendMessage(kInitMessage, engine::MessageValue(SplitParams(gameParams)));
}

void LittleGameLauncher::OnGameOver(const std::string& result) {
    gameObject()->SetActive(false);
    isRunning = false;
    gameResult = result;
    // A copy: the callback may open the game again, or destroy it.
    const OnGameOverCallback callback = _onGameOverCallback;
    if (callback)
        callback(result);
}

void LittleGameLauncher::OnDestroy() {
    Zor::Utility::DestoryDelegate(_onGameOverCallback.Erased());
    _onGameOverCallback = nullptr;
}

} // namespace LittleGame
