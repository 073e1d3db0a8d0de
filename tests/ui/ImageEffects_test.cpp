// Image effects on a real engine stepped frame by frame: the gray component's material choice
// (shared, private copy, rich-text copy, ignored children, no UI root), the bounce pool (30 slots,
// foreign materials left alone), the dissolve's own material (clamps, shared materials untouched),
// the circular reveal, the three mesh effects, the sprite cross-fade and the external image's
// decode with its caps.
#include "UiFixture.h"
#include "engine/assets/BuiltinTextures.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "engine/ui/text/Text.h"
#include "engine/world/PolygonCollider2D.h"
#include "ui/UIRoot.h"
#include "ui/imagefx/ImageSloping.h"
#include "ui/imagefx/ImageTileSpace.h"
#include "ui/imagefx/NoneRectangleImage.h"
#include "ui/imagefx/SmoothImageSwitcher.h"
#include "ui/imagefx/TextureMask.h"
#include "ui/imagefx/UIExternImage.h"
#include "ui/imagefx/UIIgnoreGray.h"
#include "ui/imagefx/UIImageBounce.h"
#include "ui/imagefx/UIImageDissolve.h"
#include "ui/imagefx/UIImageTransition.h"
#include "ui/imagefx/UISpriteGray.h"
#include "ui/richtext/RichText.h"

#include <jpeglib.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

namespace uiwidgets {
namespace {

using engine::Material;

struct ImageEffectsTest : UiTest {
    Zor::UIRoot* root = nullptr;

    void MakeRoot() { root = engine::GameObject::Create("UIRoot")->AddComponent<Zor::UIRoot>(); }

