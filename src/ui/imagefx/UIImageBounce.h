#pragma once
// A bounce on the image of its object, or on every image of its subtree (isApplyChildren): setting
// isEnable gives each target a material of "Zor/UI/UIBounce" with "_VertexParams" = the image's
// place in its canvas (local x, local y, 0, 0), "_CycleTime" = cycleTime and "_DeltaTime" = a
// random phase in 0..cycleTime; clearing it takes the materials back.
//
// The materials come from one pool for the whole run (a ring of 30 slots, so at most 29 spare
// materials) before new ones are made. The pool takes back only the materials this component
// handed out and that an image still shows: a material put on an image by someone else since
// (which may be shared) is left alone, and so is that image.
//
// Disabling or destroying the component while it bounces takes the materials back and clears
// isEnable, so enabling it again shows no bounce until isEnable is set again.
#include "base/RingBuffer.h"
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <random>
#include <vector>

namespace Zor {

class UIImageBounce final : public engine::Behaviour {
    ZOR_OBJECT(UIImageBounce, engine::Behaviour, "Zor.UIImageBounce")
public:
    static constexpr const char* kShaderName = "Zor/UI/UIBounce";
    static constexpr int kPoolSlots = 30;

    void SetIsEnable(bool value);
    void SetIsApplyChildren(bool value) { _isApplyChildren = value; }
    bool isEnable() const { return _isEnable; }

    // The shared pool; ResetPool empties it (the engine does at the end of a run).
    static RingBuffer<engine::Ref<engine::Material>>& s_materialQueue();
    static void ResetPool();
    // The random phases follow this seed from now on.
    static void SeedRandom(unsigned seed);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DeclareFields(engine::SerializedFields::Declarer<UIImageBounce>& f);

    static int s_vertexParamsId;
    static int s_cycleTimeId;
    static int s_deltaTimeId;
    engine::Ref<engine::Canvas> _parentCanvas;
    bool _isEnable = false;
    bool _isApplyChildren = false;
    float cycleTime = 2.0f;
    engine::Ref<engine::Image> m_SelfImage;
    std::vector<engine::Ref<engine::Image>> m_AllImages;

private:
    struct HandedOut {
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Material> material;
    };

    void Enable();
    void Disable();
    std::vector<engine::Image*> Targets();
    void ApplyTo(engine::Image* image);
    static std::mt19937& Random();

    std::vector<HandedOut> _handedOut;
};

} // namespace Zor
