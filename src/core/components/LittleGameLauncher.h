#pragma once
// The component on a mini game's root object: the host opens the game through it and learns its
// result from it.
//
//   1. GameOpen(callback, params): stores the callback, splits params on every '|' into strings
//      (empty pieces kept: "a||b" gives three, "" gives one empty string), marks itself running,
//      activates its object and sends "LittleGameInit" with the strings to the components of its
//      own object; a component of the game takes it (ReceiveMessage with a string list).
//   2. The game ends with OnGameOver(result): the object is deactivated, isRunning cleared,
//      gameResult stored, then the stored callback is called with the result.
//   3. When the launcher is destroyed, a stored callback that wraps a script function has that
//      function released, and the callback is cleared.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace LittleGame {

using OnGameOverCallback = Zor::Callbacks::LittleGame_OnGameOverCallback;

class LittleGameLauncher : public engine::Behaviour {
    ZOR_OBJECT(LittleGameLauncher, engine::Behaviour, "LittleGame.LittleGameLauncher")
public:
    static constexpr const char* kInitMessage = "LittleGameInit";

    bool isRunning = false;
    std::string gameResult;

    void GameOpen(OnGameOverCallback loadCallback, const std::string& gameParams);
    void OnGameOver(const std::string& result);
    void OnDestroy() override;

    // `params` split on every '|', empty pieces kept.
    static std::vector<std::string> SplitParams(std::string_view params);

private:
    OnGameOverCallback _onGameOverCallback;
};

} // namespace LittleGame
