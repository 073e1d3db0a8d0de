// Layout groups, the content size fitter and layout elements: the rectangles they give children
// for each setting (sizes from minimum, preferred and flexible values, padding, spacing, alignment,
// reversing, scale, grid corners and constraints), which children count, and that a layout is
// rebuilt once in the frame it was marked however many marks were made.
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

// A layout element that counts how often its inputs were asked for.
class CountingElement : public Behaviour, public ILayoutElement {
    ZOR_OBJECT(CountingElement, Behaviour, "Test.CountingElement")
public:
    int inputs = 0;
    float preferred = 10;
    void CalculateLayoutInputHorizontal() override { ++inputs; }
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return -1; }
    float preferredWidth() const override { return preferred; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return -1; }
    float preferredHeight() const override { return preferred; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }
};

struct LayoutGroupsTest : uitest::UiTest {
    struct Sizes {
        float min = -1, preferred = -1, flexible = -1;
    };
    // A child with a LayoutElement for its width and height values.
    RectTransform* Child(RectTransform* parent, const std::string& name, Sizes width, Sizes height) {
        RectTransform* r = MakeRect(name, parent, {30, 30});
        auto* e = r->gameObject()->AddComponent<LayoutElement>();
        e->SetMinWidth(width.min);
        e->SetPreferredWidth(width.preferred);
        e->SetFlexibleWidth(width.flexible);
        e->SetMinHeight(height.min);
        e->SetPreferredHeight(height.preferred);
        e->SetFlexibleHeight(height.flexible);
        return r;
    }
    // The child's rectangle measured from its parent's top left corner: left, top (downwards),
    // width, height.
    static Rect Box(const RectTransform* child) {
        const Rect parent = Cast<RectTransform>(child->parent())->rect();
        const Rect r = child->rect();
        const Vector3 p = child->localPosition();
        return {p.x + r.xMin() - parent.xMin(), parent.yMax() - (p.y + r.yMax()), r.width, r.height};
    }
    static void ExpectBox(const RectTransform* child, const Rect& expected) {
        SCOPED_TRACE(child->name());
        const Rect box = Box(child);
        EXPECT_NEAR(box.x, expected.x, 1e-3f);
        EXPECT_NEAR(box.y, expected.y, 1e-3f);
        EXPECT_NEAR(box.width, expected.width, 1e-3f);
        EXPECT_NEAR(box.height, expected.height, 1e-3f);
    }
};

TEST_F(LayoutGroupsTest, AVerticalGroupStacksActiveChildrenFromTheTop) {
    RectTransform* group = MakeRect("group", nullptr, {200, 300});
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetPadding({10, 10, 5, 5});
    v->SetSpacing(4);
    v->SetChildForceExpandHeight(false);
    RectTransform* a = Child(group, "a", {}, {20, 40, -1});
    RectTransform* b = Child(group, "b", {}, {30, 50, 1});
    RectTransform* inactive = Child(group, "inactive", {}, {10, 10, -1});
    inactive->gameObject()->SetActive(false);
    RectTransform* ignored = Child(group, "ignored", {}, {10, 10, -1});
    ignored->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Frame();
    EXPECT_FLOAT_EQ(v->minHeight(), 10 + 20 + 4 + 30);
    EXPECT_FLOAT_EQ(v->preferredHeight(), 10 + 40 + 4 + 50);
    EXPECT_FLOAT_EQ(v->flexibleHeight(), 1);
    // a at its preferred height; b too, plus all the surplus (300 - 104) as the only flexible one;
    // both as wide as the inside (forced to expand across).
    ExpectBox(a, {10, 5, 180, 40});
    ExpectBox(b, {10, 49, 180, 246});
    EXPECT_EQ(inactive->size(), Vector2(30, 30)) << "inactive children are left alone";
    EXPECT_EQ(ignored->size(), Vector2(30, 30));

    v->SetReverseArrangement(true);
    Frame();
    ExpectBox(b, {10, 5, 180, 246});
    ExpectBox(a, {10, 255, 180, 40});
}