    static engine::Image* ImageUnder(engine::GameObject* parent, const std::string& name) {
        auto* go = MakeObject(name);
        if (parent) {
            go->transform()->SetParent(parent->transform(), false);
        }
        return go->AddComponent<engine::Image>();
    }
    static Material* NewMaterial(const char* shader) {
        return engine::ObjectStore::Create<Material>(engine::Shader::Find(shader));
    }
};

// ---- UISpriteGray

TEST_F(ImageEffectsTest, GrayValuePicksTheSharedMaterialOrThePrivateCopy) {
    MakeRoot();
    struct Case {
        float grayValue;
        bool privateCopy;
    };
    for (const Case c : {Case{0.5f, true}, Case{0.99f, false}, Case{1.0f, false}, Case{0.25f, true}}) {
        SCOPED_TRACE(c.grayValue);
        engine::Image* image = ImageUnder(nullptr, "Icon");
        auto* gray = image->gameObject()->AddComponent<Zor::UISpriteGray>();
        gray->SetGrayValue(c.grayValue);
        gray->SetIsGray(true);
        EXPECT_EQ(image->assignedMaterial(), nullptr) << "nothing before the next step";
        engine->Step(0.1f);
        if (c.privateCopy) {
            ASSERT_NE(gray->customMaterial(), nullptr);
            EXPECT_EQ(image->assignedMaterial(), gray->customMaterial());
            EXPECT_NE(gray->customMaterial(), root->grayMaterial());
            EXPECT_FLOAT_EQ(gray->customMaterial()->GetFloat("_GrayValue"), c.grayValue);
        } else {
            EXPECT_EQ(image->assignedMaterial(), root->grayMaterial());
        }
        EXPECT_FALSE(root->grayMaterial()->HasProperty("_GrayValue")) << "the shared material is not written";
        gray->SetIsGray(false);
        engine->Step(0.1f);
        EXPECT_EQ(image->assignedMaterial(), nullptr) << "ungray: the default again";
    }
}

TEST_F(ImageEffectsTest, GrayBackToTheSharedMaterialAtTheNextApply) {
    MakeRoot();
    engine::Image* image = ImageUnder(nullptr, "Icon");
    auto* gray = image->gameObject()->AddComponent<Zor::UISpriteGray>();
    gray->SetGrayValue(0.5f);
    gray->SetIsGray(true);
    engine->Step(0.1f);
    EXPECT_EQ(image->assignedMaterial(), gray->customMaterial());
    gray->SetGrayValue(1.0f);
    gray->SetIsGray(false);
    engine->Step(0.1f);
    gray->SetIsGray(true);
    engine->Step(0.1f);
    EXPECT_EQ(image->assignedMaterial(), root->grayMaterial());
}

TEST_F(ImageEffectsTest, GraySameValueDoesNotApplyAgain) {
    MakeRoot();
    engine::Image* image = ImageUnder(nullptr, "Icon");
    auto* gray = image->gameObject()->AddComponent<Zor::UISpriteGray>();
    gray->SetIsGray(true);
    engine->Step(0.1f);
    Material* other = NewMaterial("Zor/UI/Default");
    image->SetMaterial(other);
    gray->SetIsGray(true);
    engine->Step(0.1f);
    EXPECT_EQ(image->assignedMaterial(), other);
}

TEST_F(ImageEffectsTest, GrayChildrenSkipsIgnoredOnesAndKeepsItsList) {
    MakeRoot();
    auto* panel = MakeObject("Panel");
    engine::Image* own = panel->AddComponent<engine::Image>();
    engine::Image* icon = ImageUnder(panel, "Icon");
    engine::Image* badge = ImageUnder(panel, "Badge");
    badge->gameObject()->AddComponent<Zor::UIIgnoreGray>();
    Material* badgeMaterial = NewMaterial("Zor/UI/Default");
    badge->SetMaterial(badgeMaterial);
    engine::Image* hidden = ImageUnder(panel, "Hidden");
    hidden->gameObject()->SetActive(false);

    auto* gray = panel->AddComponent<Zor::UISpriteGray>();
    gray->SetIsApplyChildren(true);
    gray->SetIsGray(true);
    engine->Step(0.1f);
    EXPECT_EQ(own->assignedMaterial(), root->grayMaterial());
    EXPECT_EQ(icon->assignedMaterial(), root->grayMaterial());
    EXPECT_EQ(hidden->assignedMaterial(), root->grayMaterial()) << "inactive ones too";
    EXPECT_EQ(badge->assignedMaterial(), badgeMaterial);

    engine::Image* late = ImageUnder(panel, "Late");
    gray->SetIsGray(false);
    engine->Step(0.1f);
    gray->SetIsGray(true);
    engine->Step(0.1f);
    EXPECT_EQ(late->assignedMaterial(), nullptr) << "the list filled once stays";
}

TEST_F(ImageEffectsTest, GrayRichTextUsesOneCopyAndGivesTheRichTextMaterialBack) {
    MakeRoot();
    auto* go = MakeObject("Line");
    auto* text = go->AddComponent<engine::Text>();
    auto* rich = go->AddComponent<Zor::RichText>();
    Material* shared = NewMaterial("Zor/UI/RichText");
    text->SetMaterial(shared);
    auto* gray = go->AddComponent<Zor::UISpriteGray>();
    gray->SetGrayValue(0.3f);

    std::set<Material*> copies;
    for (int round = 0; round < 3; ++round) {
        gray->SetIsGray(true);
        engine->Step(0.1f);
        Material* copy = text->assignedMaterial();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, shared);
        EXPECT_EQ(copy->shader(), shared->shader());
        EXPECT_FLOAT_EQ(copy->GetFloat("_GrayValue"), 0.3f);
        copies.insert(copy);
        gray->SetIsGray(false);
        engine->Step(0.1f);
        EXPECT_EQ(text->assignedMaterial(), shared) << "ungray: the rich-text material, not the default";
    }
    EXPECT_EQ(copies.size(), 1u) << "one copy per rich text";
    EXPECT_EQ(*copies.begin(), rich->GetGrayMaterial(0.3f)) << "the rich text's own gray copy";
    EXPECT_FALSE(shared->HasProperty("_GrayValue"));

