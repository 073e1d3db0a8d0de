#pragma once
// A scene loading in the background (SceneManager::LoadSceneAsync). It advances once per frame,
// in the frame's EarlyUpdate phase: progress 0 when made, 0.5 in the next frame, and in the frame
// after that the scene takes the place of the loaded ones (progress 1, done). An operation for a
// scene that does not exist, or no longer exists when its turn comes, is done and failed.
#include "engine/core/Routine.h"

#include <string>

namespace engine {

class SceneLoadOperation : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    bool isDone() const override { return done_; }
    float progress() const override { return progress_; }
    bool failed() const { return failed_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.0f;
    int steps_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

} // namespace engine