TEST_F(LayoutGroupsTest, AHorizontalGroupTable) {
    struct Case {
        const char* name;
        Vector2 groupSize;
        TextAnchor alignment;
        float spacing;
        bool controlWidth, expandWidth, expandHeight;
        std::vector<std::pair<LayoutGroupsTest::Sizes, LayoutGroupsTest::Sizes>> children;
        std::vector<Rect> boxes;
    } cases[] = {
        {"too narrow: between minimum and preferred",
         {100, 50},
         TextAnchor::UpperLeft,
         0,
         true,
         false,
         false,
         {{{20, 60, -1}, {}}, {{20, 60, -1}, {}}},
         {{0, 0, 50, 0}, {50, 0, 50, 0}}},
        {"no flexible space: the block is aligned",
         {300, 100},
         TextAnchor::MiddleCenter,
         10,
         true,
         false,
         false,
         {{{-1, 50, -1}, {-1, 20, -1}}, {{-1, 50, -1}, {-1, 40, -1}}},
         {{95, 40, 50, 20}, {155, 30, 50, 40}}},
        {"flexible shares of the surplus",
         {300, 100},
         TextAnchor::LowerRight,
         0,
         true,
         false,
         true,
         {{{-1, 50, 1}, {}}, {{-1, 50, 3}, {}}},
         {{0, 0, 100, 100}, {100, 0, 200, 100}}},
        {"uncontrolled widths are kept and sit in their cell",
         {300, 100},
         TextAnchor::UpperCenter,
         0,
         false,
         true,
         false,
         {{{}, {-1, 30, -1}}, {{}, {-1, 30, -1}}},
         {{60, 0, 30, 30}, {210, 0, 30, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* group = MakeRect("group", nullptr, c.groupSize);
        auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
        h->SetChildAlignment(c.alignment);
        h->SetSpacing(c.spacing);
        h->SetChildControlWidth(c.controlWidth);
        h->SetChildForceExpandWidth(c.expandWidth);
        h->SetChildForceExpandHeight(c.expandHeight);
        std::vector<RectTransform*> children;
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            children.push_back(
                Child(group, "child" + std::to_string(i), c.children[i].first, c.children[i].second));
        }
        Frame();
        for (std::size_t i = 0; i < children.size(); ++i) {
            ExpectBox(children[i], c.boxes[i]);
        }
        Object::DestroyImmediate(group->gameObject());
    }
}

TEST_F(LayoutGroupsTest, ChildScaleCountsTowardsTheRow) {
    RectTransform* group = MakeRect("group", nullptr, {300, 100});
    auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetChildForceExpandWidth(false);
    h->SetChildScaleWidth(true);
    RectTransform* big = Child(group, "big", {-1, 30, -1}, {});
    big->SetLocalScale({2, 2, 1});
    RectTransform* next = Child(group, "next", {-1, 30, -1}, {});
    Frame();
    EXPECT_FLOAT_EQ(h->preferredWidth(), 90);
    EXPECT_EQ(big->GetWorldCorners()[0].x, -150) << "its scaled rectangle starts at the left edge";
    ExpectBox(next, {60, 0, 30, 100});
}

TEST_F(LayoutGroupsTest, GridCornersAxesAndConstraints) {
    struct Case {
        const char* name;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        GridLayoutGroup::Constraint constraint;
        int count;
        TextAnchor alignment;
        // Column and row of each of the five cells.
        std::vector<std::pair<int, int>> cells;
        float startX;
    } cases[] = {
        {"flexible, rows from the upper left",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         2,
         TextAnchor::UpperLeft,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}},
         5},
        {"from the lower right",
         GridLayoutGroup::Corner::LowerRight,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         2,
         TextAnchor::UpperLeft,
         {{2, 1}, {1, 1}, {0, 1}, {2, 0}, {1, 0}},
         5},
        {"columns first",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Vertical,
         GridLayoutGroup::Constraint::Flexible,
         2,
         TextAnchor::UpperLeft,
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}},
         5},
        {"two fixed columns",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount,
         2,
         TextAnchor::UpperLeft,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}},
         5},
        {"two fixed rows",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::FixedRowCount,
         2,
         TextAnchor::UpperLeft,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}},
         5},
        {"centred block",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         2,
         TextAnchor::UpperCenter,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}},
         5 + (200 - (170 + 5)) * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* group = MakeRect("grid", nullptr, {200, 200});
        auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
        grid->SetPadding({5, 0, 5, 0});
        grid->SetCellSize({50, 40});
        grid->SetSpacing({10, 5});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        grid->SetChildAlignment(c.alignment);
        std::vector<RectTransform*> children;
        for (int i = 0; i < 5; ++i) {
            children.push_back(MakeRect("cell" + std::to_string(i), group, {1, 1}));
        }
        Frame();
        for (int i = 0; i < 5; ++i) {
            const auto [column, row] = c.cells[static_cast<std::size_t>(i)];
            ExpectBox(children[static_cast<std::size_t>(i)], {c.startX + 60.0f * static_cast<float>(column),
                                                              5 + 45.0f * static_cast<float>(row), 50, 40});
        }
        Object::DestroyImmediate(group->gameObject());
    }
}

