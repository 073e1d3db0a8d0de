#pragma once
// Lays the fog grid over the world map: a square grid of cells (from the cell template, whose root
// carries FogGrid) at the list's position, row-major, leaving out cells over blocked ground
// (anything a ray cast straight down from the cell's point hits), each assigned to a city: the
// nearest city marker (the children of `_cityRoot`, named by their city id) within a squared
// horizontal distance of 25,000 that a straight line over open ground reaches; when a nearer city
// lies across blocked ground, the city most of the already assigned neighbours belong to.
// Rebuilt in the frame after a property changes (or `_dirty` is raised in the scene).
//
// City markers over blocked ground are left out; a marker whose name is not an integer, or whose
// id an earlier marker has, is skipped with an error line.
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "world/FogGrid.h"

#include <utility>
#include <vector>

namespace Zor {

class FogGridList : public engine::Behaviour {
    ZOR_OBJECT(FogGridList, engine::Behaviour, "Zor.FogGridList")
public:
    // City id and world position, in marker order.
    using CityTable = std::vector<std::pair<int, engine::Vector3>>;

    static constexpr float kBestSquaredDistance = 25000.0f;
    static constexpr float kCityProbeHeight = 10.0f;
    static constexpr float kWaterSampleStep = 10.0f;

    int gridSize() const { return _gridSize; }
    void SetGridSize(int gridSize);
    int gridRowCount() const { return _gridRowCount; }
    void SetGridRowCount(int rows);
    int gridColumnCount() const { return _gridColumnCount; }
    void SetGridColumnCount(int columns);

    // Destroys every child at once, the last child first.
    void ClearGrids();
    void AddGrids();
    CityTable CityPositions() const;
    void CalcSingleFogGrid(FogGrid& grid, const CityTable& cityPosDic) const;
    // Whether blocked ground lies under the line, sampled every 10 units from its start (no samples
    // for a line shorter than 10).
    static bool LineInWater(const engine::Vector3& startPos, const engine::Vector3& endPos);

    void Update() override;

    int _gridSize = 80;
    int _gridRowCount = 100;
    int _gridColumnCount = 100;
    engine::Ref<engine::ObjectTemplate> _template;
    engine::Ref<engine::Transform> _cityRoot;
    bool _dirty = false;

private:
    // The city most of the cell's made neighbours (and itself) belong to, or `fallback`.
    int NeighbourVote(const FogGrid& grid, int fallback) const;
};

} // namespace Zor
