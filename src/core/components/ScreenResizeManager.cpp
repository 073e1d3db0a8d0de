#include "core/components/ScreenResizeManager.h"

#include "engine/core/Application.h"

namespace Zor {

ScreenResizeManager*& ScreenResizeManager::ms_Instance() {
    static ScreenResizeManager* instance = nullptr;
    return instance;
}

ScreenResizeManager* ScreenResizeManager::Instance() {
    return ms_Instance();
}

void ScreenResizeManager::Awake() {
    ms_Instance() = this;
    width = engine::Screen::width();
    height = engine::Screen::height();
}

void ScreenResizeManager::Update() {
    int w = engine::Screen::width();
    int h = engine::Screen::height();
    if (w == width && h == height)
        return;
    width = w;
    height = h;
    if (resizeDelegate)
        resizeDelegate();
}

void ScreenResizeManager::OnDestroy() {
    if (ms_Instance() == this)
        ms_Instance() = nullptr;
}

} // namespace Zor