    engine::Ref<Material> copy = *copies.begin();
    engine::Object::DestroyImmediate(gray);
    EXPECT_TRUE(copy) << "the copy is the rich text's";
    engine::Object::DestroyImmediate(rich);
    engine->Step(0.1f);
    EXPECT_FALSE(copy) << "and goes with it";
    EXPECT_TRUE(engine::Ref<Material>(shared));
}

TEST_F(ImageEffectsTest, GrayWithoutUiRootWarnsAndCopiesLater) {
    struct Case {
        bool rootBeforeFirstGray;
        float grayValue;
    };
    for (const Case c : {Case{false, 1.0f}, Case{true, 0.5f}}) {
        SCOPED_TRACE(c.rootBeforeFirstGray);
        log.Clear();
        engine::Image* image = ImageUnder(nullptr, "Icon");
        auto* gray = image->gameObject()->AddComponent<Zor::UISpriteGray>();
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no UI root yet"));
        if (c.rootBeforeFirstGray) {
            MakeRoot();
        }
        gray->SetGrayValue(c.grayValue);
        gray->SetIsGray(true);
        engine->Step(0.1f);
        Material* own = gray->customMaterial();
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(image->assignedMaterial(), own);
        EXPECT_EQ(own->shader()->name(), "Zor/UI/UIGray");
        EXPECT_FLOAT_EQ(own->GetFloat("_GrayValue"), c.grayValue);
        if (c.rootBeforeFirstGray) {
            EXPECT_NE(own, root->grayMaterial()) << "a copy of the root's";
        }
        engine::Object::DestroyImmediate(image->gameObject());
        if (root) {
            engine::Object::DestroyImmediate(root->gameObject());
            root = nullptr;
        }
    }
}

TEST_F(ImageEffectsTest, GrayWithoutGraphicWarns) {
    MakeRoot();
    struct Case {
        bool children;
        const char* warning;
    };
    for (const Case c : {Case{false, "current transform is not exist Graphics component!"},
                         Case{true, "transform's children is not exist Graphics component!"}}) {
        log.Clear();
        auto* gray = MakeObject("Empty")->AddComponent<Zor::UISpriteGray>();
        gray->SetIsApplyChildren(c.children);
        gray->SetIsGray(true);
        engine->Step(0.1f);
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning)) << c.warning;
    }
}

// ---- UIImageBounce

struct BounceTest : ImageEffectsTest {
    engine::GameObject* canvas = nullptr;
    void SetUp() override {
        ImageEffectsTest::SetUp();
        Zor::UIImageBounce::ResetPool();
        Zor::UIImageBounce::SeedRandom(7);
        canvas = MakeObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->GetComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
    }
    void TearDown() override {
        Zor::UIImageBounce::ResetPool();
        ImageEffectsTest::TearDown();
    }
    Zor::UIImageBounce* Bouncer(const std::string& name, const engine::Vector3& at = {}) {
        engine::Image* image = ImageUnder(canvas, name);
        image->transform()->SetLocalPosition(at);
        return image->gameObject()->AddComponent<Zor::UIImageBounce>();
    }
};

TEST_F(BounceTest, EnableWritesPlacePeriodAndPhase) {
    auto* bounce = Bouncer("Coin", {100, -50, 0});
    bounce->cycleTime = 3.0f;
    bounce->SetIsEnable(true);
    Material* m = bounce->GetComponent<engine::Image>()->assignedMaterial();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shader()->name(), "Zor/UI/UIBounce");
    const engine::Vector4 place = m->GetVector("_VertexParams");
    EXPECT_NEAR(place.x, 100, 1e-3);
    EXPECT_NEAR(place.y, -50, 1e-3);
    EXPECT_EQ(place.z, 0);
    EXPECT_FLOAT_EQ(m->GetFloat("_CycleTime"), 3.0f);
    EXPECT_GE(m->GetFloat("_DeltaTime"), 0.0f);
    EXPECT_LE(m->GetFloat("_DeltaTime"), 3.0f);
}

