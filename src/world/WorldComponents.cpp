#include "world/WorldComponents.h"

#include "engine/core/SerializedFields.h"
#include "world/BattleReportPlayer.h"
#include "world/CityName.h"
#include "world/CullingBehaviour.h"
#include "world/CullingManager.h"
#include "world/FogGrid.h"
#include "world/FogGridList.h"
#include "world/LittleGameLoader.h"
#include "world/MainCameraController.h"
#include "world/MainCameraDesignController.h"
#include "world/MainCameraMove.h"
#include "world/MainCameraRotate.h"
#include "world/MainCameraScale.h"
#include "world/SceneDynamicLevelInfoList.h"
#include "world/SceneLoadManager.h"
#include "world/ScreenPickListener.h"
#include "world/ScreenPickManager.h"

namespace Zor {

void RegisterWorldComponents() {
    using engine::SerializedFields;
    SerializedFields::Declare<CullingManager>([](auto& f) {
        f.Field("_camera", &CullingManager::_camera)
            .Field("_boundingDistanceLevel", &CullingManager::_boundingDistanceLevel)
            .Field("_multiplyingNum", &CullingManager::_multiplyingNum);
    });
    SerializedFields::Declare<CullingBehaviour>([](auto& f) {
        f.Field("_radius", &CullingBehaviour::_radius).Field("_dynamic", &CullingBehaviour::_dynamic);
    });
    SceneDynamicLevelInfoList::DeclareFields();
    SerializedFields::Declare<SceneLoadManager>([](auto&) {});
    SerializedFields::Declare<BattleReportPlayer>([](auto&) {});
    SerializedFields::Declare<FogGridList>([](auto& f) {
        f.Field("_gridSize", &FogGridList::_gridSize)
            .Field("_gridRowCount", &FogGridList::_gridRowCount)
            .Field("_gridColumnCount", &FogGridList::_gridColumnCount)
            .Field("_template", &FogGridList::_template)
            .Field("_cityRoot", &FogGridList::_cityRoot)
            .Field("_dirty", &FogGridList::_dirty);
    });
    SerializedFields::Declare<FogGrid>([](auto& f) {
        f.Field("_text", &FogGrid::_text)
            .Field("_tex", &FogGrid::_tex)
            .Property("_cityId", &FogGrid::cityId, &FogGrid::SetCityId)
            .Field("_column", &FogGrid::_column)
            .Field("_row", &FogGrid::_row)
            .Field("_gridSize", &FogGrid::_gridSize)
            .Field("_dirty", &FogGrid::_dirty);
    });
    SerializedFields::Declare<CityName>([](auto& f) { f.Field("_dirty", &CityName::_dirty); });
    SerializedFields::Declare<MainCameraController>([](auto& f) {
        using MCC = MainCameraController;
        f.Field("_camera", &MCC::_camera)
            .Field("_cameraEnabled", &MCC::_cameraEnabled)
            .Field("_cameraCullingMask", &MCC::_cameraCullingMask)
            .Field("_focusPoint", &MCC::_focusPoint)
            .Field("_curFocusPoint", &MCC::_curFocusPoint)
            .Field("_focusDistance", &MCC::_focusDistance)
            .Field("_curFocusDistance", &MCC::_curFocusDistance)
            .Field("_freeControl", &MCC::_freeControl)
            .Field("_moveSpeed", &MCC::_moveSpeed)
            .Field("_ellipseMoveMode", &MCC::_ellipseMoveMode)
            .Field("_moveRangeParam1", &MCC::_moveRangeParam1)
            .Field("_moveRangeParam2", &MCC::_moveRangeParam2);
    });
    SerializedFields::Declare<MainCameraMove>(
        [](auto& f) { f.Field("moveScale", &MainCameraMove::moveScale); });
    SerializedFields::Declare<MainCameraRotate>([](auto&) {});
    SerializedFields::Declare<MainCameraScale>([](auto& f) {
        f.Field("_miniFocusDistance", &MainCameraScale::_miniFocusDistance)
            .Field("_maxFocusDistance", &MainCameraScale::_maxFocusDistance);
    });
    SerializedFields::Declare<MainCameraDesignController>([](auto& f) {
        f.Field("_cameraRotate", &MainCameraDesignController::_cameraRotate)
            .Field("_cameraDistance", &MainCameraDesignController::_cameraDistance);
    });
    SerializedFields::Declare<ScreenPickManager>([](auto& f) {
        f.Field("_mainCamera", &ScreenPickManager::_mainCamera)
            .Field("allowMaxDis", &ScreenPickManager::allowMaxDis);
    });
    SerializedFields::Declare<ScreenPickListener>([](auto&) {});
    SerializedFields::Declare<LittleGameLoader>();
}

} // namespace Zor
