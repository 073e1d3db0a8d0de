// The serialised fields of the space and layout components, read from and written to object data:
// the anchored position wins over the node's position, and a value type with its own JSON form
// (the padding) is read and written through that form.
#include "engine/assets/ObjectTree.h"
#include "engine/core/SerializedFields.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectOffset.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "support/UiFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

using LayoutFieldsTest = uitest::UiTest;

static_assert(detail::HasJsonForm<RectOffset>);
static_assert(!detail::HasJsonForm<Vector2>);

json Node() {
    return json{{"name", "list"},
                {"position", {7, 8, 9}},
                {"components",
                 {{{"type", "RectTransform"},
                   {"fields",
                    {{"anchorMin", {0, 0}},
                     {"anchorMax", {0, 1}},
                     {"anchoredPosition", {30, -4}},
                     {"sizeDelta", {120, -20}},
                     {"pivot", {0, 1}}}}},
                  {{"type", "UI.VerticalLayoutGroup"},
                   {"fields",
                    {{"padding", {{"left", 1}, {"right", 2}, {"top", 3}, {"bottom", 4}}},
                     {"childAlignment", 4},
                     {"spacing", 6},
                     {"childForceExpandHeight", false},
                     {"reverseArrangement", true}}}},
                  {{"type", "UI.LayoutElement"},
                   {"fields", {{"preferredHeight", 50}, {"flexibleWidth", 2}, {"layoutPriority", 3}}}}}}};
}

TEST_F(LayoutFieldsTest, LayoutComponentsReadAndWriteTheirFields) {
    std::string error;
    GameObject* list = ObjectTree::Build(Node(), nullptr, {}, &error);
    ASSERT_NE(list, nullptr) << error;
    auto* rect = Cast<RectTransform>(list->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(30, -4)) << "read after the node's position";
    EXPECT_EQ(rect->localPosition().z, 9);
    EXPECT_EQ(rect->sizeDelta(), Vector2(120, -20));
    EXPECT_EQ(rect->pivot(), Vector2(0, 1));

    auto* group = list->GetComponent<VerticalLayoutGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->padding().left, 1);
    EXPECT_EQ(group->padding().right, 2);
    EXPECT_EQ(group->padding().top, 3);
    EXPECT_EQ(group->padding().bottom, 4);
    EXPECT_EQ(group->childAlignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(group->spacing(), 6);
    EXPECT_FALSE(group->childForceExpandHeight());
    EXPECT_TRUE(group->reverseArrangement());
    auto* element = list->GetComponent<LayoutElement>();
    EXPECT_EQ(element->preferredHeight(), 50);
    EXPECT_EQ(element->flexibleWidth(), 2);
    EXPECT_EQ(element->minWidth(), -1) << "unset values stay unset";
    EXPECT_EQ(element->layoutPriority(), 3);

    std::vector<Ref<Object>> externals;
    const json written = ObjectTree::Write(*list, externals);
    const json& components = written["components"];
    ASSERT_EQ(components.size(), 3u);
    EXPECT_EQ(components[0]["fields"]["anchoredPosition"], json({30, -4}));
    EXPECT_EQ(components[1]["fields"]["padding"],
              json({{"left", 1}, {"right", 2}, {"top", 3}, {"bottom", 4}}));
    EXPECT_EQ(components[1]["fields"]["spacing"], 6);

    // The written data builds the same object again.
    GameObject* again = ObjectTree::Build(written, nullptr, externals, &error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(again->GetComponent<VerticalLayoutGroup>()->padding().bottom, 4);
    EXPECT_EQ(Cast<RectTransform>(again->transform())->anchoredPosition(), Vector2(30, -4));
}

TEST_F(LayoutFieldsTest, AGridReadsItsCornerAxisAndConstraint) {
    const json node{{"name", "grid"},
                    {"components",
                     {{{"type", "RectTransform"}},
                      {{"type", "UI.GridLayoutGroup"},
                       {"fields",
                        {{"startCorner", 3},
                         {"startAxis", 1},
                         {"cellSize", {40, 20}},
                         {"spacing", {2, 3}},
                         {"constraint", 2},
                         {"constraintCount", 4}}}}}}};
    GameObject* go = ObjectTree::Build(node, nullptr, {});
    ASSERT_NE(go, nullptr);
    auto* grid = go->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->startCorner(), GridLayoutGroup::Corner::LowerRight);
    EXPECT_EQ(grid->startAxis(), GridLayoutGroup::Axis::Vertical);
    EXPECT_EQ(grid->cellSize(), Vector2(40, 20));
    EXPECT_EQ(grid->spacing(), Vector2(2, 3));
    EXPECT_EQ(grid->constraint(), GridLayoutGroup::Constraint::FixedRowCount);
    EXPECT_EQ(grid->constraintCount(), 4);
}

} // namespace
