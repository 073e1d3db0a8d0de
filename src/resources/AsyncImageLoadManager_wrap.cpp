// Zor.AsyncImageLoadManager for the scripts (Zor.AsyncImageLoadCallback is made by the tree).
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "resources/AsyncImageLoadManager.h"

namespace Zor {

namespace {
AsyncImageLoadManager* TheInstance() {
    return AsyncImageLoadManager::Instance();
}
} // namespace

void Zor_AsyncImageLoadManagerWrap::Register(script::Registrar& r) {
    Wrap::Class<AsyncImageLoadManager, engine::Behaviour>(r, "AsyncImageLoadManager")
        .Method<&TheInstance>("Instance")
        .Method<&AsyncImageLoadManager::Load>("Load")
        .Method<&AsyncImageLoadManager::Unload>("Unload")
        .Method<&AsyncImageLoadManager::CancelLoad>("CancelLoad")
        .Eq()
        .ToString();
}

} // namespace Zor
