// The controls' event type: persistent calls before runtime listeners, removal by key and by id,
// changes during an invoke, owner-bound listeners, the values persistent calls pass, and the
// serialised form that copies carry (persistent calls only).
#include "support/UiFixture.h"

#include "engine/assets/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/core/SerializedFields.h"
#include "engine/ui/controls/UIEvent.h"

#include <fmt/format.h>

namespace {

using namespace engine;

// Records the messages it receives as "<name>.<method>(<value>)"; knows every method but "Nope".
class Receiver : public Behaviour {
    ZOR_OBJECT(Receiver, Behaviour, "Test.Receiver")
public:
    static std::vector<std::string>* journal;
    bool ReceiveMessage(std::string_view method, const MessageValue& value) override {
        if (method == "Nope") {
            return false;
        }
        std::string text = std::visit(
            [](const auto& v) -> std::string {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::monostate>) {
                    return "";
                } else if constexpr (std::is_same_v<V, bool>) {
                    return v ? "true" : "false";
                } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
                    return fmt::format("{}", fmt::join(v, ","));
                } else {
                    return fmt::format("{}", v);
                }
            },
            value);
        journal->push_back(fmt::format("{}.{}({})", gameObject()->name(), method, text));
        return true;
    }
};
std::vector<std::string>* Receiver::journal = nullptr;

// A component with an event field, declared for copies.
class EventHolder : public Behaviour {
    ZOR_OBJECT(EventHolder, Behaviour, "Test.EventHolder")
public:
    UIEvent<int> onFire;
};

struct UIEventTest : uitest::UiTest {
    std::vector<std::string> log;
    void SetUp() override {
        UiTest::SetUp();
        Receiver::journal = &log;
    }
    Receiver* MakeReceiver(const std::string& name) {
        return GameObject::Create(name)->AddComponent<Receiver>();
    }
    static PersistentCall Call(Object* target, std::string method,
                               PersistentCall::Mode mode = PersistentCall::Mode::EventDefined,
                               MessageValue argument = {}) {
        PersistentCall c;
        c.target = target;
        c.method = std::move(method);
        c.mode = mode;
        c.argument = std::move(argument);
        return c;
    }
};

TEST_F(UIEventTest, PersistentCallsRunFirstAndSurviveRemoveAllListeners) {
    UIEvent<> e;
    e.AddListener([&] { log.push_back("runtime 1"); });
    e.AddPersistentCall(Call(MakeReceiver("panel"), "Close"));
    e.AddListener([&] { log.push_back("runtime 2"); });
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"panel.Close()", "runtime 1", "runtime 2"}));
    e.RemoveAllListeners();
    EXPECT_EQ(e.runtimeListenerCount(), 0);
    EXPECT_EQ(e.GetPersistentEventCount(), 1);
    log.clear();
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"panel.Close()"}));
}

TEST_F(UIEventTest, ListenersAreRemovedByKeyOrById) {
    UIEvent<int> e;
    int tagA = 0, tagB = 0;
    const ListenerKey a{&tagA, &tagA};
    const ListenerKey b{&tagB, &tagB};
    e.AddListener([&](int v) { log.push_back(fmt::format("a{}", v)); }, a);
    int byId = e.AddListener([&](int v) { log.push_back(fmt::format("id{}", v)); });
    e.AddListener([&](int v) { log.push_back(fmt::format("b{}", v)); }, b);
    e.AddListener([&](int v) { log.push_back(fmt::format("a again{}", v)); }, a);
    EXPECT_GT(byId, 0);
    EXPECT_EQ(e.runtimeListenerCount(), 4);
    e.RemoveListener(ListenerKey{}); // an empty key removes none
    EXPECT_EQ(e.runtimeListenerCount(), 4);
    e.RemoveListener(a);
    e.RemoveListener(byId);
    e.Invoke(7);
    EXPECT_EQ(log, (std::vector<std::string>{"b7"}));
    EXPECT_EQ(e.runtimeListenerCount(), 1);
}

