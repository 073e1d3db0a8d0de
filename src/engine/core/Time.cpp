#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {

struct Clock {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    float maximumDeltaTime = 1.0f / 3.0f;
    bool inFixed = false;
    float savedDelta = 0;
    std::int64_t frameCount = 0;
};

Clock& C() {
    static Clock c;
    return c;
}

} // namespace

float Time::deltaTime() {
    return C().deltaTime;
}
float Time::unscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(C().time);
}
float Time::unscaledTime() {
    return static_cast<float>(C().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(C().unscaledTime);
}
float Time::timeScale() {
    return C().timeScale;
}
void Time::SetTimeScale(float scale) {
    C().timeScale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return C().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    C().fixedDeltaTime = std::max(0.0001f, step);
}
float Time::fixedTime() {
    return static_cast<float>(C().fixedTime);
}
float Time::maximumDeltaTime() {
    return C().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    C().maximumDeltaTime = std::max(C().fixedDeltaTime, seconds);
}
bool Time::inFixedTimeStep() {
    return C().inFixed;
}
std::int64_t Time::frameCount() {
    return C().frameCount;
}

void Time::BeginFrame(float unscaledDt) {
    Clock& c = C();
    c.unscaledDeltaTime = std::max(0.0f, unscaledDt);
    c.deltaTime = c.unscaledDeltaTime * c.timeScale;
    c.unscaledTime += c.unscaledDeltaTime;
    c.time += c.deltaTime;
    ++c.frameCount;
}

void Time::BeginFixedStep() {
    Clock& c = C();
    c.inFixed = true;
    c.savedDelta = c.deltaTime;
    c.deltaTime = c.fixedDeltaTime;
    c.fixedTime += c.fixedDeltaTime;
}

void Time::EndFixedStep() {
    Clock& c = C();
    c.inFixed = false;
    c.deltaTime = c.savedDelta;
}

void Time::Reset() {
    float fixedStep = 0.02f;
    C() = Clock{};
    C().fixedDeltaTime = fixedStep;
}

} // namespace engine
