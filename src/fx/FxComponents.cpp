#include "fx/FxComponents.h"

#include "engine/core/Engine.h"
#include "engine/core/SerializedFields.h"
#include "engine/core/TypeRegistry.h"
#include "fx/animation/FastAnimation.h"
#include "fx/animation/FastAnimationManager.h"
#include "fx/post/BloomEffect.h"
#include "fx/post/BlurEffect.h"
#include "fx/post/PostProcessing.h"
#include "fx/post/RadialBlurEffect.h"
#include "fx/render/AnimationOverrides.h"
#include "fx/render/EdgeShadow.h"
#include "fx/render/EffectLodAgent.h"
#include "fx/render/EffectLodManager.h"
#include "fx/render/LightMapViewer.h"
#include "fx/render/RendererSortLayerViewer.h"
#include "fx/render/VemoUVScroll.h"
#include "fx/world/DynamicShadowPartner.h"
#include "fx/world/EffectSorter.h"
#include "fx/world/ParticleScale.h"

namespace Zor {

void RegisterFxComponents() {
    using engine::SerializedFields;
    SerializedFields::Declare<FastAnimation::FastAnimation>();
    SerializedFields::Declare<VemoUVScroll>();
    SerializedFields::Declare<EdgeShadow>();
    SerializedFields::Declare<EffectLodManager>();
    SerializedFields::Declare<EffectLodAgent>();
    SerializedFields::Declare<AnimationOverrides>();
    SerializedFields::Declare<LightMapViewer>();
    SerializedFields::Declare<RendererSortLayerViewer>();
    SerializedFields::Declare<DynamicShadowPartner>();
    SerializedFields::Declare<ParticleScale>();
    engine::TypeRegistry::Register<EffectSorter>();
    SerializedFields::Declare<PostProcessing>([](auto& f) {
        f.Field("_useBlur", &PostProcessing::_useBlur)
            .Field("blurNum", &PostProcessing::blurNum)
            .Field("samplerScale", &PostProcessing::samplerScale)
            .Field("samplerRadius", &PostProcessing::samplerRadius)
            .Field("_useBloom", &PostProcessing::_useBloom)
            .Field("threshold", &PostProcessing::threshold)
            .Field("renderTextureResolutoinFactor", &PostProcessing::renderTextureResolutoinFactor)
            .Field("intensity", &PostProcessing::intensity)
            .Field("_useRadialBlur", &PostProcessing::_useRadialBlur)
            .Field("radialBlurCenterX", &PostProcessing::radialBlurCenterX)
            .Field("radialBlurCenterY", &PostProcessing::radialBlurCenterY)
            .Field("radialBlurFactor", &PostProcessing::radialBlurFactor);
    });
    engine::TypeRegistry::Register<BloomEffect>();
    engine::TypeRegistry::Register<BlurEffect>();
    engine::TypeRegistry::Register<RadialBlurEffect>();
    // The animation player's shared state (manager, pools, setters) belongs to one engine's run.
    engine::Engine::RegisterModule({"fx", {}, {}, [] {
                                        FastAnimation::FastAnimationManager::ResetState();
                                    }});
}

} // namespace Zor
