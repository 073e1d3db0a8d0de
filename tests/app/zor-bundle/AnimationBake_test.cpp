// Animations baked by zor-bundle from their readable description: the baked data, the example
// game's coin played frame by frame from its built bundle, and the descriptions and data refused.
#include "AnimationBake.h"
#include "BundleTool.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/ui/CanvasGroup.h"
#include "fx/FxComponents.h"
#include "fx/animation/FastAnimation.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <sstream>

using nlohmann::json;

namespace {

namespace fs = std::filesystem;

struct AnimationBakeTest : enginetest::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        Zor::RegisterFxComponents();
    }
    // A root with the animation and a child "Face" with a canvas group, plus the tracks.
    static json Tree(json tracks) {
        return json{
            {"name", "Coin"},
            {"id", 1},
            {"components", {{{"type", "FastAnimation.FastAnimation"}, {"bake", {{"tracks", tracks}}}}}},
            {"children", {{{"name", "Face"}, {"components", {{{"type", "CanvasGroup"}}}}}}}};
    }
    static std::string Refusal(json tree) {
        try {
            zorbundle::BakeAnimations(tree, "asset \"Coin\"");
        } catch (const zorbundle::BuildError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(AnimationBakeTest, BakesReadableTracksIntoCurvesAndGroups) {
    json tree = Tree(json::parse(R"([
        {"object": "Face", "setter": "Transform", "property": "m_LocalPosition", "kind": "Vector3",
         "loop": 0.5, "curves": {"y": [[0, 0], [1, 2], [2, 0]]}},
        {"object": "Face", "setter": "Default", "component": "CanvasGroup", "property": "alpha",
         "kind": "Float", "tangents": "smooth", "curves": {"value": [[0, 0], [1, 2], [2, 0]]}},
        {"setter": "SceneObject", "property": "m_IsActive", "kind": "Boolean", "alwaysUpdate": true,
         "curves": {"value": {"keys": [[0, 1], [1, 0, 0, "inf"]]}}}])"));
    ASSERT_TRUE(zorbundle::BakeAnimations(tree, "asset \"Coin\""));
    const json& component = tree["components"][0];
    EXPECT_FALSE(component.contains("bake"));
    const json& fields = component["fields"];
    EXPECT_EQ(fields["shared"], false);
    // Linear tangents are the slopes of the segments on each side; smooth ones the slope across
    // the key (flat at the ends); given tangents stay.
    EXPECT_EQ(fields["curvePool"], json::parse(R"([
        [[0.0, 0.0, 0.0, 2.0], [1.0, 2.0, 2.0, -2.0], [2.0, 0.0, -2.0, 0.0]],
        [[0.0, 0.0, 0.0, 0.0], [1.0, 2.0, 0.0, 0.0], [2.0, 0.0, 0.0, 0.0]],
        [[0.0, 1.0, 0.0, -1.0], [1.0, 0.0, 0.0, "inf"]]])"));
    // The face's canvas group got an id, and the face a transform entry with one.
    const json& face = tree["children"][0];
    const json& faceComponents = face["components"];
    ASSERT_EQ(faceComponents.size(), 2u);
    EXPECT_EQ(faceComponents[1]["type"], "Transform");
    const json& groups = fields["transformGroups"];
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]["transform"]["ref"], faceComponents[1]["id"]);
    EXPECT_EQ(groups[0]["alwaysUpdate"], false);
    ASSERT_EQ(groups[0]["targetGroups"].size(), 2u) << "the face's transform and its canvas group";
    const json& position = groups[0]["targetGroups"][0]["bindingGroups"][0];
    EXPECT_EQ(position["setterType"], 4);
    EXPECT_EQ(position["bindings"][0], json::parse(R"({"bindingKey": "Transform/m_LocalPosition",
        "propertyPaths": ["m_LocalPosition"], "curveIndexes": [-1, 0, -1], "animLength": 2.0,
        "cycleOffset": 0.5, "validLength": 2.0, "curvesMask": 2, "propertyType": 9})"));
    const json& alpha = groups[0]["targetGroups"][1];
    EXPECT_EQ(alpha["targetObject"]["ref"], faceComponents[0]["id"]);
    EXPECT_EQ(alpha["bindingGroups"][0]["bindings"][0]["bindingKey"], "CanvasGroup/alpha");
    EXPECT_EQ(groups[1]["alwaysUpdate"], true);
    EXPECT_EQ(groups[1]["targetGroups"][0]["targetObject"]["ref"], 1) << "the animation's own object";
    EXPECT_EQ(groups[1]["targetGroups"][0]["bindingGroups"][0]["bindings"][0]["curveIndexes"], json({2}));

    // Baked data is checked, and baking it again changes nothing.
    const json again = tree;
    EXPECT_FALSE(zorbundle::BakeAnimations(tree, "asset \"Coin\""));
    EXPECT_EQ(tree, again);
}

