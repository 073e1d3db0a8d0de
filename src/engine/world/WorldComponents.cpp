#include "engine/world/WorldComponents.h"

#include "engine/core/Engine.h"
#include "engine/core/SerializedFields.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/CapsuleCollider.h"
#include "engine/world/CullingGroup.h"
#include "engine/world/MeshCollider.h"
#include "engine/world/PolygonCollider2D.h"
#include "engine/world/SceneManager.h"
#include "engine/world/SphereCollider.h"
#include "engine/world/TextMesh.h"

namespace engine {

void RegisterWorldComponents() {
    SerializedFields::Declare<Collider>(
        [](auto& f) { f.Property("enabled", &Collider::enabled, &Collider::SetEnabled); });
    SerializedFields::Declare<PolygonCollider2D>([](auto& f) {
        f.Field("points", &PolygonCollider2D::points).Field("offset", &PolygonCollider2D::offset);
    });
    SerializedFields::Declare<BoxCollider>(
        [](auto& f) { f.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size); });
    SerializedFields::Declare<SphereCollider>(
        [](auto& f) { f.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius); });
    SerializedFields::Declare<CapsuleCollider>([](auto& f) {
        f.Field("center", &CapsuleCollider::center)
            .Field("radius", &CapsuleCollider::radius)
            .Field("height", &CapsuleCollider::height)
            .Field("direction", &CapsuleCollider::direction);
    });
    SerializedFields::Declare<MeshCollider>(
        [](auto& f) { f.Property("sharedMesh", &MeshCollider::sharedMesh, &MeshCollider::SetSharedMesh); });
    SerializedFields::Declare<TextMesh>([](auto& f) {
        f.Field("text", &TextMesh::text)
            .Field("color", &TextMesh::color)
            .Field("fontSize", &TextMesh::fontSize)
            .Field("characterSize", &TextMesh::characterSize);
    });
    Engine::RegisterModule({
        .name = "world",
        .attach =
            [](Engine& e) {
                e.AddPhaseHook(FramePhase::EarlyUpdate, [] { SceneManager::Advance(); });
                e.AddPhaseHook(FramePhase::Culling, [] { CullingGroup::EvaluateAll(); });
            },
        .quit = nullptr,
        .shutdown = [] { SceneManager::Reset(); },
    });
}

} // namespace engine