TEST_F(UIEventTest, ChangesDuringAnInvokeCountFromTheNextOne) {
    UIEvent<> e;
    int later = 0;
    int second = 0;
    e.AddListener([&] {
        log.push_back("first");
        e.AddListener([&] { log.push_back("added"); });
        e.RemoveListener(second);
    });
    second = e.AddListener([&] { log.push_back("second"); });
    later = e.AddListener([&] {
        log.push_back("self-removing");
        e.RemoveListener(later);
    });
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "self-removing"}));
    log.clear();
    e.RemoveAllListeners();
    e.AddListener([&] {
        log.push_back("clearing");
        e.RemoveAllListeners();
    });
    e.AddListener([&] { log.push_back("after the clear"); });
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"clearing"}));
}

TEST_F(UIEventTest, OwnerBoundListenersEndWithTheirOwner) {
    UIEvent<bool> e;
    auto* owner = GameObject::Create("owner");
    static const char kTag = 0;
    e.AddListener(
        owner, [&](bool on) { log.push_back(on ? "on" : "off"); }, &kTag);
    e.Invoke(true);
    Object::DestroyImmediate(owner);
    e.Invoke(false);
    EXPECT_EQ(log, (std::vector<std::string>{"on"}));

    auto* other = GameObject::Create("other");
    e.AddListener(
        other, [&](bool) { log.push_back("other"); }, &kTag);
    e.RemoveListener(ListenerKey::Of(other, &kTag));
    e.Invoke(true);
    EXPECT_EQ(log.size(), 1u) << "removed by the owner's key";
}

TEST_F(UIEventTest, PersistentCallsPassTheirArgumentOrTheEventsFirstArgument) {
    auto* r = MakeReceiver("r");
    using Mode = PersistentCall::Mode;
    {
        UIEvent<int> e;
        e.AddPersistentCall(Call(r, "Defined"));
        e.AddPersistentCall(Call(r, "Void", Mode::Void, 5));
        e.AddPersistentCall(Call(r, "Int", Mode::Int, 5));
        e.AddPersistentCall(Call(r, "Str", Mode::String, std::string("x")));
        e.Invoke(3);
    }
    {
        UIEvent<bool> e;
        e.AddPersistentCall(Call(r, "Defined"));
        e.Invoke(true);
    }
    {
        UIEvent<float> e;
        e.AddPersistentCall(Call(r, "Defined"));
        e.AddPersistentCall(Call(r, "Float", Mode::Float, 0.5f));
        e.Invoke(0.25f);
    }
    {
        UIEvent<std::string> e;
        e.AddPersistentCall(Call(r, "Defined"));
        e.Invoke("typed");
    }
    {
        UIEvent<Vector2> e;
        e.AddPersistentCall(Call(r, "Defined"));
        e.AddPersistentCall(Call(r, "Bool", Mode::Bool, false));
        e.Invoke(Vector2{1, 2});
    }
    EXPECT_EQ(log, (std::vector<std::string>{"r.Defined(3)", "r.Void()", "r.Int(5)", "r.Str(x)",
                                             "r.Defined(true)", "r.Defined(0.25)", "r.Float(0.5)",
                                             "r.Defined(typed)", "r.Defined()", "r.Bool(false)"}));
}

TEST_F(UIEventTest, PersistentCallsReachSceneObjectsAndSkipDeadOrDisabledTargets) {
    auto* a = MakeReceiver("a");
    a->gameObject()->AddComponent<Receiver>();
    auto* gone = MakeReceiver("gone");
    auto* muted = MakeReceiver("muted");
    UIEvent<> e;
    e.AddPersistentCall(Call(a->gameObject(), "Open"));
    e.AddPersistentCall(Call(gone, "Open"));
    e.AddPersistentCall(Call(muted, "Open"));
    e.AddPersistentCall(Call(a, "Nope"));
    e.SetPersistentListenerState(2, false);
    e.SetPersistentListenerState(9, false); // out of range: ignored
    Object::DestroyImmediate(gone->gameObject());
    LogCapture capture;
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Open()", "a.Open()"})) << "every component of the object";
    EXPECT_TRUE(capture.Contains(LogType::Error, "UIEvent: a (Receiver) has no method Nope"));
    EXPECT_FALSE(e.GetPersistentCall(2).enabled);
    EXPECT_THROW(e.GetPersistentCall(4), std::out_of_range);
}