TEST_F(BounceTest, ThirtyDisabledFromAnEmptyPoolKeepTwentyNine) {
    std::vector<Zor::UIImageBounce*> all;
    std::set<Material*> handed;
    for (int i = 0; i < 30; ++i) {
        all.push_back(Bouncer("B" + std::to_string(i)));
        all.back()->SetIsEnable(true);
        handed.insert(all.back()->GetComponent<engine::Image>()->assignedMaterial());
    }
    EXPECT_EQ(handed.size(), 30u);
    log.Clear();
    for (auto* b : all) {
        b->SetIsEnable(false);
        EXPECT_EQ(b->GetComponent<engine::Image>()->assignedMaterial(), nullptr);
    }
    EXPECT_EQ(Zor::UIImageBounce::s_materialQueue().Size(), 29);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << "the ring refuses the thirtieth";

    all[0]->SetIsEnable(true);
    EXPECT_EQ(handed.count(all[0]->GetComponent<engine::Image>()->assignedMaterial()), 1u)
        << "taken from the pool";
    EXPECT_EQ(Zor::UIImageBounce::s_materialQueue().Size(), 28);
}

TEST_F(BounceTest, DisableLeavesForeignMaterialsAlone) {
    MakeRoot();
    auto* bounce = Bouncer("Coin");
    bounce->SetIsEnable(true);
    engine::Image* image = bounce->GetComponent<engine::Image>();
    image->SetMaterial(root->grayMaterial());
    bounce->SetIsEnable(false);
    EXPECT_EQ(image->assignedMaterial(), root->grayMaterial());
    EXPECT_EQ(Zor::UIImageBounce::s_materialQueue().Size(), 0) << "the shared gray material is not pooled";

    auto* plain = Bouncer("Plain");
    plain->SetIsEnable(true);
    plain->GetComponent<engine::Image>()->SetMaterial(nullptr);
    plain->SetIsEnable(false);
    EXPECT_EQ(Zor::UIImageBounce::s_materialQueue().Size(), 0) << "nor the default one";
}

TEST_F(BounceTest, DisablingTheComponentEndsTheBounceForGood) {
    auto* bounce = Bouncer("Coin");
    bounce->SetIsEnable(true);
    bounce->SetEnabled(false);
    EXPECT_FALSE(bounce->isEnable());
    EXPECT_EQ(bounce->GetComponent<engine::Image>()->assignedMaterial(), nullptr);
    EXPECT_EQ(Zor::UIImageBounce::s_materialQueue().Size(), 1);
    bounce->SetEnabled(true);
    EXPECT_EQ(bounce->GetComponent<engine::Image>()->assignedMaterial(), nullptr);
}

// ---- UIImageDissolve

TEST_F(ImageEffectsTest, DissolveClampsAndWritesItsOwnMaterial) {
    engine::Image* image = ImageUnder(nullptr, "Icon");
    auto* dissolve = image->gameObject()->AddComponent<Zor::UIImageDissolve>();
    Material* own = dissolve->dissolveMaterial();
    ASSERT_EQ(image->assignedMaterial(), own);
    EXPECT_EQ(own->shader()->name(), "Zor/UI/ImageDissolve");
    EXPECT_FLOAT_EQ(own->GetFloat("_DissolveIntensity"), 0.5f);
    EXPECT_FLOAT_EQ(own->GetFloat("_DissolveValue"), 2.0f);
    struct Case {
        float intensity, value, storedIntensity, storedValue;
    };
    for (const Case c :
         {Case{1.5f, -1.0f, 1.0f, 0.0f}, Case{0.25f, 1.5f, 0.25f, 1.5f}, Case{-2.0f, 9.0f, 0.0f, 2.0f}}) {
        dissolve->SetDissolveIntensity(c.intensity);
        dissolve->SetDissolveValue(c.value);
        EXPECT_FLOAT_EQ(dissolve->dissolveIntensity(), c.storedIntensity);
        EXPECT_FLOAT_EQ(dissolve->dissolveValue(), c.storedValue);
        EXPECT_FLOAT_EQ(own->GetFloat("_DissolveIntensity"), c.storedIntensity);
        EXPECT_FLOAT_EQ(own->GetFloat("_DissolveValue"), c.storedValue);
    }
    auto* tex = engine::ObjectStore::Create<engine::Texture2D>(4, 4);
    dissolve->SetDissolveTex(tex);
    EXPECT_EQ(own->GetTexture("_DissolveTex"), tex);
}

