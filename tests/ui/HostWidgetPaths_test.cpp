// The path family reaching the host's own widgets: every operation for a missing child, a child
// without the component and a child with it (one table), with nothing logged, through both forms.
#include "PanelsFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "resources/AsyncImage.h"
#include "resources/UrlImage.h"
#include "ui/UIModuleBase.h"
#include "ui/UISubCanvas.h"
#include "ui/UIUtil.h"
#include "ui/drag/UIDragItem.h"
#include "ui/lists/UIItemList.h"
#include "ui/model/UIEffectContainer.h"
#include "ui/model/UIModelView.h"
#include "ui/scroll/UIScrollList.h"

#include <functional>
#include <string>

namespace uipanels {
namespace {

using engine::Transform;
using Zor::UIUtil;

std::string Obj(const void* p) {
    return p ? "object" : "null";
}

struct HostWidgetPathsTest : PanelsTest {
    // Widgets/{Async, Sub, Items, Scroll, Url, Model, Effect, Drag} with their component, and
    // Widgets/Plain with none; the base component sits on Widgets.
    void SetUp() override {
        PanelsTest::SetUp();
        widgets = MakeRect("Widgets", nullptr, {800, 600});
        auto add = [&](const char* name) {
            return MakeRect(name, widgets)->gameObject();
        };
        auto* async = add("Async");
        async->AddComponent<engine::Image>();
        asyncImage = async->AddComponent<Zor::AsyncImage>();
        auto* sub = add("Sub");
        sub->AddComponent<engine::Canvas>();
        subCanvas = sub->AddComponent<Zor::UISubCanvas>();
        itemList = add("Items")->AddComponent<Zor::UIItemList>();
        scrollList = add("Scroll")->AddComponent<Zor::UIScrollList>();
        auto* url = add("Url");
        url->AddComponent<engine::RawImage>();
        urlImage = url->AddComponent<Zor::UrlImage>();
        auto* model = add("Model");
        model->AddComponent<engine::RawImage>();
        modelView = model->AddComponent<Zor::UIModelView>();
        effect = add("Effect")->AddComponent<Zor::UIEffectContainer>();
        dragItem = add("Drag")->AddComponent<Zor::UIDragItem>();
        add("Plain");
        base = widgets->gameObject()->AddComponent<Zor::UIModuleBase>();
    }

