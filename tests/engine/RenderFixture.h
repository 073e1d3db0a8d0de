#pragma once
// An engine test with the render model's process-wide tables back at their defaults.
#include "engine/render/LayerMask.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"
#include "support/EngineFixture.h"

namespace enginetest {

struct RenderTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        ResetTables();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetTables();
    }
    static void ResetTables() {
        engine::Shader::ResetRegistry();
        engine::LayerMask::ResetLayerNames();
        engine::SortingLayer::ResetLayers();
        engine::RenderTexture::ResetTemporaryStats();
    }
};

} // namespace enginetest
