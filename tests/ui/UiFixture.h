#pragma once
// An engine with the UI layer registered, and pointer events to hand to a widget directly.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "support/EngineFixture.h"
#include "ui/UiComponents.h"
#include "ui/UiProfiler.h"

#include <gtest/gtest.h>

namespace uiwidgets {

struct UiTest : enginetest::EngineTest {
    engine::LogCapture log;

    void SetUp() override {
        EngineTest::SetUp();
        Zor::RegisterUiComponents();
        Zor::UiProfiler::Reset();
    }

    // A new object with a rect transform.
    static engine::GameObject* MakeObject(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        return go;
    }

    static engine::PointerEventData
    Pointer(engine::PointerEventData::InputButton button = engine::PointerEventData::InputButton::Left) {
        engine::PointerEventData e(nullptr);
        e.button = button;
        return e;
    }
};

} // namespace uiwidgets
