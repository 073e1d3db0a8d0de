// UI rectangles: the relations of anchors, pivot, size delta, anchored position and offsets, what
// follows a parent that is resized, re-pivoted or replaced, the edge and size setters layout groups
// and scripts use, and corners in local and world space.
#include "engine/math/Quaternion.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

using RectLayoutTest = uitest::UiTest;

struct Layout {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // Expected under a 200 x 100 parent whose pivot is its centre.
    Rect rect;
    Vector2 localPosition, offsetMin, offsetMax;
    // Expected local position after the parent grows to 400 x 300.
    Vector2 grownLocalPosition;
};

// Parent rect (-100, -50, 200, 100): R = P.position + P.size * (anchorMin + (anchorMax - anchorMin) * pivot).
const Layout kLayouts[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {30, 40},
     {10, 5},
     {-15, -20, 30, 40},
     {10, 5},
     {-5, -15},
     {25, 25},
     {10, 5}},
    {"stretched",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-20, -10},
     {0, 0},
     {-90, -45, 180, 90},
     {0, 0},
     {10, 5},
     {-10, -5},
     {0, 0}},
    {"left half, pivot top left",
     {0, 0},
     {0.5f, 1},
     {0, 1},
     {0, 0},
     {5, -5},
     {0, -100, 100, 100},
     {-95, 45},
     {5, -5},
     {5, -5},
     {-195, 145}},
    {"top right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {50, 20},
     {-10, -10},
     {-50, -20, 50, 20},
     {90, 40},
     {-60, -30},
     {-10, -10},
     {190, 140}},
    {"stretched across, pivot bottom",
     {0, 0.5f},
     {1, 0.5f},
     {0.5f, 0},
     {-40, 30},
     {0, 10},
     {-80, 0, 160, 30},
     {0, 10},
     {20, 10},
     {-20, 40},
     {0, 10}},
};

RectTransform* Apply(const Layout& l, RectTransform* parent) {
    RectTransform* r = uitest::UiTest::MakeRect(l.name, parent);
    r->SetAnchorMin(l.anchorMin);
    r->SetAnchorMax(l.anchorMax);
    r->SetPivot(l.pivot);
    r->SetSizeDelta(l.sizeDelta);
    r->SetAnchoredPosition(l.anchoredPosition);
    return r;
}

Vector2 XY(const Vector3& v) {
    return {v.x, v.y};
}

TEST_F(RectLayoutTest, AnchorsPivotSizeDeltaAndAnchoredPositionGiveRectPositionAndOffsets) {
    RectTransform* parent = MakeRect("parent", nullptr, {200, 100});
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(l.name);
        RectTransform* r = Apply(l, parent);
        EXPECT_EQ(r->rect(), l.rect);
        EXPECT_EQ(r->size(), l.rect.size());
        EXPECT_EQ(XY(r->localPosition()), l.localPosition);
        EXPECT_EQ(r->anchoredPosition(), l.anchoredPosition);
        EXPECT_EQ(r->offsetMin(), l.offsetMin);
        EXPECT_EQ(r->offsetMax(), l.offsetMax);
        // The rect's minimum corner in the parent: P.position + P.size * anchorMin + offsetMin.
        const Vector2 minCorner = Vector2{-100, -50} + Vector2::Scale({200, 100}, l.anchorMin) + l.offsetMin;
        EXPECT_EQ(XY(r->localPosition()) + l.rect.min(), minCorner);
        const auto corners = r->GetWorldCorners();
        EXPECT_EQ(XY(corners[0]), minCorner) << "bottom left";
        EXPECT_EQ(XY(corners[1]), minCorner + Vector2(0, l.rect.height)) << "top left";
        EXPECT_EQ(XY(corners[2]), minCorner + l.rect.size()) << "top right";
        EXPECT_EQ(XY(corners[3]), minCorner + Vector2(l.rect.width, 0)) << "bottom right";
    }
}

