#include "world/WorldComponents.h"

#include "engine/core/SerializedFields.h"
#include "world/BattleReportPlayer.h"
#include "world/CityName.h"
#include "world/CullingBehaviour.h"
#include "world/CullingManager.h"
#include "world/FogGrid.h"
#include "world/FogGridList.h"
#include "world/SceneDynamicLevelInfoList.h"
#include "world/SceneLoadManager.h"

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
}

} // namespace Zor