TEST_F(ImageEffectsTest, DissolveNeverTouchesAnotherMaterial) {
    MakeRoot();
    engine::Image* image = ImageUnder(nullptr, "Icon");
    auto* dissolve = image->gameObject()->AddComponent<Zor::UIImageDissolve>();
    engine::Ref<Material> own = dissolve->dissolveMaterial();
    Material* shared = root->grayMaterial();
    image->SetMaterial(shared);
    dissolve->SetDissolveValue(1.0f);
    EXPECT_FALSE(shared->HasProperty("_DissolveValue"));
    engine::Object::DestroyImmediate(dissolve);
    EXPECT_FALSE(own) << "its own material is destroyed";
    EXPECT_TRUE(engine::Ref<Material>(shared)) << "the shared one lives";
    EXPECT_EQ(image->assignedMaterial(), shared);
}

TEST_F(ImageEffectsTest, DissolveWithoutImageWarns) {
    auto* dissolve = MakeObject("Empty")->AddComponent<Zor::UIImageDissolve>();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "current transform is not exist Image component!"));
    dissolve->SetDissolveValue(1.0f);
    EXPECT_FLOAT_EQ(dissolve->dissolveValue(), 1.0f);
}

// ---- UIImageTransition

TEST_F(ImageEffectsTest, TransitionGrowsOnlyWithASprite) {
    auto* tex = engine::ObjectStore::Create<engine::Texture2D>(64, 64);
    auto* sprite = engine::Sprite::Create(tex, engine::Rect(0, 0, 32, 64));
    engine::Image* withSprite = ImageUnder(nullptr, "Lit");
    withSprite->SetSprite(sprite);
    withSprite->rectTransform()->SetPivot({0.25f, 0.75f});
    auto* reveal = withSprite->gameObject()->AddComponent<Zor::UIImageTransition>();
    engine::Image* bare = ImageUnder(nullptr, "Bare");
    auto* stalled = bare->gameObject()->AddComponent<Zor::UIImageTransition>();
    EXPECT_NE(reveal->transitionMaterial(), stalled->transitionMaterial()) << "each its own";

    Material* m = reveal->transitionMaterial();
    EXPECT_EQ(withSprite->assignedMaterial(), m);
    engine->Step(0.0f);
    EXPECT_FLOAT_EQ(m->GetFloat("_CenterX"), 0.25f);
    EXPECT_FLOAT_EQ(m->GetFloat("_CenterY"), 0.75f);
    const engine::Vector4 uv = m->GetVector("_UvRect");
    EXPECT_FLOAT_EQ(uv.z, 0.5f);
    EXPECT_FLOAT_EQ(uv.w, 1.0f);
    std::vector<float> radii;
    for (int i = 0; i < 4; ++i) {
        engine->Step(0.5f);
        radii.push_back(m->GetFloat("_Radius"));
    }
    EXPECT_NEAR(radii[1] - radii[0], 0.25f, 1e-5) << "speed 50: a quarter per half second";
    EXPECT_NEAR(radii[3] - radii[2], 0.25f, 1e-5);
    EXPECT_FLOAT_EQ(stalled->targetRadius(), 0.0f);
    EXPECT_FALSE(stalled->transitionMaterial()->HasProperty("_Radius"));

    for (int i = 0; i < 10; ++i) {
        engine->Step(0.5f);
    }
    EXPECT_LE(m->GetFloat("_Radius"), Zor::UIImageTransition::MAX_RADIUS);
    reveal->SetTransitionSpeed(100);
    EXPECT_FLOAT_EQ(reveal->targetRadius(), 0.0f);
}