TEST_F(RectLayoutTest, AnchoredChildrenFollowTheirParentsSizeAndPivot) {
    RectTransform* parent = MakeRect("parent", nullptr, {200, 100});
    std::vector<RectTransform*> children;
    for (const Layout& l : kLayouts) {
        children.push_back(Apply(l, parent));
    }
    parent->SetSizeDelta({400, 300});
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(kLayouts[i].name);
        EXPECT_EQ(XY(children[i]->localPosition()), kLayouts[i].grownLocalPosition);
        EXPECT_EQ(children[i]->anchoredPosition(), kLayouts[i].anchoredPosition) << "the stored value";
        EXPECT_EQ(children[i]->offsetMin(), kLayouts[i].offsetMin);
        EXPECT_EQ(children[i]->offsetMax(), kLayouts[i].offsetMax);
    }
    EXPECT_EQ(children[1]->size(), Vector2(380, 290)) << "stretched with the parent";
    EXPECT_EQ(children[0]->size(), Vector2(30, 40)) << "fixed size";

    // A pivot at the parent's bottom left moves its rect by half its size: every child goes along.
    parent->SetPivot({0, 0});
    EXPECT_EQ(parent->rect(), Rect(0, 0, 400, 300));
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(kLayouts[i].name);
        EXPECT_EQ(XY(children[i]->localPosition()), kLayouts[i].grownLocalPosition + Vector2(200, 150));
        EXPECT_EQ(children[i]->anchoredPosition(), kLayouts[i].anchoredPosition);
    }
    // A grandchild stretched over a stretched child follows two levels of change.
    RectTransform* grandchild = MakeRect("grandchild", children[1], {0, 0});
    grandchild->SetAnchorMin({0, 0});
    grandchild->SetAnchorMax({1, 1});
    parent->SetSizeDelta({100, 100});
    EXPECT_EQ(grandchild->size(), Vector2(80, 90));
    EXPECT_EQ(grandchild->GetWorldCorners()[0], Vector3(10, 5, 0));
}

TEST_F(RectLayoutTest, OwnPivotAndAnchorsKeepTheAnchoredPosition) {
    RectTransform* parent = MakeRect("parent", nullptr, {200, 100});
    RectTransform* r = MakeRect("r", parent, {40, 20});
    r->SetAnchoredPosition({10, 10});
    r->SetPivot({0, 0});
    EXPECT_EQ(r->anchoredPosition(), Vector2(10, 10));
    EXPECT_EQ(r->rect(), Rect(0, 0, 40, 20)) << "the rectangle moved around its pivot";
    EXPECT_EQ(r->GetWorldCorners()[0], Vector3(10, 10, 0));
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({0, 0});
    EXPECT_EQ(r->anchoredPosition(), Vector2(10, 10));
    EXPECT_EQ(XY(r->localPosition()), Vector2(-90, -40)) << "now from the parent's bottom left";
    EXPECT_EQ(r->anchoredPosition3D(), Vector3(10, 10, 0));
    r->SetAnchoredPosition3D({1, 2, 3});
    EXPECT_EQ(r->localPosition(), Vector3(-99, -48, 3));
}

TEST_F(RectLayoutTest, WritingTheLocalOrWorldPositionChangesTheAnchoredPosition) {
    RectTransform* parent = MakeRect("parent", nullptr, {200, 100});
    parent->SetLocalPosition({1000, 500, 0});
    RectTransform* r = MakeRect("r", parent, {10, 10});
    r->SetAnchorMin({1, 1});
    r->SetAnchorMax({1, 1});
    r->SetLocalPosition({50, 20, 0});
    EXPECT_EQ(r->anchoredPosition(), Vector2(-50, -30)) << "R = (100, 50)";
    r->SetPosition({1000, 500, 0});
    EXPECT_EQ(r->anchoredPosition(), Vector2(-100, -50));
    parent->SetSizeDelta({100, 100});
    EXPECT_EQ(XY(r->localPosition()), Vector2(-50, 0)) << "the written placement is anchored from then on";
}

TEST_F(RectLayoutTest, OffsetSettersKeepTheOppositeEdge) {
    RectTransform* parent = MakeRect("parent", nullptr, {200, 100});
    RectTransform* r = Apply(kLayouts[1], parent); // stretched: offsets (10, 5) and (-10, -5)
    r->SetOffsetMin({12, 7});
    EXPECT_EQ(r->offsetMin(), Vector2(12, 7));
    EXPECT_EQ(r->offsetMax(), Vector2(-10, -5));
    EXPECT_EQ(r->sizeDelta(), Vector2(-22, -12));
    EXPECT_EQ(r->anchoredPosition(), Vector2(1, 1));
    EXPECT_EQ(r->size(), Vector2(178, 88));
    r->SetOffsetMax({-20, -15});
    EXPECT_EQ(r->offsetMin(), Vector2(12, 7));
    EXPECT_EQ(r->offsetMax(), Vector2(-20, -15));
    EXPECT_EQ(r->sizeDelta(), Vector2(-32, -22));
    EXPECT_EQ(r->anchoredPosition(), Vector2(-4, -4));
    EXPECT_EQ(r->GetWorldCorners()[0], Vector3(-88, -43, 0)) << "parent min + offsetMin";
    EXPECT_EQ(r->GetWorldCorners()[2], Vector3(80, 35, 0)) << "parent max + offsetMax";
}

