#pragma once
// Host classes that exist only for the binding tests, registered in module Zor like real ones.
#include "base/LuaByteBuffer.h"
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "script/LuaValue.h"

#include <memory>
#include <string>
#include <vector>

namespace bindingstest {

enum class PanelLayer : int { UIBack = 0, UINormal = 1, UIFront = 2 };

// A component with one member of every kind the scheme handles.
class Probe : public engine::Behaviour {
    ZOR_OBJECT(Probe, engine::Behaviour, "Zor.Probe")
public:
    using OnConnectCallback = Zor::Callbacks::OnConnectCallback;
    using OnMessageCallback = Zor::Callbacks::OnMessageCallback;

    int Add(int a, int b) const { return a + b; }
    std::string Echo(const std::string& s) { return s; }
    // Overload sets (see the registration for their order).
    std::string Crc(const std::vector<std::uint8_t>&) { return "bytes"; }
    std::string Crc(const std::string&) { return "string"; }
    std::string Pick(int) { return "int"; }
    std::string Pick(const std::string&) { return "string"; }
    std::string Pick(const script::LuaValue&) { return "any"; }
    std::string Pick(int, int) { return "int,int"; }
    int CountRest(const std::string&, const script::LuaParams& rest) { return static_cast<int>(rest.size()); }
    void Throw(const std::string& text) { throw std::runtime_error(text); }
    // A buffer whose array is longer than its Length.
    Zor::LuaByteBuffer Buffer() const {
        Zor::LuaByteBuffer b(std::vector<std::uint8_t>{'a', 'b', 'c', 'd', 'e'});
        b.Length = 2;
        return b;
    }
    PanelLayer Layer() const { return layer; }

    int value = 0;
    PanelLayer layer = PanelLayer::UINormal;
    OnConnectCallback onConnectCallback;
    OnMessageCallback onMessageCallback;
    static OnConnectCallback staticCallback;
};

// A plain host class made by scripts.
class Settings {
public:
    Settings() = default;
    Settings(int level, std::string name) : level(level), name(std::move(name)) {}
    int level = 0;
    std::string name = "default";
};

// A base registered after the class derived from it.
class ModuleBase : public engine::Behaviour {
    ZOR_OBJECT(ModuleBase, engine::Behaviour, "Zor.ModuleBase")
public:
    std::string ModuleName() const { return "module:" + name(); }
    int depth = 3;
};

class Panel final : public ModuleBase {
    ZOR_OBJECT(Panel, ModuleBase, "Zor.Panel")
};

} // namespace bindingstest
