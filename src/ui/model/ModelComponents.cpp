#include "ui/model/ModelComponents.h"

#include "engine/core/Engine.h"
#include "engine/core/SerializedFields.h"
#include "engine/core/TypeRegistry.h"
#include "ui/model/ModelSlots.h"
#include "ui/model/UIEffectContainer.h"
#include "ui/model/UIEffectLayerAdjuster.h"
#include "ui/model/UIModelRenderer.h"
#include "ui/model/UIModelShader.h"
#include "ui/model/UIModelView.h"
#include "ui/model/UIModelViewport.h"
#include "ui/model/ViewportFollower.h"

namespace Zor {

void RegisterModelComponents() {
    using engine::SerializedFields;
    SerializedFields::Declare<UIModelView>([](auto& f) {
        f.Field("_scale", &UIModelView::_scale)
            .Field("_offset", &UIModelView::_offset)
            .Field("_angles", &UIModelView::_angles)
            .Field("_cameraFieldOfView", &UIModelView::_cameraFieldOfView)
            .Field("_grayValue", &UIModelView::_grayValue)
            .Field("_orthographic", &UIModelView::_orthographic)
            .Field("_enableRotate", &UIModelView::_enableRotate)
            .Field("_modelName", &UIModelView::_modelName);
    });
    SerializedFields::Declare<UIModelViewport>([](auto& f) {
        f.Field("_cameraDepth", &UIModelViewport::_cameraDepth)
            .Field("_scale", &UIModelViewport::_scale)
            .Field("_offset", &UIModelViewport::_offset)
            .Field("_angles", &UIModelViewport::_angles)
            .Field("_orthographic", &UIModelViewport::_orthographic)
            .Field("_enableRotate", &UIModelViewport::_enableRotate);
    });
    SerializedFields::Declare<UIModelRenderer>([](auto& f) {
        f.Field("_modelScale", &UIModelRenderer::_modelScale)
            .Field("_scaleScale", &UIModelRenderer::_scaleScale)
            .Field("_modelOffset", &UIModelRenderer::_modelOffset)
            .Field("_modelAngles", &UIModelRenderer::_modelAngles)
            .Field("_sortingOrderOffset", &UIModelRenderer::_sortingOrderOffset)
            .Field("_enableClip", &UIModelRenderer::_enableClip)
            .Field("_enableDragRotate", &UIModelRenderer::_enableDragRotate);
    });
    SerializedFields::Declare<UIEffectContainer>(
        [](auto& f) { f.Field("_assetId", &UIEffectContainer::_assetId); });
    engine::TypeRegistry::Register<UIEffectLayerAdjuster>();
    engine::TypeRegistry::Register<ViewportFollower>();
    engine::Engine::RegisterModule({"uimodel",
                                    [](engine::Engine&) { UIModelShader::Register(); },
                                    {},
                                    [] {
                                        UIModelView::s_slots().Reset();
                                        UIModelViewport::s_slots().Reset();
                                    }});
}

} // namespace Zor
