#pragma once
// A fresh engine per test, plus a behaviour that records its lifecycle calls into one journal.
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/EngineLayers.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace enginetest {

struct Journal {
    std::vector<std::string> calls;
    void Add(const std::string& who, const std::string& what) { calls.push_back(who + "." + what); }
    // The calls of one kind, in order ("Update" -> {"a.Update", "b.Update"}).
    std::vector<std::string> Of(const std::string& what) const {
        std::vector<std::string> out;
        for (auto& c : calls) {
            if (c.size() > what.size() && c.compare(c.size() - what.size(), what.size(), what) == 0 &&
                c[c.size() - what.size() - 1] == '.') {
                out.push_back(c);
            }
        }
        return out;
    }
};

class Recorder : public engine::Behaviour {
    ZOR_OBJECT(Recorder, engine::Behaviour, "Test.Recorder")
public:
    Recorder(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    void Awake() override { journal_.Add(tag_, "Awake"); }
    void OnEnable() override { journal_.Add(tag_, "OnEnable"); }
    void Start() override { journal_.Add(tag_, "Start"); }
    void Update() override { journal_.Add(tag_, "Update"); }
    void LateUpdate() override { journal_.Add(tag_, "LateUpdate"); }
    void FixedUpdate() override { journal_.Add(tag_, "FixedUpdate"); }
    void OnDisable() override { journal_.Add(tag_, "OnDisable"); }
    void OnDestroy() override { journal_.Add(tag_, "OnDestroy"); }
    void OnApplicationFocus(bool f) override { journal_.Add(tag_, f ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { journal_.Add(tag_, "Quit"); }

private:
    Journal& journal_;
    std::string tag_;
};

struct EngineTest : ::testing::Test {
    TestFolder folder;
    std::unique_ptr<engine::Engine> engine;
    Journal journal;

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Platform::Reset(folder.str());
        enginetest::RegisterEngineLayers();
        engine = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        engine.reset();
        engine::Platform::Reset();
    }
    Recorder* Add(engine::GameObject* go, const std::string& tag) {
        return go->AddComponent<Recorder>(journal, tag);
    }
};

} // namespace enginetest
