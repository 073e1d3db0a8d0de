// Hierarchy notices: which behaviours hear that their parent, their children, the canvases or the
// canvas groups above them changed, how often, in which order, and that a notice which destroys
// objects or throws leaves the others to run.
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "support/UiFixture.h"

#include <functional>

using namespace engine;

namespace {

class Listener : public Behaviour {
    ZOR_OBJECT(Listener, Behaviour, "Test.NoticeListener")
public:
    Listener(std::vector<std::string>& heard, std::string tag) : heard_(heard), tag_(std::move(tag)) {}
    void OnTransformParentChanged() override { Hear("parent"); }
    void OnTransformChildrenChanged() override { Hear("children"); }
    void OnCanvasHierarchyChanged() override { Hear("canvas"); }
    void OnCanvasGroupChanged() override { Hear("group"); }
    std::function<void(const std::string&)> onHear;

private:
    void Hear(const std::string& what) {
        heard_.push_back(tag_ + "." + what);
        if (onHear) {
            onHear(what);
        }
    }
    std::vector<std::string>& heard_;
    std::string tag_;
};

struct NoticesTest : uitest::UiTest {
    std::vector<std::string> heard;
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name);
        if (parent) {
            go->transform()->SetParent(parent->transform(), false);
        }
        go->AddComponent<Listener>(heard, name);
        return go;
    }
    Listener* ListenerOf(GameObject* go) { return go->GetComponent<Listener>(); }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

using Heard = std::vector<std::string>;

TEST_F(NoticesTest, SetParentTellsTheMovedSubtreeAndBothParents) {
    GameObject* oldParent = Make("old");
    GameObject* newParent = Make("new");
    GameObject* moved = Make("moved", oldParent);
    GameObject* child = Make("child", moved);
    Make("bystander", oldParent);
    GameObject* off = Make("off", moved);
    off->SetActive(false);
    child->AddComponent<Listener>(heard, "child2")->SetEnabled(false);
    Take();

    moved->transform()->SetParent(newParent->transform());
    EXPECT_EQ(Take(), (Heard{"moved.parent", "child.parent", "moved.canvas", "child.canvas", "old.children",
                             "new.children"}))
        << "pre-order, one notice at a time over the subtree; inactive and disabled ones hear nothing";
    moved->transform()->SetParent(newParent->transform());
    EXPECT_TRUE(Take().empty()) << "the same parent is no move";
    moved->transform()->SetParent(nullptr);
    EXPECT_EQ(Take(),
              (Heard{"moved.parent", "child.parent", "moved.canvas", "child.canvas", "new.children"}));
}

TEST_F(NoticesTest, TheParentHearsSiblingMovesActivationAndDestruction) {
    GameObject* parent = Make("parent");
    GameObject* a = Make("a", parent);
    GameObject* b = Make("b", parent);
    GameObject* c = Make("c", parent);
    Take();
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(Take(), Heard{"parent.children"});
    c->transform()->SetAsFirstSibling();
    b->transform()->SetAsLastSibling();
    a->transform()->SetSiblingIndex(1);
    EXPECT_TRUE(Take().empty()) << "no index changed";
    a->transform()->SetSiblingIndex(99);
    EXPECT_EQ(Take(), Heard{"parent.children"});
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);

    b->SetActive(false);
    EXPECT_EQ(Take(), Heard{"parent.children"});
    b->SetActive(false);
    EXPECT_TRUE(Take().empty());
    b->SetActive(true);
    EXPECT_EQ(Take(), Heard{"parent.children"});

    Object::Destroy(a);
    EXPECT_TRUE(Take().empty()) << "pending: still a child";
    Frame();
    EXPECT_EQ(Take(), Heard{"parent.children"});
    Object::DestroyImmediate(b);
    EXPECT_EQ(Take(), Heard{"parent.children"});
    Object::DestroyImmediate(parent);
    EXPECT_TRUE(Take().empty()) << "a parent going with its children hears nothing";
}

TEST_F(NoticesTest, CanvasesAndGroupsTellTheirSubtree) {
    GameObject* top = Make("top");
    GameObject* panel = Make("panel", top);
    GameObject* leaf = Make("leaf", panel);
    Make("beside", top);
    Take();
    auto* canvas = panel->AddComponent<Canvas>();
    EXPECT_EQ(Take(), (Heard{"panel.canvas", "leaf.canvas"})) << "added";
    canvas->SetEnabled(false);
    EXPECT_EQ(Take(), (Heard{"panel.canvas", "leaf.canvas"})) << "disabled";
    canvas->SetEnabled(true);
    EXPECT_EQ(Take(), (Heard{"panel.canvas", "leaf.canvas"})) << "enabled";
    Object::DestroyImmediate(canvas);
    EXPECT_EQ(Take(), (Heard{"panel.canvas", "leaf.canvas"})) << "destroyed: once";

    auto* group = panel->AddComponent<CanvasGroup>();
    EXPECT_EQ(Take(), (Heard{"panel.group", "leaf.group"}));
    group->alpha = 0.5f;
    group->interactable = false;
    EXPECT_TRUE(Take().empty()) << "field writes are not notices";
    group->SetEnabled(false);
    EXPECT_EQ(Take(), (Heard{"panel.group", "leaf.group"}));
    group->SetEnabled(true);
    Take();
    Object::Destroy(group);
    Frame();
    EXPECT_EQ(Take(), (Heard{"panel.group", "leaf.group"}));
    panel->SetActive(false);
    Take();
    panel->AddComponent<CanvasGroup>();
    EXPECT_TRUE(Take().empty()) << "nothing active below";
    (void)leaf;
}

TEST_F(NoticesTest, ANoticeThatDestroysOrThrowsLeavesTheOthersToRun) {
    GameObject* top = Make("top");
    GameObject* a = Make("a", top);
    GameObject* b = Make("b", top);
    GameObject* destination = Make("destination");
    Take();
    ListenerOf(top)->onHear = [&](const std::string& what) {
        if (what == "parent") {
            Object::DestroyImmediate(a);
            throw std::runtime_error("boom");
        }
    };
    LogCapture log;
    top->transform()->SetParent(destination->transform());
    EXPECT_EQ(Take(), (Heard{"top.parent", "top.children", "b.parent", "top.canvas", "b.canvas",
                             "destination.children"}))
        << "the destroyed one is skipped (its parent hears it go), the rest hear";
    EXPECT_TRUE(log.Contains(LogType::Exception, "Listener.OnTransformParentChanged"));
    (void)b;
}

TEST_F(NoticesTest, BroadcastToSubtreeCallsOneNoticeInPreOrderAndComponentOrder) {
    GameObject* top = Make("top");
    GameObject* kid = Make("kid", top);
    top->AddComponent<Listener>(heard, "top2");
    Make("grandkid", kid);
    Take();
    top->BroadcastToSubtree(&Behaviour::OnCanvasGroupChanged);
    EXPECT_EQ(Take(), (Heard{"top.group", "top2.group", "kid.group", "grandkid.group"}));
    kid->BroadcastToSubtree(&Behaviour::OnTransformChildrenChanged);
    EXPECT_EQ(Take(), (Heard{"kid.children", "grandkid.children"}));
}

} // namespace
