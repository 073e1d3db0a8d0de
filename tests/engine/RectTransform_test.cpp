// UI rectangles: sizes from anchors and the parent's rectangle, the size-change notice to the
// object's behaviours and down the tree, and taking the plain Transform's place.
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Listener : public Behaviour {
    ZOR_OBJECT(Listener, Behaviour, "Test.RectListener")
public:
    int heard = 0;
    Vector2 sizeHeard;
    void OnRectTransformDimensionsChange() override {
        ++heard;
        sizeHeard = Cast<RectTransform>(transform())->size();
    }
};

struct RectTransformTest : enginetest::EngineTest {
    RectTransform* Make(const char* name, RectTransform* parent = nullptr) {
        auto* go = GameObject::Create(name);
        auto* rect = go->AddComponent<RectTransform>();
        if (parent) {
            rect->SetParent(parent, false);
        }
        return rect;
    }
};

TEST_F(RectTransformTest, SizeFollowsAnchorsAndTheParentsRectangle) {
    RectTransform* parent = Make("parent");
    parent->SetSizeDelta({200, 100});
    struct Case {
        Vector2 anchorMin, anchorMax, sizeDelta, pivot, size;
        Rect rect;
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {30, 40}, {0.5f, 0.5f}, {30, 40}, {-15, -20, 30, 40}},
        {{0, 0}, {1, 1}, {-20, -10}, {0, 0}, {180, 90}, {0, 0, 180, 90}},
        {{0, 0}, {0.5f, 1}, {0, 0}, {0, 1}, {100, 100}, {0, -100, 100, 100}},
    };
    for (const auto& c : cases) {
        RectTransform* r = Make("child", parent);
        r->SetAnchorMin(c.anchorMin);
        r->SetAnchorMax(c.anchorMax);
        r->SetSizeDelta(c.sizeDelta);
        r->SetPivot(c.pivot);
        EXPECT_EQ(r->size(), c.size);
        EXPECT_EQ(r->rect(), c.rect);
    }
    EXPECT_EQ(Make("root")->size(), Vector2(100, 100)) << "no parent rectangle: sizeDelta";
}

TEST_F(RectTransformTest, BehavioursHearSizeChangesOnlyWhenTheSizeChanges) {
    RectTransform* parent = Make("parent");
    RectTransform* stretched = Make("stretched", parent);
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    stretched->SetSizeDelta({0, 0});
    RectTransform* fixed = Make("fixed", parent);
    auto* onParent = parent->gameObject()->AddComponent<Listener>();
    auto* onStretched = stretched->gameObject()->AddComponent<Listener>();
    auto* disabled = stretched->gameObject()->AddComponent<Listener>();
    disabled->SetEnabled(false);
    auto* onFixed = fixed->gameObject()->AddComponent<Listener>();

    parent->SetSizeDelta({300, 50});
    EXPECT_EQ(onParent->heard, 1);
    EXPECT_EQ(onStretched->heard, 1) << "a child stretched over its parent changes with it";
    EXPECT_EQ(onStretched->sizeHeard, Vector2(300, 50));
    EXPECT_EQ(disabled->heard, 0);
    EXPECT_EQ(onFixed->heard, 0) << "a fixed-size child keeps its size";

    parent->SetSizeDelta({300, 50});
    fixed->SetPivot({0, 0});
    EXPECT_EQ(onParent->heard, 1) << "the same size again, or a new pivot, is no change";

    RectTransform* other = Make("other");
    other->SetSizeDelta({10, 10});
    stretched->SetParent(other, false);
    EXPECT_EQ(onStretched->heard, 2) << "a new parent of another size";
    EXPECT_EQ(onStretched->sizeHeard, Vector2(10, 10));
}

TEST_F(RectTransformTest, ItTakesThePlainTransformsPlace) {
    auto* parent = GameObject::Create("parent");
    auto* go = GameObject::Create("ui");
    auto* kid = GameObject::Create("kid");
    auto* sibling = GameObject::Create("sibling");
    go->transform()->SetParent(parent->transform(), false);
    sibling->transform()->SetParent(parent->transform(), false);
    kid->transform()->SetParent(go->transform(), false);
    go->transform()->SetLocalPosition({1, 2, 3});
    go->transform()->SetLocalScale({2, 2, 2});
    Ref<Transform> old(go->transform());

    auto* rect = go->AddComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_FALSE(old) << "the plain transform is gone";
    EXPECT_EQ(go->transform(), rect);
    EXPECT_EQ(go->GetComponent<Transform>(), rect);
    EXPECT_EQ(go->components().size(), 1u);
    EXPECT_EQ(rect->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(rect->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(rect->parent(), parent->transform());
    EXPECT_EQ(rect->GetSiblingIndex(), 0);
    EXPECT_EQ(kid->transform()->parent(), rect);
    EXPECT_EQ(rect->GetChild(0), kid->transform());

    LogCapture log;
    EXPECT_EQ(go->AddComponent<RectTransform>(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "A scene object has exactly one Transform"));
    Object::DestroyImmediate(parent);
}

} // namespace
