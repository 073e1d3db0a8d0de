// Utility's helpers over scene objects: layers, render order, lookups in a hierarchy, skeleton
// swaps, sprite texture coordinates, the Android store page and opening a placed mini game.
#include "base/ListPool.h"
#include "core/components/LittleGameLauncher.h"
#include "core/util/Utility.h"
#include "engine/core/GameObject.h"
#include "engine/platform/JavaRuntime.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

#include <array>
#include <stdexcept>

namespace Zor {

namespace {

void SetLayerTree(engine::GameObject* go, int layer, bool includeChildren) {
    go->SetLayer(layer);
    if (!includeChildren) {
        return;
    }
    engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        SetLayerTree(t->GetChild(i)->gameObject(), layer, true);
    }
}

} // namespace

void Utility::SetLayer(engine::GameObject* go, int layer, bool includeChildren) {
    if (!go) {
        return;
    }
    if (layer < 0 || layer >= engine::LayerMask::kLayerCount) {
        engine::Log::Error("Utility.SetLayer: layer {0} of {1} is outside 0..31", layer, go->name());
        return;
    }
    SetLayerTree(go, layer, includeChildren);
}

void Utility::SetLayer(engine::GameObject* go, std::string_view layerName, bool includeChildren) {
    if (!go) {
        return;
    }
    const int layer = engine::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        engine::Log::Error("Utility.SetLayer: no layer is named \"{0}\" (object {1})", layerName, go->name());
        return;
    }
    SetLayerTree(go, layer, includeChildren);
}

void Utility::CopyLayerAndRenderOrder(engine::Transform* baseTrans, engine::Transform* targetTrans) {
    if (!baseTrans || !targetTrans) {
        return;
    }
    SetLayer(targetTrans->gameObject(), baseTrans->gameObject()->layer(), true);
    engine::Canvas* canvas = baseTrans->GetComponentInParent<engine::Canvas>();
    if (!canvas) {
        return;
    }
    const std::string layerName = canvas->sortingLayerName();
    for (engine::Renderer* r : targetTrans->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        r->SetSortingLayerName(layerName);
        r->SetSortingOrder(canvas->sortingOrder);
    }
}

engine::Transform* Utility::FindRecursive(engine::Transform* trans, std::string_view nodeName) {
    if (!trans) {
        return nullptr;
    }
    if (nodeName.empty() || trans->gameObject()->name() == nodeName) {
        return trans;
    }
    for (int i = 0; i < trans->childCount(); ++i) {
        if (engine::Transform* found = FindRecursive(trans->GetChild(i), nodeName)) {
            return found;
        }
    }
    return nullptr;
}

std::string Utility::MakeObjectPathInHierarchy(engine::Transform* trans) {
    std::string path;
    for (engine::Transform* t = trans; t; t = t->parent()) {
        path.insert(0, "/" + t->gameObject()->name());
    }
    return path;
}

BoneDictionary Utility::GetBoneDictionary(engine::Transform* rootTrans) {
    BoneDictionary bones;
    if (!rootTrans) {
        return bones;
    }
    for (engine::Transform* t : rootTrans->gameObject()->GetComponentsInChildren<engine::Transform>()) {
        if (!bones.emplace(t->gameObject()->name(), t).second) {
            throw std::invalid_argument("GetBoneDictionary: two bones are named \"" +
                                        t->gameObject()->name() + "\" under " +
                                        rootTrans->gameObject()->name());
        }
    }
    return bones;
}

bool Utility::ReplaceSkinnedMeshRenderer(engine::Transform* dstSmrTrans, engine::Transform* newSmrRootTrans,
                                         const BoneDictionary& boneDic) {
    engine::SkinnedMeshRenderer* dst =
        dstSmrTrans ? dstSmrTrans->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    if (!dst) {
        engine::Log::Error("ReplaceSmr:No SkinnedMeshRenderer On dstSmrTrans !!");
        return false;
    }
    engine::SkinnedMeshRenderer* src =
        newSmrRootTrans ? newSmrRootTrans->GetComponentInChildren<engine::SkinnedMeshRenderer>() : nullptr;
    if (!src) {
        engine::Log::Error("ReplaceSmr:No SkinnedMeshRenderer On newSmrRootTrans!! ");
        return false;
    }
    std::vector<engine::Transform*>* bones = ListPool<engine::Transform*>::Get();
    for (engine::Transform* bone : src->bones()) {
        // A destroyed bone has no name to look up; it fits nothing.
        const std::string name = bone ? bone->gameObject()->name() : std::string("null");
        auto it = boneDic.find(name);
        engine::Transform* found = (bone && it != boneDic.end()) ? it->second.get() : nullptr;
        if (!found) {
            engine::Log::Error("ReplaceSmr:bone name not fit!!name = {0}", name);
            ListPool<engine::Transform*>::Release(bones);
            return false;
        }
        bones->push_back(found);
    }
    dst->SetBones(*bones);
    dst->SetSharedMaterials(src->sharedMaterials());
    dst->SetSharedMesh(src->sharedMesh());
    ListPool<engine::Transform*>::Release(bones);
    return true;
}

engine::Vector4 Utility::GetSpriteUvRect(const engine::Sprite* sprite) {
    if (!sprite) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const engine::Rect r = sprite->uvRect();
    return {r.x, r.y, r.width, r.height};
}

void Utility::OpenAndroidShop(std::string_view idOrPackageName) {
    OpenAndroidShop(idOrPackageName, "com.android.vending");
}

void Utility::OpenAndroidShop(std::string_view idOrPackageName, std::string_view shopName) {
    try {
        engine::AndroidJavaObject intent("android.content.Intent");
        const engine::JavaValue action =
            engine::AndroidJavaClass("android.content.Intent").GetStatic("ACTION_VIEW");
        const engine::JavaValue uri =
            engine::AndroidJavaClass("android.net.Uri")
                .CallStaticValue("parse", "market://details?id=" + std::string(idOrPackageName));
        intent.Call("setAction", action);
        intent.Call("setData", uri);
        intent.Call("setPackage", std::string(shopName));
        engine::AndroidJavaObject::CurrentActivity().Call("startActivity", intent.handle());
    } catch (const engine::AndroidJavaException& e) {
        // No Java here (desktop), or Java refused: the store page stays closed.
        engine::Log::Warning("Utility.OpenAndroidShop: {0}", e.what());
    }
}

void Utility::LittleGameStart(engine::GameObject* obj, const Callbacks::LittleGame_OnGameOverCallback& cb,
                              const std::string& gameParams) {
    if (!obj)
        return;
    auto* launcher = obj->GetComponent<LittleGame::LittleGameLauncher>();
    if (!launcher) {
        engine::Log::Error("LittleGameStart: MiniGame Have not <LittleGameLauncher> cmp, please check!!!");
        return;
    }
    launcher->GameOpen(cb, gameParams);
}

} // namespace Zor
