// Zor.PostProcessing for the scripts: the switch and parameter fields (writing a use... field only
// stores it), the use... properties (writing applies at once) and the shared material. No
// constructor: scripts take the component from its camera's object.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "fx/post/PostProcessing.h"

namespace Zor {

void Zor_PostProcessingWrap::Register(script::Registrar& r) {
    using P = PostProcessing;
    Wrap::Class<P, engine::Behaviour>(r, "PostProcessing")
        .Eq()
        .ToString()
        .Var<&P::_useBlur>("_useBlur")
        .Var<&P::blurNum>("blurNum")
        .Var<&P::samplerScale>("samplerScale")
        .Var<&P::samplerRadius>("samplerRadius")
        .Var<&P::_useBloom>("_useBloom")
        .Var<&P::threshold>("threshold")
        .Var<&P::renderTextureResolutoinFactor>("renderTextureResolutoinFactor")
        .Var<&P::intensity>("intensity")
        .Var<&P::_useRadialBlur>("_useRadialBlur")
        .Var<&P::radialBlurCenterX>("radialBlurCenterX")
        .Var<&P::radialBlurCenterY>("radialBlurCenterY")
        .Var<&P::radialBlurFactor>("radialBlurFactor")
        .Property<&P::useBlur, &P::SetUseBlur>("useBlur")
        .Property<&P::useBloom, &P::SetUseBloom>("useBloom")
        .Property<&P::useRadialBlur, &P::SetUseRadialBlur>("useRadialBlur")
        .ReadOnly<&P::commonMat>("commonMat");
}

} // namespace Zor