TEST_F(UIEventTest, AThrowingListenerStopsTheInvokeAndReachesItsCaller) {
    UIEvent<> e;
    e.AddListener([] { throw std::runtime_error("listener failed"); });
    e.AddListener([&] { log.push_back("after"); });
    EXPECT_THROW(e.Invoke(), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST_F(UIEventTest, CopiesCarryThePersistentCallsOnly) {
    SerializedFields::Declare<EventHolder>([](auto& f) { f.Field("onFire", &EventHolder::onFire); });
    SerializedFields::Declare<Receiver>([](auto&) {});
    auto* root = GameObject::Create("root");
    auto* holder = root->AddComponent<EventHolder>();
    auto* child = GameObject::Create("child");
    child->transform()->SetParent(root->transform(), false);
    auto* inside = child->AddComponent<Receiver>();
    auto* outside = MakeReceiver("outside");
    holder->onFire.AddPersistentCall(Call(inside, "Inside"));
    holder->onFire.AddPersistentCall(Call(outside, "Outside", PersistentCall::Mode::Int, 9));
    holder->onFire.AddListener([&](int) { log.push_back("runtime"); });

    GameObject* copy = Instantiate(root);
    ASSERT_TRUE(copy);
    auto* copied = copy->GetComponent<EventHolder>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->onFire.GetPersistentEventCount(), 2);
    EXPECT_EQ(copied->onFire.runtimeListenerCount(), 0);
    EXPECT_EQ(copied->onFire.GetPersistentCall(0).target.get(),
              copy->transform()->GetChild(0)->gameObject()->GetComponent<Receiver>())
        << "a reference inside the tree points into the copy";
    EXPECT_EQ(copied->onFire.GetPersistentCall(1).target.get(), outside);
    copied->onFire.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"child.Inside(1)", "outside.Outside(9)"}));
}

TEST_F(UIEventTest, TheSerialisedFormListsTheCalls) {
    struct Refs : SerializedRefs {
        Object* known = nullptr;
        Object* Resolve(const nlohmann::json& v) override {
            return v.is_object() && v.value("ref", 0) == 4 ? known : nullptr;
        }
        nlohmann::json Write(Object* o) override {
            return o == known && o ? nlohmann::json{{"ref", 4}} : nullptr;
        }
    } refs;
    auto* r = MakeReceiver("target");
    refs.known = r;
    UIEvent<float> e;
    e.AddPersistentCall(Call(r, "Close", PersistentCall::Mode::Void));
    e.AddPersistentCall(Call(r, "SetLevel", PersistentCall::Mode::Float, 2.5f));
    e.SetPersistentListenerState(1, false);
    nlohmann::json j = e.WriteJson(refs);
    EXPECT_EQ(j.dump(),
              R"({"calls":[{"argument":null,"enabled":true,"method":"Close","mode":1,"target":{"ref":4}},)"
              R"({"argument":2.5,"enabled":false,"method":"SetLevel","mode":3,"target":{"ref":4}}]})");
    UIEvent<float> back = UIEvent<float>::ReadJson(j, refs);
    ASSERT_EQ(back.GetPersistentEventCount(), 2);
    EXPECT_EQ(back.GetPersistentCall(0).target.get(), r);
    EXPECT_EQ(back.GetPersistentCall(1).mode, PersistentCall::Mode::Float);
    EXPECT_EQ(std::get<float>(back.GetPersistentCall(1).argument), 2.5f);
    EXPECT_FALSE(back.GetPersistentCall(1).enabled);
    EXPECT_EQ(UIEvent<float>::ReadJson(nlohmann::json::array(), refs).GetPersistentEventCount(), 0)
        << "malformed data reads as no calls";
    const nlohmann::json wrongKinds =
        nlohmann::json::parse(R"({"calls":[{"method":7,"mode":"x","enabled":"yes","argument":[1]}]})");
    UIEvent<float> kept = UIEvent<float>::ReadJson(wrongKinds, refs);
    ASSERT_EQ(kept.GetPersistentEventCount(), 1) << "keys of the wrong kind keep their defaults";
    EXPECT_EQ(kept.GetPersistentCall(0).method, "");
    EXPECT_EQ(kept.GetPersistentCall(0).mode, PersistentCall::Mode::EventDefined);
    EXPECT_TRUE(kept.GetPersistentCall(0).enabled);
}

} // namespace