TEST_F(LayoutGroupsTest, GridLayoutInputsFollowTheConstraint) {
    RectTransform* group = MakeRect("grid", nullptr, {200, 200});
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetPadding({5, 0, 5, 0});
    grid->SetCellSize({50, 40});
    grid->SetSpacing({10, 5});
    for (int i = 0; i < 5; ++i) {
        MakeRect("cell", group, {1, 1});
    }
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(0); // read as 1
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_FLOAT_EQ(grid->minWidth(), 5 + 50);
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 5 + 5 * 40 + 4 * 5);
    grid->SetConstraintCount(2);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 5 + 2 * 50 + 10);
    EXPECT_FLOAT_EQ(grid->minHeight(), 5 + 3 * 40 + 2 * 5);
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_FLOAT_EQ(grid->minWidth(), 5 + 3 * 50 + 2 * 10);
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 5 + 2 * 40 + 5);
    grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_FLOAT_EQ(grid->minWidth(), 5 + 50);
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 5 + 3 * 50 + 2 * 10) << "ceil(sqrt(5)) = 3 columns";
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 5 + 2 * 40 + 5) << "3 columns fit the width: 2 rows";
    EXPECT_FLOAT_EQ(grid->flexibleWidth(), -1);
}

TEST_F(LayoutGroupsTest, AContentSizeFitterSizesItsOwnRect) {
    RectTransform* list = MakeRect("list", nullptr, {100, 10});
    list->SetPivot({0.5f, 1});
    auto* v = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(5);
    v->SetChildForceExpandHeight(false);
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* a = Child(list, "a", {}, {10, 40, -1});
    RectTransform* b = Child(list, "b", {}, {10, 50, -1});
    Frame();
    EXPECT_EQ(list->size(), Vector2(100, 95)) << "the group's preferred height";
    ExpectBox(a, {0, 0, 100, 40});
    ExpectBox(b, {0, 45, 100, 50});
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    Frame();
    EXPECT_EQ(list->size(), Vector2(100, 25));

    RectTransform* label = MakeRect("label", nullptr, {1, 1});
    auto* e = label->gameObject()->AddComponent<LayoutElement>();
    e->SetMinWidth(20);
    e->SetPreferredWidth(123);
    auto* labelFitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    labelFitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frame();
    EXPECT_EQ(label->size(), Vector2(123, 1));
    e->SetPreferredWidth(77);
    Frame();
    EXPECT_EQ(label->size(), Vector2(77, 1)) << "a changed element marks the fitter's layout";
}

TEST_F(LayoutGroupsTest, LayoutPropertiesByPriority) {
    RectTransform* r = MakeRect("r");
    auto* low = r->gameObject()->AddComponent<LayoutElement>();
    auto* high = r->gameObject()->AddComponent<LayoutElement>();
    auto* same = r->gameObject()->AddComponent<LayoutElement>();
    low->SetLayoutPriority(0);
    high->SetLayoutPriority(2);
    same->SetLayoutPriority(2);
    low->SetPreferredWidth(500);
    high->SetPreferredWidth(40);
    same->SetPreferredWidth(60);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(r, 0), 60)
        << "the highest priority, the larger of equals";
    same->SetPreferredWidth(-1);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(r, 0), 40) << "an unset value does not count";
    high->SetEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(r, 0), 500) << "nor a disabled element";
    low->SetMinWidth(700);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(r, 0), 700) << "preferred is at least the minimum";
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleSize(r, 1), 0) << "the default";
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(nullptr, 0), 0);
}