// ---- mesh effects

// Three quads side by side, 10 wide and 100 high each, from x = 0.
void ThreeQuads(engine::VertexHelper& vh) {
    for (int q = 0; q < 3; ++q) {
        const float x = 10.0f * static_cast<float>(q);
        std::array<engine::UIVertex, 4> quad{};
        quad[0].position = {x, 0, 0};
        quad[1].position = {x, 100, 0};
        quad[2].position = {x + 10, 100, 0};
        quad[3].position = {x + 10, 0, 0};
        vh.AddUIVertexQuad(quad);
    }
}

std::vector<engine::Vector3> Positions(const engine::VertexHelper& vh) {
    std::vector<engine::Vector3> out;
    for (const auto& v : vh.vertices()) {
        out.push_back(v.position);
    }
    return out;
}

TEST_F(ImageEffectsTest, MeshEffectsMoveAndMarkTheQuads) {
    engine::Image* image = ImageUnder(nullptr, "Tiles");
    image->rectTransform()->SetPivot({0.5f, 0.5f});

    auto* space = image->gameObject()->AddComponent<Zor::ImageTileSpace>();
    EXPECT_EQ(image->type(), engine::Image::ImageType::Tiled);
    space->_space = 10;
    engine::VertexHelper vh;
    ThreeQuads(vh);
    space->ModifyMesh(vh);
    auto moved = Positions(vh);
    for (int q = 0; q < 3; ++q) {
        EXPECT_FLOAT_EQ(moved[static_cast<std::size_t>(q * 4)].x, 10.0f * q + (q - 1) * 10.0f)
            << "quad " << q;
    }
    space->_vertical = true;
    image->rectTransform()->SetPivot({0.5f, 0.0f});
    engine::VertexHelper vertical;
    ThreeQuads(vertical);
    space->ModifyMesh(vertical);
    EXPECT_FLOAT_EQ(vertical.vertices()[8].position.y, 20.0f) << "pivot y 0: all the gap above";
    EXPECT_FLOAT_EQ(vertical.vertices()[8].position.x, 20.0f);

    auto* slope = image->gameObject()->AddComponent<Zor::ImageSloping>();
    slope->SetEnabled(false);
    engine::VertexHelper sheared;
    ThreeQuads(sheared);
    slope->ModifyMesh(sheared);
    EXPECT_NEAR(sheared.vertices()[1].position.x, 8.7489f, 1e-3) << "5 degrees at y = 100, even disabled";
    EXPECT_FLOAT_EQ(sheared.vertices()[0].position.x, 0.0f);

    auto* mask = image->gameObject()->AddComponent<Zor::TextureMask>();
    engine::VertexHelper masked;
    ThreeQuads(masked);
    mask->ModifyMesh(masked);
    const std::array<engine::Vector4, 4> corners{engine::Vector4{0, 0, 0, 0}, engine::Vector4{0, 1, 0, 0},
                                                 engine::Vector4{1, 1, 0, 0}, engine::Vector4{1, 0, 0, 0}};
    for (std::size_t i = 0; i < masked.vertices().size(); ++i) {
        EXPECT_EQ(masked.vertices()[i].uv1, corners[i % 4]) << "vertex " << i;
    }
    mask->SetEnabled(false);
    engine::VertexHelper unmasked;
    ThreeQuads(unmasked);
    mask->ModifyMesh(unmasked);
    EXPECT_EQ(unmasked.vertices()[2].uv1, (engine::Vector4{0, 0, 0, 0})) << "only while enabled";
}