TEST_F(AnimationBakeTest, TheExampleCoinSpinsFadesAndHides) {
    std::ostringstream log;
    const fs::path out = folder.path() / "bundles";
    zorbundle::Build(std::string(ZOR_EXAMPLE_ART) + "/bundles.json", out.string(), log);
    ASSERT_NE(engine::AssetBundle::LoadFromFile((out / "atlas/demo.ab").string()), nullptr);
    engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile((out / "prefabs/coin.ab").string());
    ASSERT_NE(bundle, nullptr);
    auto* coinTemplate = bundle->LoadAsset<engine::ObjectTemplate>("Coin");
    ASSERT_NE(coinTemplate, nullptr);
    engine::GameObject* coin = engine::Instantiate(coinTemplate);
    ASSERT_NE(coin->GetComponent<FastAnimation::FastAnimation>(), nullptr);
    engine::Transform* face = coin->transform()->Find("Face");
    ASSERT_NE(face, nullptr);
    auto* group = face->gameObject()->GetComponent<engine::CanvasGroup>();
    engine->Step(0.125f); // the first frame evaluates at 0 again
    struct Moment {
        float time;
        float turn; // degrees
        float alpha;
        bool shown;
    };
    const Moment moments[] = {{0.125f, 45, 1, true},   {0.25f, 90, 1, true},        {1.5f, 180, 1, true},
                              {2.5f, 180, 0.5f, true}, {2.875f, 315, 0.125f, true}, {3.125f, 45, 0, false}};
    float now = 0;
    for (const auto& m : moments) {
        SCOPED_TRACE(m.time);
        while (now < m.time) {
            engine->Step(0.125f);
            now += 0.125f;
        }
        EXPECT_NEAR(engine::Quaternion::Angle(face->localRotation(), engine::Quaternion::Euler(0, m.turn, 0)),
                    0, 0.05f);
        EXPECT_NEAR(group->alpha, m.alpha, 1e-5f);
        EXPECT_EQ(face->gameObject()->activeSelf(), m.shown);
    }
}

TEST_F(AnimationBakeTest, RefusesDescriptionsAndDataItCannotPlay) {
    const json position{{"object", "Face"},
                        {"setter", "Transform"},
                        {"property", "m_LocalPosition"},
                        {"kind", "Vector3"},
                        {"curves", {{"x", {{0, 0}, {1, 1}}}}}};
    auto track = [&](const char* key, json value) {
        json t = position;
        t[key] = std::move(value);
        return Tree({t});
    };
    auto material = [&] {
        json t = position;
        t["setter"] = "Material";
        t["component"] = "MeshRenderer";
        return Tree({t});
    };
    auto baked = [&](const std::function<void(json & fields)>& change) {
        json tree = Tree({position});
        zorbundle::BakeAnimations(tree, "asset \"Coin\"");
        change(tree["components"][0]["fields"]);
        return tree;
    };
    const struct {
        const char* what;
        json tree;
        const char* message;
    } cases[] = {
        {"no such object", track("object", "Face/Rim"), "no object \"Face/Rim\""},
        {"unknown setter", track("setter", "Mesh"), "\"setter\" is one of"},
        {"missing component", track("setter", "Default"), "names its \"component\""},
        {"absent component", material(), "no component \"MeshRenderer\""},
        {"unknown kind", track("kind", "Rect"), "\"kind\" is one of"},
        {"no property", track("property", ""), "needs a \"property\""},
        {"unknown channel", track("curves", {{"w", {{0, 0}}}}), "Vector3 has no channel \"w\""},
        {"falling times", track("curves", {{"x", {{1, 0}, {0, 1}}}}), "key times must rise"},
        {"bad key", track("curves", {{"x", {{0}}}}), "a key is [time, value]"},
        {"bad tangents", track("tangents", "wobbly"), "tangents are"},
        {"loop past the end", track("loop", 5), "\"loop\" is true, false or a time before the end (1)"},
        {"a curve the pool lacks", baked([](json& f) {
             f["transformGroups"][0]["targetGroups"][0]["bindingGroups"][0]["bindings"][0]["curveIndexes"] = {
                 3};
         }),
         "names a curve the pool lacks"},
        {"setter out of range", baked([](json& f) {
             f["transformGroups"][0]["targetGroups"][0]["bindingGroups"][0]["setterType"] = 7;
         }),
         "setterType 7 is not 0 to 5"},
        {"dangling reference", baked([](json& f) {
             f["transformGroups"][0]["transform"] = {{"ref", 99}};
         }),
         "a group's transform is not a reference to an object of the tree"},
        {"malformed", baked([](json& f) { f["transformGroups"] = {7}; }), "malformed data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = Refusal(c.tree);
        EXPECT_NE(message.find("asset \"Coin\": FastAnimation: "), std::string::npos) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

} // namespace