TEST_F(LayoutGroupsTest, ALayoutIsRebuiltOnceInTheFrameItWasMarked) {
    RectTransform* outer = MakeRect("outer", nullptr, {300, 300});
    auto* v = outer->gameObject()->AddComponent<VerticalLayoutGroup>();
    RectTransform* inner = MakeRect("inner", outer);
    auto* h = inner->gameObject()->AddComponent<HorizontalLayoutGroup>();
    RectTransform* leaf = MakeRect("leaf", inner);
    auto* counter = leaf->gameObject()->AddComponent<CountingElement>();
    Frame();
    ASSERT_EQ(counter->inputs, 1);
    CanvasUpdateRegistry::ResetStats();

    for (int i = 0; i < 10; ++i) {
        v->SetSpacing(static_cast<float>(i));
        h->SetSpacing(static_cast<float>(i));
        h->SetDirty();
        LayoutRebuilder::MarkLayoutForRebuild(leaf);
    }
    EXPECT_EQ(counter->inputs, 1) << "nothing before the canvas update";
    Frame();
    EXPECT_EQ(counter->inputs, 2) << "one rebuild of the one root above them all";
    EXPECT_EQ(CanvasUpdateRegistry::stats().layoutRebuilds, 1);
    Frame();
    Frame();
    EXPECT_EQ(counter->inputs, 2) << "and none in frames without a change";
    EXPECT_EQ(CanvasUpdateRegistry::stats().layoutRebuilds, 1);
}

TEST_F(LayoutGroupsTest, ASizeTheLayoutItselfSetsMarksNothingForTheNextFrame) {
    RectTransform* list = MakeRect("list", nullptr, {100, 10});
    list->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* nested = MakeRect("nested", list);
    nested->gameObject()->AddComponent<VerticalLayoutGroup>();
    auto* counter = MakeRect("leaf", nested)->gameObject()->AddComponent<CountingElement>();
    Frame();
    CanvasUpdateRegistry::ResetStats();
    counter->preferred = 30;
    LayoutRebuilder::MarkLayoutForRebuild(Cast<RectTransform>(counter->transform()));
    Frame();
    EXPECT_EQ(list->size().y, 30);
    Frame();
    EXPECT_EQ(CanvasUpdateRegistry::stats().layoutRebuilds, 1);

    // A size changed from outside the layout marks it.
    list->SetSizeDelta({200, 30});
    Frame();
    EXPECT_EQ(CanvasUpdateRegistry::stats().layoutRebuilds, 2);
    EXPECT_EQ(nested->size().x, 200);
}

TEST_F(LayoutGroupsTest, ChildrenChangesRelayoutInSiblingOrder) {
    RectTransform* group = MakeRect("group", nullptr, {100, 100});
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetChildForceExpandHeight(false);
    RectTransform* a = Child(group, "a", {}, {-1, 10, -1});
    RectTransform* b = Child(group, "b", {}, {-1, 20, -1});
    Frame();
    ExpectBox(b, {0, 10, 100, 20});
    b->SetAsFirstSibling();
    Frame();
    ExpectBox(b, {0, 0, 100, 20});
    ExpectBox(a, {0, 20, 100, 10});
    b->gameObject()->SetActive(false);
    Frame();
    ExpectBox(a, {0, 0, 100, 10});
    RectTransform* c = Child(MakeRect("elsewhere"), "c", {}, {-1, 5, -1});
    c->SetParent(group, false);
    Frame();
    ExpectBox(c, {0, 10, 100, 5}); // a child added at the end
    Object::DestroyImmediate(a->gameObject());
    Frame();
    ExpectBox(c, {0, 0, 100, 5});
    v->SetEnabled(false);
    c->SetSizeDelta({1, 1});
    Frame();
    EXPECT_EQ(c->size(), Vector2(1, 1)) << "a disabled group lays out nothing";
}

TEST_F(LayoutGroupsTest, MarkingARectWithNoLayoutQueuesNothing) {
    RectTransform* r = MakeRect("plain");
    Frame();
    CanvasUpdateRegistry::ResetStats();
    LayoutRebuilder::MarkLayoutForRebuild(r);
    LayoutRebuilder::MarkLayoutForRebuild(nullptr);
    Frame();
    EXPECT_EQ(CanvasUpdateRegistry::stats().layoutRebuilds, 0);
}

} // namespace