TEST_F(RectLayoutTest, SafeAreaInsetsAsOffsetsOnAStretchedRoot) {
    // A landscape screen with a 44-pixel notch on the left: inset 44 - 15 = 29 on both sides.
    RectTransform* canvas = MakeRect("Canvas", nullptr, {1280, 720});
    RectTransform* root = MakeRect("Root", canvas);
    root->SetAnchorMin({0, 0});
    root->SetAnchorMax({1, 1});
    root->SetOffsetMin({29, 0});
    root->SetOffsetMax({-29, 0});
    EXPECT_EQ(root->offsetMin(), Vector2(29, 0));
    EXPECT_EQ(root->offsetMax(), Vector2(-29, 0));
    EXPECT_EQ(root->size(), Vector2(1222, 720));
    EXPECT_EQ(root->GetWorldCorners()[0], Vector3(-611, -360, 0));
    EXPECT_EQ(root->GetWorldCorners()[2], Vector3(611, 360, 0));
    // The same insets at UI scale 1.5 (factor 1 / 1.5) on a 1920 x 1080 canvas of 1280 x 720 units.
    root->SetOffsetMin({29 / 1.5f, 0});
    root->SetOffsetMax({-29 / 1.5f, 0});
    EXPECT_NEAR(root->size().x, 1280 - 58 / 1.5f, 1e-3f);
    EXPECT_NEAR(root->anchoredPosition().x, 0, 1e-4f) << "symmetric insets keep it centred";
}

TEST_F(RectLayoutTest, SizeWithCurrentAnchorsAndInsetFromParentEdge) {
    RectTransform* parent = MakeRect("parent", nullptr, {200, 100});
    RectTransform* stretched = Apply(kLayouts[1], parent);
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_EQ(stretched->size(), Vector2(50, 90));
    EXPECT_EQ(stretched->sizeDelta(), Vector2(-150, -10)) << "50 - 200 * (1 - 0)";
    EXPECT_EQ(stretched->anchoredPosition(), Vector2(0, 0));
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 120);
    EXPECT_EQ(stretched->size(), Vector2(50, 120));
    parent->SetSizeDelta({300, 100});
    EXPECT_EQ(stretched->size(), Vector2(150, 120)) << "the anchors still stretch it";

    struct Case {
        RectTransform::Edge edge;
        float inset, size;
        Vector2 anchorMin, anchorMax, anchoredPosition;
    } cases[] = {
        {RectTransform::Edge::Left, 10, 40, {0, 0.5f}, {0, 0.5f}, {10 + 40 * 0.25f, 0}},
        {RectTransform::Edge::Right, 10, 40, {1, 0.5f}, {1, 0.5f}, {-10 - 40 * 0.75f, 0}},
        {RectTransform::Edge::Top, 5, 20, {0.5f, 1}, {0.5f, 1}, {0, -5 - 20 * 0.25f}},
        {RectTransform::Edge::Bottom, 5, 20, {0.5f, 0}, {0.5f, 0}, {0, 5 + 20 * 0.75f}},
    };
    for (const Case& c : cases) {
        RectTransform* r = MakeRect("edge", parent, {30, 30});
        r->SetPivot({0.25f, 0.75f});
        r->SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        EXPECT_EQ(r->anchorMin(), c.anchorMin);
        EXPECT_EQ(r->anchorMax(), c.anchorMax);
        EXPECT_EQ(r->anchoredPosition(), c.anchoredPosition);
        const int axis = c.edge == RectTransform::Edge::Left || c.edge == RectTransform::Edge::Right ? 0 : 1;
        EXPECT_EQ(r->size()[axis], c.size);
        const auto corners = r->GetWorldCorners();
        switch (c.edge) {
        case RectTransform::Edge::Left:
            EXPECT_FLOAT_EQ(corners[0].x, -150 + c.inset);
            break;
        case RectTransform::Edge::Right:
            EXPECT_FLOAT_EQ(corners[2].x, 150 - c.inset);
            break;
        case RectTransform::Edge::Top:
            EXPECT_FLOAT_EQ(corners[2].y, 50 - c.inset);
            break;
        case RectTransform::Edge::Bottom:
            EXPECT_FLOAT_EQ(corners[0].y, -50 + c.inset);
            break;
        }
    }
}