// ---- NoneRectangleImage

TEST_F(ImageEffectsTest, PolygonImageIsHitOnlyInsideItsPolygon) {
    auto* go = MakeObject("Arrow");
    go->transform()->SetPosition({100, 100, 0});
    auto* image = go->AddComponent<Zor::NoneRectangleImage>();
    EXPECT_FALSE(image->IsRaycastLocationValid({100, 100}, nullptr)) << "no polygon: no hit";
    auto* polygon = go->AddComponent<engine::PolygonCollider2D>();
    // A triangle pointing right, in the object's local units.
    polygon->points = {{-50, -50}, {50, 0}, {-50, 50}};
    struct Case {
        engine::Vector2 screen;
        bool hit;
    };
    for (const Case c : {Case{{100, 100}, true}, Case{{60, 60}, true}, Case{{140, 100}, true},
                         Case{{140, 140}, false}, Case{{160, 100}, false}, Case{{40, 100}, false}}) {
        EXPECT_EQ(image->IsRaycastLocationValid(c.screen, nullptr), c.hit)
            << c.screen.x << ", " << c.screen.y;
    }
    go->transform()->SetLocalScale({2, 2, 1});
    EXPECT_TRUE(image->IsRaycastLocationValid({190, 100}, nullptr)) << "the polygon follows the transform";
    polygon->SetEnabled(false);
    EXPECT_FALSE(image->IsRaycastLocationValid({100, 100}, nullptr));
}

TEST_F(ImageEffectsTest, TouchesOutsideThePolygonReachTheImageBelow) {
    engine::Screen::SetResolution(1280, 720);
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvas = MakeObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine->Step(0.0f); // the overlay canvas takes the screen's place
    auto place = [&](engine::GameObject* go) {
        go->transform()->SetParent(canvas->transform(), false);
        go->GetComponent<engine::RectTransform>()->SetSizeDelta({200, 200});
        go->transform()->SetPosition({300, 300, 0});
        return go;
    };
    place(MakeObject("Below"))->AddComponent<engine::Image>();
    auto* arrow = place(MakeObject("Arrow"));
    arrow->AddComponent<Zor::NoneRectangleImage>();
    arrow->AddComponent<engine::PolygonCollider2D>()->points = {{-100, -100}, {100, 0}, {-100, 100}};
    engine->Step(0.0f);
    struct Case {
        engine::Vector2 screen;
        const char* first;
    };
    for (const Case c : {Case{{300, 300}, "Arrow"}, Case{{380, 300}, "Arrow"}, Case{{380, 380}, "Below"},
                         Case{{250, 390}, "Below"}}) {
        engine::PointerEventData e(events);
        e.position = c.screen;
        std::vector<engine::RaycastResult> results;
        events->RaycastAll(e, results);
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(results.front().gameObject->name(), c.first) << c.screen.x << ", " << c.screen.y;
    }
}

// ---- SmoothImageSwitcher

