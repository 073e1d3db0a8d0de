#include "world/FogGridList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/world/Physics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <string>

namespace Zor {

namespace {

bool BlockedBelow(const engine::Vector3& point) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(engine::Ray(point, engine::Vector3::down), hit);
}

std::optional<int> ParseId(const std::string& name) {
    int value = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data(), end, value);
    if (ec != std::errc() || ptr != end || name.empty()) {
        return std::nullopt;
    }
    return value;
}

std::string CellName(int row, int column) {
    return std::to_string(row) + "_" + std::to_string(column);
}

} // namespace

void FogGridList::SetGridSize(int gridSize) {
    _gridSize = gridSize;
    _dirty = true;
}

void FogGridList::SetGridRowCount(int rows) {
    _gridRowCount = rows;
    _dirty = true;
}

void FogGridList::SetGridColumnCount(int columns) {
    _gridColumnCount = columns;
    _dirty = true;
}

void FogGridList::Update() {
    if (!_dirty) {
        return;
    }
    ClearGrids();
    AddGrids();
    _dirty = false;
}

void FogGridList::ClearGrids() {
    engine::Transform* self = transform();
    while (self->childCount() > 0) {
        engine::Object::DestroyImmediate(self->GetChild(self->childCount() - 1)->gameObject());
    }
}

FogGridList::CityTable FogGridList::CityPositions() const {
    CityTable cities;
    const engine::Transform* root = _cityRoot.get();
    if (!root) {
        return cities;
    }
    std::set<int> seen;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* marker = root->GetChild(i);
        if (!marker->gameObject()->activeInHierarchy()) {
            continue;
        }
        const engine::Vector3 position = marker->position();
        if (BlockedBelow(position + engine::Vector3::up * kCityProbeHeight)) {
            continue;
        }
        const std::string& name = marker->gameObject()->name();
        const std::optional<int> id = ParseId(name);
        if (!id) {
            engine::Log::Error("FogGridList:City name is not an id!!name = {0}", name);
            continue;
        }
        if (!seen.insert(*id).second) {
            engine::Log::Error("FogGridList:City id repeats!!id = {0}", *id);
            continue;
        }
        cities.emplace_back(*id, position);
    }
    return cities;
}

void FogGridList::AddGrids() {
    const CityTable cities = CityPositions();
    const engine::Vector3 origin = transform()->position();
    const float size = static_cast<float>(_gridSize);
    for (int r = 0; r < _gridRowCount; ++r) {
        for (int c = 0; c < _gridColumnCount; ++c) {
            const engine::Vector3 local{static_cast<float>(c) * size, 0.0f, static_cast<float>(r) * size};
            if (BlockedBelow(origin + local)) {
                continue;
            }
            engine::GameObject* cell = engine::Instantiate(_template.get(), transform());
            if (!cell) {
                engine::Log::Error("FogGridList:No cell template!!");
                return;
            }
            cell->transform()->SetLocalPosition(local);
            cell->SetName(CellName(r, c));
            FogGrid* grid = cell->GetComponent<FogGrid>();
            if (!grid) {
                engine::Log::Error("FogGridList:The cell template has no FogGrid!!");
                return;
            }
            grid->_row = r;
            grid->_column = c;
            grid->_gridSize = size;
            CalcSingleFogGrid(*grid, cities);
        }
    }
}

void FogGridList::CalcSingleFogGrid(FogGrid& grid, const CityTable& cityPosDic) const {
    int candidate = -1;
    float best = kBestSquaredDistance;
    const engine::Vector3 cell = grid.transform()->position();
    for (const auto& [id, position] : cityPosDic) {
        const float dx = cell.x - position.x, dz = cell.z - position.z;
        const float s = dx * dx + dz * dz;
        if (s >= best) {
            continue;
        }
        if (!LineInWater(cell, position)) {
            candidate = id;
            best = s;
        } else if (grid.cityId() == -1) {
            candidate = NeighbourVote(grid, candidate);
        }
    }
    grid.SetCityId(candidate);
}

int FogGridList::NeighbourVote(const FogGrid& grid, int fallback) const {
    std::vector<std::pair<int, int>> counts; // id, count, in the order first counted
    for (int column = grid._column - 1; column <= grid._column + 1; ++column) {
        for (int row = grid._row - 1; row <= grid._row + 1; ++row) {
            const engine::Transform* t = transform()->Find(CellName(row, column));
            const FogGrid* neighbour = t ? t->gameObject()->GetComponent<FogGrid>() : nullptr;
            if (!neighbour || neighbour->cityId() == -1) {
                continue;
            }
            auto it = std::find_if(counts.begin(), counts.end(),
                                   [&](const auto& e) { return e.first == neighbour->cityId(); });
            if (it == counts.end()) {
                counts.emplace_back(neighbour->cityId(), 1);
            } else {
                ++it->second;
            }
        }
    }
    int winner = fallback, most = 0;
    for (const auto& [id, count] : counts) {
        if (count > most) {
            winner = id;
            most = count;
        }
    }
    return winner;
}

bool FogGridList::LineInWater(const engine::Vector3& startPos, const engine::Vector3& endPos) {
    const int n = static_cast<int>(engine::Vector3::Distance(startPos, endPos));
    if (n <= 9) {
        return false;
    }
    const engine::Vector3 direction = (endPos - startPos).normalized();
    for (int i = 0; i < n / 10; ++i) {
        if (BlockedBelow(startPos + direction * (kWaterSampleStep * static_cast<float>(i)))) {
            return true;
        }
    }
    return false;
}

} // namespace Zor
