#pragma once
// A fresh engine and platform folders per test, with the shared config.ini dropped.
#include "core/config/AppConst.h"
#include "core/util/Utility.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/SystemInfo.h"
#include "support/EngineLayers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace platformtest {

struct PlatformTest : ::testing::Test {
    std::filesystem::path root;
    std::unique_ptr<engine::Engine> engine;

    void SetUp() override {
        std::random_device rd;
        root = std::filesystem::temp_directory_path() /
               ("zor-platform-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root);
        engine::Log::SetEcho(false);
        engine::Platform::Reset(root.string());
        engine::PlayerPrefs::Reload();
        engine::SystemInfo::Reset();
        Zor::Utility::ResetForTests();
        Zor::AppConst::Reset();
        enginetest::RegisterEngineLayers();
        engine = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        engine.reset();
        engine::PlayerPrefs::Reload();
        engine::SystemInfo::Reset();
        Zor::Utility::ResetForTests();
        engine::Platform::Reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Writes config.ini where the host reads it.
    void WriteConfig(const std::string& text) {
        const std::string path = Zor::Utility::GetAppConfigPath();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
        Zor::Utility::ResetForTests();
    }

    void Frame() { engine->Step(0.02f); }
    // `n` frames: 0.02 s of engine time each, however slowly the machine runs them.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    // Steps frames (with a short real pause each) until `done`, for at most `seconds`. The bound
    // only ends a test that would hang: it is far above what a loaded machine needs.
    bool StepUntil(const std::function<bool()>& done, double seconds = 60.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void StepFor(double seconds) {
        StepUntil([] { return false; }, seconds);
    }
};

} // namespace platformtest