TEST_F(ImageEffectsTest, SwitcherFadesTheNewSpriteIn) {
    auto* tex = engine::ObjectStore::Create<engine::Texture2D>(8, 8);
    auto* first = engine::Sprite::Create(tex, engine::Rect(0, 0, 8, 8));
    first->SetName("first");
    auto* second = engine::Sprite::Create(tex, engine::Rect(0, 0, 4, 4));
    second->SetName("second");
    auto* holder = MakeObject("Switcher");
    engine::Image* last = ImageUnder(holder, "Last");
    engine::Image* cur = ImageUnder(holder, "Cur");
    cur->SetSprite(first);
    auto* switcher = holder->AddComponent<Zor::SmoothImageSwitcher>();
    switcher->_spriteList = {first, second};
    switcher->_lastImage = last;
    switcher->_curImage = cur;
    switcher->_targetColor = engine::Color(1, 0.5f, 1, 1);
    engine->Step(0.0f);

    switcher->SetImageName("nothing");
    EXPECT_FALSE(switcher->fading());
    EXPECT_EQ(cur->sprite(), first);

    switcher->SetImageName("second");
    EXPECT_EQ(last->sprite(), first);
    EXPECT_EQ(cur->sprite(), second);
    EXPECT_FLOAT_EQ(cur->color().a, 0.0f) << "starts fully transparent";
    engine->Step(0.25f);
    EXPECT_FLOAT_EQ(cur->color().a, 0.25f);
    EXPECT_FLOAT_EQ(cur->color().g, 0.125f);
    engine->Step(0.5f);
    EXPECT_FLOAT_EQ(cur->color().a, 0.75f);
    engine->Step(0.5f);
    EXPECT_FALSE(switcher->fading());
    EXPECT_EQ(cur->color(), switcher->_targetColor);
    EXPECT_EQ(last->sprite(), nullptr);
    EXPECT_FALSE(last->gameObject()->activeSelf());
}

// ---- UIExternImage

// A JPEG of one colour (libjpeg).
std::vector<std::uint8_t> OneColourJpeg(int w, int h, engine::Color32 c) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &mem, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row;
    for (int x = 0; x < w; ++x) {
        row.insert(row.end(), {c.r, c.g, c.b});
    }
    for (int y = 0; y < h; ++y) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<std::uint8_t> out(mem, mem + size);
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
    return out;
}

TEST_F(ImageEffectsTest, ExternImageDecodesOrKeepsBlack) {
    namespace fs = std::filesystem;
    const fs::path dir = folder.path();
    auto write = [](const fs::path& p, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    std::vector<engine::Color32> pixels(6 * 4, engine::Color32{10, 200, 30, 255});
    write(dir / "good.png", engine::image::EncodePng(6, 4, pixels, true));
    write(dir / "good.jpg", OneColourJpeg(6, 4, {10, 200, 30, 255}));
    write(dir / "junk.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    // A PNG header that claims 100000 x 100000 pixels.
    std::vector<std::uint8_t> huge = engine::image::EncodePng(1, 1, pixels, true);
    const std::uint32_t side = 100000;
    for (int i = 0; i < 4; ++i) {
        huge[16 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(side >> (24 - 8 * i));
        huge[20 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(side >> (24 - 8 * i));
    }
    write(dir / "huge.png", huge);
    {
        std::ofstream big(dir / "big.png", std::ios::binary);
        big.write("\x89PNG", 4);
    }
    fs::resize_file(dir / "big.png", Zor::UIExternImage::kMaxFileBytes + 1);

    struct Case {
        const char* file;
        bool shown;
    };
    for (const Case c : {Case{"good.png", true}, Case{"good.jpg", true}, Case{"junk.png", false},
                         Case{"huge.png", false}, Case{"big.png", false}, Case{"missing.png", false}}) {
        SCOPED_TRACE(c.file);
        auto* go = MakeObject(c.file);
        auto* raw = go->AddComponent<engine::RawImage>();
        auto* extern_ = go->AddComponent<Zor::UIExternImage>();
        log.Clear();
        extern_->SetPath((dir / c.file).string());
        if (c.shown) {
            EXPECT_EQ(raw->texture(), extern_->texture());
            EXPECT_EQ(extern_->texture()->width(), 6);
            EXPECT_EQ(extern_->texture()->height(), 4);
            EXPECT_FALSE(extern_->texture()->isReadable());
        } else {
            EXPECT_EQ(raw->texture(), engine::BuiltinTextures::black());
            EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
        }
        engine::Ref<engine::Texture2D> tex = extern_->texture();
        engine::Object::DestroyImmediate(extern_);
        EXPECT_FALSE(tex) << "the texture goes with the component";
    }
}

} // namespace
} // namespace uiwidgets
