// Zor.CullingManager for the scripts. A proxy argument is a Zor.CullingBehaviour or a
// Zor.CullingObject; nil adds or removes nothing. `_curSphereCount` is read-only: the count is
// the manager's own bookkeeping.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/CullingBehaviour.h"
#include "world/CullingManager.h"
#include "world/CullingObject.h"

namespace Zor {

namespace {

using CM = CullingManager;

CM* TheInstance() {
    return CM::Instance();
}
void AddBehaviour(CM& m, CullingBehaviour* proxy) {
    if (proxy) {
        m.AddCullingProxy(*proxy);
    }
}
void AddObject(CM& m, CullingObject* proxy) {
    if (proxy) {
        m.AddCullingProxy(*proxy);
    }
}
void RemoveBehaviour(CM& m, CullingBehaviour* proxy) {
    if (proxy) {
        m.RemoveCullingProxy(*proxy);
    }
}
void RemoveObject(CM& m, CullingObject* proxy) {
    if (proxy) {
        m.RemoveCullingProxy(*proxy);
    }
}

} // namespace

void Zor_CullingManagerWrap::Register(script::Registrar& r) {
    Wrap::Class<CM, engine::Behaviour>(r, "CullingManager")
        .Method<&TheInstance>("Instance")
        .Method<&CM::GetBoundingDistanceLevel>("GetBoundingDistanceLevel")
        .Method<&CM::SetBoundingDistanceLevel>("SetBoundingDistanceLevel")
        .Method<&CM::SetDistanceReferencePoint>("SetDistanceReferencePoint")
        .Method<&CM::ResetDistanceReferencePoint>("ResetDistanceReferencePoint")
        .Overloads<&AddBehaviour, &AddObject>("AddCullingProxy")
        .Overloads<&RemoveBehaviour, &RemoveObject>("RemoveCullingProxy")
        .Method<&CM::IsVisible>("IsVisible")
        .Method<&CM::GetDistance>("GetDistance")
        .Method<&CM::UpdateBoundSphere>("UpdateBoundSphere")
        .Eq()
        .ToString()
        .ReadOnly<&CM::curSphereCount>("_curSphereCount");
}

} // namespace Zor
