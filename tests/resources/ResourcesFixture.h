#pragma once
// A fresh engine, platform folders, config.ini and loaders per test, with helpers that write real
// bundle files (packaged and persistent) and the manifest bundle "Resource".
#include "core/util/Utility.h"
#include "engine/assets/AssetBundle.h"
#include "resources/AssetBundleLoadManager.h"
#include "resources/AssetLoadManager.h"
#include "resources/ResourceComponents.h"
#include "resources/ResourceFileDownloadManager.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace restest {

struct ManifestBundle {
    std::string name;
    std::vector<std::string> dependencies;
    std::string hash = "00000000000000000000000000000001";
};

struct ResourcesTest : enginetest::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        Zor::Utility::ResetForTests();
        ResetLoaders();
        Zor::RegisterResourceComponents();
    }
    void TearDown() override {
        ResetLoaders();
        EngineTest::TearDown();
        Zor::Utility::ResetForTests();
    }
    static void ResetLoaders() {
        Zor::AssetLoadManager::ResetInstance();
        Zor::AssetBundleLoadManager::ResetInstance();
        Zor::ResourceFileDownloadManager::ResetInstance();
    }

    std::filesystem::path persistent() const { return Zor::Utility::GetRuntimePersistentDataPath(); }
    std::filesystem::path packaged() const { return engine::Application::streamingAssetsPath(); }

    // Writes "Resource" into the persistent folder (where the loader reads it).
    void WriteManifest(const std::vector<ManifestBundle>& bundles) {
        nlohmann::json data{{"bundles", nlohmann::json::array()}};
        for (const auto& b : bundles) {
            data["bundles"].push_back({{"name", b.name}, {"dependencies", b.dependencies}, {"hash", b.hash}});
        }
        enginetest::BundleBuilder resource("Resource");
        resource.Json("AssetBundleManifest", "manifest", data);
        resource.WriteTo(persistent() / "Resource");
    }
    // A packaged bundle with one text asset "Info" saying `text` (and whatever `more` adds).
    void WriteBundle(const std::string& name, const std::string& text = "packaged",
                     const std::function<void(enginetest::BundleBuilder&)>& more = {},
                     bool persistentCopy = false) {
        enginetest::BundleBuilder b(name);
        b.Text("Info", text);
        if (more) {
            more(b);
        }
        b.WriteTo((persistentCopy ? persistent() : packaged()) / name);
    }

    // Runs frames until `done` holds (bounded).
    bool Pump(const std::function<bool()>& done, int frames = 300) {
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            engine->Step(0.016f);
        }
        return done();
    }
    Zor::AssetBundleLoadManager& bundles() { return Zor::AssetBundleLoadManager::Instance(); }
    Zor::AssetLoadManager& assets() { return Zor::AssetLoadManager::Instance(); }
    bool WaitBundle(const std::shared_ptr<Zor::AssetBundleLoadTask>& t) {
        return Pump([&] { return bundles().IsLoadTaskDone(t); });
    }
    bool WaitAsset(const std::shared_ptr<Zor::AssetLoadTask>& t) {
        return Pump([&] { return assets().IsLoadTaskDone(t); });
    }
};

} // namespace restest
