#include "engine/core/ObjectStore.h"
#include "support/EngineFixture.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

struct Base : Behaviour {
    ZOR_OBJECT(Base, Behaviour, "Test.Base")
};
struct Derived : Base {
    ZOR_OBJECT(Derived, Base, "Test.Derived")
};
struct Other : Component {
    ZOR_OBJECT(Other, Component, "Test.Other")
};

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

} // namespace

TEST_F(EngineTest, ComponentLookupHonoursInheritanceNamesAndInactiveChildren) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = Child(root, "a");
    GameObject* a1 = Child(a, "a1");
    GameObject* b = Child(root, "b");
    Derived* inA1 = a1->AddComponent<Derived>();
    Base* inB = b->AddComponent<Base>();
    a->SetActive(false);

    EXPECT_EQ(inA1->GetComponent<Base>(), inA1); // a Derived is a Base
    EXPECT_EQ(a1->GetComponent("Base"), inA1);
    EXPECT_EQ(a1->GetComponent("Test.Derived"), inA1);
    EXPECT_EQ(a1->GetComponent<Other>(), nullptr);
    // Pre-order, skipping the inactive branch unless asked.
    EXPECT_EQ(root->GetComponentInChildren<Base>(), inB);
    EXPECT_EQ(root->GetComponentInChildren<Base>(true), inA1);
    EXPECT_EQ(root->GetComponentsInChildren<Base>(true), (std::vector<Base*>{inA1, inB}));
    EXPECT_EQ(a1->GetComponentInParent<Transform>(), a1->transform());
    EXPECT_EQ(root->transform()->Find("a/a1"), a1->transform());
    EXPECT_EQ(root->transform()->Find("a/missing"), nullptr);
    EXPECT_EQ(GameObject::Find("root/b"), b);
    EXPECT_EQ(GameObject::Find("root/a/a1"), nullptr); // inactive
}

TEST_F(EngineTest, AnObjectsNameIsItsComponentsNameAndPathsFindItRenamed) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = Child(root, "a");
    Base* base = a->AddComponent<Base>();
    a->SetName("renamed");
    EXPECT_EQ(a->transform()->name(), "renamed");
    EXPECT_EQ(base->name(), "renamed");
    EXPECT_EQ(root->transform()->Find("renamed"), a->transform());
    EXPECT_EQ(root->transform()->Find("a"), nullptr);
    base->SetName("again"); // through a component: the object and every component
    EXPECT_EQ(a->name(), "again");
    EXPECT_EQ(a->transform()->name(), "again");
    EXPECT_EQ(GameObject::Find("root/again"), a);
}

TEST_F(EngineTest, SiblingOrderAndReparenting) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = Child(root, "a");
    GameObject* b = Child(root, "b");
    GameObject* c = Child(root, "c");
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());

    LogCapture capture;
    root->transform()->SetParent(a->transform()); // a cycle is refused
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_TRUE(capture.Contains(LogType::Error, "own descendant"));

    a->transform()->SetParent(nullptr);
    EXPECT_EQ(root->transform()->childCount(), 2);
    EXPECT_EQ(ObjectStore::RootObjects().size(), 2u);
}

TEST_F(EngineTest, SetParentKeepsWorldPlacementOrLocalPlacement) {
    GameObject* parent = GameObject::Create("p");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale({2, 2, 2});

    GameObject* kept = GameObject::Create("kept");
    kept->transform()->SetPosition({10, 0, 5});
    kept->transform()->SetParent(parent->transform(), true);
    EXPECT_TRUE(kept->transform()->position() == Vector3(10, 0, 5));
    // (0, 0, 5) relative to a parent turned 90 degrees about y with scale 2: local (-2.5, 0, 0).
    EXPECT_TRUE(kept->transform()->localPosition() == Vector3(-2.5f, 0, 0));
    EXPECT_TRUE(kept->transform()->lossyScale() == Vector3(1, 1, 1));

    GameObject* local = GameObject::Create("local");
    local->transform()->SetLocalPosition({0, 0, 1});
    local->transform()->SetParent(parent->transform(), false);
    EXPECT_TRUE(local->transform()->localPosition() == Vector3(0, 0, 1));
    // Forward of the parent is +x after 90 degrees about y: one unit forward, times scale 2.
    EXPECT_TRUE(local->transform()->position() == Vector3(12, 0, 0));
    EXPECT_TRUE(local->transform()->forward() == Vector3(1, 0, 0));
}

TEST_F(EngineTest, SendMessageReachesComponentsByMethodName) {
    struct Listener : Behaviour {
        std::string got;
        bool ReceiveMessage(std::string_view method, const MessageValue& v) override {
            if (method != "OnSDKMessage") {
                return false;
            }
            got = std::get<std::string>(v);
            return true;
        }
    };
    GameObject* go = GameObject::Create("sdk");
    auto* l = go->AddComponent<Listener>();
    go->SendMessage("OnSDKMessage", std::string("{\"a\":1}"));
    EXPECT_EQ(l->got, "{\"a\":1}");
    LogCapture capture;
    go->SendMessage("Nope");
    EXPECT_TRUE(capture.Contains(LogType::Error, "SendMessage Nope has no receiver!"));
}
