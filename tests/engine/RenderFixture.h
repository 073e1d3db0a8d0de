#pragma once
// An engine test with the render model's process-wide tables back at their defaults.
#include "support/EngineFixture.h"
#include "support/RenderTables.h"

namespace enginetest {

struct RenderTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        enginetest::ResetRenderTables();
    }
    void TearDown() override {
        EngineTest::TearDown();
        enginetest::ResetRenderTables();
    }
};

} // namespace enginetest