TEST_F(RectLayoutTest, ReparentingKeepsAnchoredValuesOrTheWorldPlacement) {
    RectTransform* small = MakeRect("small", nullptr, {100, 100});
    RectTransform* big = MakeRect("big", nullptr, {400, 200});
    big->SetLocalPosition({1000, 0, 0});
    RectTransform* r = MakeRect("r", small, {20, 20});
    r->SetAnchorMin({1, 1});
    r->SetAnchorMax({1, 1});
    r->SetAnchoredPosition({-10, -10});

    r->SetParent(big, false);
    EXPECT_EQ(r->anchoredPosition(), Vector2(-10, -10)) << "kept";
    EXPECT_EQ(r->anchorMin(), Vector2(1, 1));
    EXPECT_EQ(r->sizeDelta(), Vector2(20, 20));
    EXPECT_EQ(XY(r->localPosition()), Vector2(190, 90)) << "derived from big's top right corner";

    const Vector3 world = r->position();
    r->SetParent(small, true);
    EXPECT_EQ(r->position(), world) << "the world placement stays";
    EXPECT_EQ(r->anchoredPosition(), Vector2(1190 - 50, 90 - 50)) << "derived again";
    small->SetSizeDelta({200, 200});
    EXPECT_EQ(r->anchoredPosition(), Vector2(1140, 40)) << "and anchored from there on";
    EXPECT_EQ(XY(r->localPosition()), Vector2(1240, 140));

    // A stretched rect re-parented without keeping the world placement takes the new size.
    RectTransform* fill = MakeRect("fill", small, {0, 0});
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    fill->SetParent(big, false);
    EXPECT_EQ(fill->size(), Vector2(400, 200));
    fill->SetParent(nullptr, false);
    EXPECT_EQ(fill->size(), Vector2(0, 0)) << "no parent rect: 0 x 0 plus sizeDelta";
}

TEST_F(RectLayoutTest, ChildRectsOfAReplacedTransformFollowTheNewRect) {
    auto* holder = GameObject::Create("holder");
    RectTransform* child = MakeRect("child", holder->transform(), {10, 10});
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    EXPECT_EQ(XY(child->localPosition()), Vector2(0, 0)) << "a plain parent has no rect";
    auto* rect = holder->AddComponent<RectTransform>();
    EXPECT_EQ(child->parent(), rect);
    EXPECT_EQ(XY(child->localPosition()), Vector2(50, 50)) << "the new 100 x 100 rect's top right";
    EXPECT_EQ(child->anchoredPosition(), Vector2(0, 0));
}

TEST_F(RectLayoutTest, LocalCornersAndWorldCornersThroughScaleAndRotation) {
    RectTransform* parent = MakeRect("parent", nullptr, {200, 100});
    parent->SetLocalPosition({100, 50, 0});
    parent->SetLocalScale({2, 2, 2});
    RectTransform* r = MakeRect("r", parent, {40, 20});
    r->SetPivot({0, 0});
    r->SetAnchoredPosition({10, 5});
    const auto local = r->GetLocalCorners();
    EXPECT_EQ(local[0], Vector3(0, 0, 0));
    EXPECT_EQ(local[1], Vector3(0, 20, 0));
    EXPECT_EQ(local[2], Vector3(40, 20, 0));
    EXPECT_EQ(local[3], Vector3(40, 0, 0));
    const auto world = r->GetWorldCorners();
    EXPECT_EQ(world[0], Vector3(120, 60, 0));
    EXPECT_EQ(world[2], Vector3(200, 100, 0));
    r->SetLocalRotation(Quaternion::Euler({0, 0, 90}));
    EXPECT_EQ(r->GetWorldCorners()[3], Vector3(120, 140, 0)) << "the bottom right corner turned up";
}

} // namespace