    engine::RectTransform* widgets = nullptr;
    Zor::AsyncImage* asyncImage = nullptr;
    Zor::UISubCanvas* subCanvas = nullptr;
    Zor::UIItemList* itemList = nullptr;
    Zor::UIScrollList* scrollList = nullptr;
    Zor::UrlImage* urlImage = nullptr;
    Zor::UIModelView* modelView = nullptr;
    Zor::UIEffectContainer* effect = nullptr;
    Zor::UIDragItem* dragItem = nullptr;
    Zor::UIModuleBase* base = nullptr;
};

TEST_F(HostWidgetPathsTest, EveryOperationForAMissingChildAChildWithoutItsComponentAndAPresentOne) {
    using Call = std::function<std::string(Transform*, std::string_view)>;
    struct Row {
        const char* op;
        const char* child; // the child that has the component
        Call call;         // a getter's result, or after a setter what the present component holds
        std::string missing, present;
    };
    const Row rows[] = {
        {"SetAsyncImage", "Async",
         [&](Transform* t, std::string_view p) {
             UIUtil::SetAsyncImage(t, p, "coin@atlas/demo");
             return asyncImage->imageId();
         },
         "", "coin@atlas/demo"},
        {"SetSubCanvasSortingOrderOffset", "Sub",
         [&](Transform* t, std::string_view p) {
             UIUtil::SetSubCanvasSortingOrderOffset(t, p, 150);
             return std::to_string(subCanvas->sortingOrderOffset());
         },
         "1", "100"}, // through the clamping setter
        {"GetSubCanvasSortingOrderOffset", "Sub",
         [](Transform* t, std::string_view p) {
             return std::to_string(UIUtil::GetSubCanvasSortingOrderOffset(t, p));
         },
         "0", "100"},
        {"GetItemList", "Items",
         [](Transform* t, std::string_view p) { return Obj(UIUtil::GetItemList(t, p)); }, "null", "object"},
        {"GetScrollList", "Scroll",
         [](Transform* t, std::string_view p) { return Obj(UIUtil::GetScrollList(t, p)); }, "null", "object"},
        {"GetUrlImage", "Url",
         [](Transform* t, std::string_view p) { return Obj(UIUtil::GetUrlImage(t, p)); }, "null", "object"},
        {"SetUrlImage", "Url",
         [&](Transform* t, std::string_view p) {
             UIUtil::SetUrlImage(t, p, "http://127.0.0.1:1/a.png");
             return urlImage->url();
         },
         "", "http://127.0.0.1:1/a.png"},
        {"GetUIModelView", "Model",
         [](Transform* t, std::string_view p) { return Obj(UIUtil::GetUIModelView(t, p)); }, "null",
         "object"},
        {"GetUIEffect", "Effect",
         [](Transform* t, std::string_view p) { return Obj(UIUtil::GetUIEffect(t, p)); }, "null", "object"},
        {"SetUIEffect", "Effect",
         [&](Transform* t, std::string_view p) {
             UIUtil::SetUIEffect(t, p, "Spark@fx.ab");
             return effect->assetId();
         },
         "", "Spark@fx.ab"},
        {"GetDragItem", "Drag",
         [](Transform* t, std::string_view p) { return Obj(UIUtil::GetDragItem(t, p)); }, "null", "object"},
        {"SetDragType", "Drag",
         [&](Transform* t, std::string_view p) {
             UIUtil::SetDragType(t, p, 4);
             return std::to_string(dragItem->dragType());
         },
         "-1", "4"},
        {"GetDragType", "Drag",
         [](Transform* t, std::string_view p) { return std::to_string(UIUtil::GetDragType(t, p)); }, "-1",
         "4"},
        {"SetDragIndex", "Drag",
         [&](Transform* t, std::string_view p) {
             UIUtil::SetDragIndex(t, p, 7);
             return std::to_string(dragItem->dragIndex());
         },
         "-1", "7"},
        {"GetDragIndex", "Drag",
         [](Transform* t, std::string_view p) { return std::to_string(UIUtil::GetDragIndex(t, p)); }, "-1",
         "7"},
    };
    engine::LogCapture log;
    for (const Row& row : rows) {
        EXPECT_EQ(row.call(widgets, "Nope"), row.missing) << row.op << ": a missing child";
        EXPECT_EQ(row.call(nullptr, row.child), row.missing) << row.op << ": no start";
        EXPECT_EQ(row.call(widgets, "Plain"), row.missing) << row.op << ": a child without the component";
    }
    EXPECT_TRUE(log.Lines().empty()) << "nothing missing is logged";
    for (const Row& row : rows) {
        EXPECT_EQ(row.call(widgets, row.child), row.present) << row.op;
    }
}

TEST_F(HostWidgetPathsTest, TheBaseFormsActOnTheComponentsOwnTransform) {
    EXPECT_EQ(base->GetItemList("Items"), itemList);
    EXPECT_EQ(base->GetUrlImage("Url"), urlImage);
    EXPECT_EQ(base->GetUIModelView("Model"), modelView);
    EXPECT_EQ(base->GetUIEffect("Effect"), effect);
    EXPECT_EQ(base->GetDragItem("Drag"), dragItem);
    EXPECT_EQ(base->GetUIModelView("Plain"), nullptr);
    base->SetAsyncImage("Async", "board@atlas/demo");
    EXPECT_EQ(asyncImage->imageId(), "board@atlas/demo");
    base->SetUrlImage("Url", "http://127.0.0.1:1/b.png");
    EXPECT_EQ(urlImage->url(), "http://127.0.0.1:1/b.png");
    base->SetUIEffect("Effect", "Glow@fx.ab");
    EXPECT_EQ(effect->assetId(), "Glow@fx.ab");
    base->SetDragType("Drag", 2);
    base->SetDragIndex("Drag", 3);
    EXPECT_EQ(base->GetDragType("Drag"), 2);
    EXPECT_EQ(base->GetDragIndex("Drag"), 3);
    EXPECT_EQ(base->GetDragType("Plain"), -1);
    EXPECT_EQ(base->GetDragIndex("Nope"), -1);
}

} // namespace
} // namespace uipanels
