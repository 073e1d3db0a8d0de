// Zor.ObjectLoadManager for the scripts (Zor.ObjectLoadCallback is made by the registration tree).
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "resources/ObjectLoadManager.h"

namespace Zor {

namespace {
ObjectLoadManager* TheInstance() {
    return ObjectLoadManager::Instance();
}
void UnloadNoCache(ObjectLoadManager& m, const std::string& assetId, engine::GameObject* go) {
    m.Unload(assetId, go, false);
}
void UnloadCache(ObjectLoadManager& m, const std::string& assetId, engine::GameObject* go, bool ifCache) {
    m.Unload(assetId, go, ifCache);
}
engine::GameObject* GetRoot(ObjectLoadManager& m) {
    return m.root.get();
}
void SetRoot(ObjectLoadManager& m, engine::GameObject* go) {
    m.root = go;
}
} // namespace

void Zor_ObjectLoadManagerWrap::Register(script::Registrar& r) {
    Wrap::Class<ObjectLoadManager, engine::Behaviour>(r, "ObjectLoadManager")
        .Method<&TheInstance>("Instance")
        .Method<&ObjectLoadManager::Load>("Load")
        .Method<&ObjectLoadManager::ClearCache>("ClearCache")
        .Overloads<&UnloadNoCache, &UnloadCache>("Unload")
        .Method<&ObjectLoadManager::CancelLoad>("CancelLoad")
        .Eq()
        .ToString()
        .Property<&GetRoot, &SetRoot>("root");
}

} // namespace Zor
