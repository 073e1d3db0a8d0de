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
#include "world/hud/HudAdjust.h"
#include "world/hud/HudAsyncImageMesh.h"
#include "world/hud/HudEffectMesh.h"
#include "world/hud/HudImageMesh.h"
#include "world/hud/HudLayout.h"
#include "world/hud/HudSpriteManager.h"
#include "world/hud/HudTextMesh.h"
#include "world/hud/WorldTileMesh.h"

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
    SerializedFields::Declare<HudSpriteManager>([](auto&) {});
    SerializedFields::Declare<HudLayoutElement>([](auto& f) {
        f.Field("_pivot", &HudLayoutElement::_pivot)
            .Field("_graphicsDirty", &HudLayoutElement::_graphicsDirty)
            .Field("_layoutDirty", &HudLayoutElement::_layoutDirty);
    });
    SerializedFields::Declare<HudMeshBase>([](auto& f) {
        f.Field("_renderOrder", &HudMeshBase::_renderOrder)
            .Field("_renderLv", &HudMeshBase::_renderLv)
            .Field("_color", &HudMeshBase::_color)
            .Field("_enableZ", &HudMeshBase::_enableZ);
    });
    SerializedFields::Declare<HudImageMesh>([](auto& f) {
        f.Field("_spriteName", &HudImageMesh::_spriteName)
            .Field("_height", &HudImageMesh::_height)
            .Field("_percent", &HudImageMesh::_percent);
    });
    SerializedFields::Declare<HudAsyncImageMesh>([](auto& f) {
        f.Field("_imageId", &HudAsyncImageMesh::_imageId)
            .Field("_height", &HudAsyncImageMesh::_height)
            .Field("_percent", &HudAsyncImageMesh::_percent);
    });
    SerializedFields::Declare<HudTextMesh>([](auto& f) {
        f.Field("_text", &HudTextMesh::_text)
            .Field("_font", &HudTextMesh::_font)
            .Field("_fontSize", &HudTextMesh::_fontSize)
            .Field("_characterSpace", &HudTextMesh::_characterSpace)
            .Field("_showOutline", &HudTextMesh::_showOutline)
            .Field("_outlineColor", &HudTextMesh::_outlineColor)
            .Field("_outlineDistance", &HudTextMesh::_outlineDistance);
    });
    SerializedFields::Declare<HudLayout>([](auto& f) {
        f.Field("_layoutType", &HudLayout::_layoutType)
            .Field("_space", &HudLayout::_space)
            .Field("_offset", &HudLayout::_offset);
    });
    SerializedFields::Declare<HudEffectMesh>([](auto& f) {
        f.Field("_width", &HudEffectMesh::_width)
            .Field("_height", &HudEffectMesh::_height)
            .Field("_effectScale", &HudEffectMesh::_effectScale)
            .Field("_assetId", &HudEffectMesh::_assetId);
    });
    SerializedFields::Declare<HudAdjust>([](auto& f) {
        f.Field("_adjustNodeTrans", &HudAdjust::_adjustNodeTrans)
            .Field("_autoScale", &HudAdjust::_autoScale)
            .Field("_baseScale", &HudAdjust::_baseScale)
            .Field("_lastFieldOfView", &HudAdjust::_lastFieldOfView);
    });
    SerializedFields::Declare<WorldTileMesh>([](auto& f) {
        f.Field("_color", &WorldTileMesh::_color).Field("_tileSize", &WorldTileMesh::_tileSize);
    });
}

} // namespace Zor
