#include "core/util/Utility.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/world/BoxCollider.h"
#include "support/EngineFixture.h"
#include "world/CityName.h"
#include "world/FogGridList.h"
#include "world/WorldComponents.h"

#include <gtest/gtest.h>

using namespace Zor;
using engine::Vector3;

namespace {

struct FogGridTest : enginetest::EngineTest {
    FogGridList* list = nullptr;
    engine::Transform* cities = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        RegisterWorldComponents();
        auto* cell = engine::ObjectStore::Create<engine::ObjectTemplate>(
            nlohmann::json{
                {"name", "Cell"},
                {"components",
                 {{{"type", "Zor.FogGrid"}, {"fields", {{"_text", {{"ref", 3}}}, {"_tex", {{"ref", 4}}}}}},
                  {{"type", "TextMesh"}, {"id", 3}},
                  {{"type", "SpriteRenderer"}, {"id", 4}}}}},
            std::vector<engine::Ref<engine::Object>>{});
        cities = engine::GameObject::Create("cities")->transform();
        list = engine::GameObject::Create("fog")->AddComponent<FogGridList>();
        list->_template = cell;
        list->_cityRoot = cities;
    }
    void Water(const Vector3& center, const Vector3& size) {
        auto* go = engine::GameObject::Create("water");
        go->transform()->SetPosition(center);
        go->AddComponent<engine::BoxCollider>()->size = size;
    }
    engine::GameObject* City(const std::string& name, const Vector3& at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(cities);
        go->transform()->SetPosition(at);
        return go;
    }
    void Build(int size, int rows, int columns) {
        list->SetGridSize(size);
        list->SetGridRowCount(rows);
        list->SetGridColumnCount(columns);
        engine->Steps(2, 0.016f); // the list builds, then the cells draw
    }
    // The city of every cell position, row by row; "_" for a cell left out.
    std::vector<std::string> Map(int rows, int columns) const {
        std::vector<std::string> out;
        for (int r = 0; r < rows; ++r) {
            std::string line;
            for (int c = 0; c < columns; ++c) {
                engine::Transform* t = list->transform()->Find(std::to_string(r) + "_" + std::to_string(c));
                line += (c ? " " : "") +
                        (t ? std::to_string(t->gameObject()->GetComponent<FogGrid>()->cityId()) : "_");
            }
            out.push_back(line);
        }
        return out;
    }
    FogGrid* Cell(int r, int c) const {
        return list->transform()
            ->Find(std::to_string(r) + "_" + std::to_string(c))
            ->gameObject()
            ->GetComponent<FogGrid>();
    }
};

TEST_F(FogGridTest, CellsOverWaterAreLeftOutAndEachCellTakesTheNearestCityItCanReach) {
    Water({30, -1, 10}, {8, 1, 40}); // a river under column 3
    City("7", {0, 0, 10});
    City("9", {50, 0, 10});
    Build(10, 3, 6);
    EXPECT_EQ(Map(3, 6), (std::vector<std::string>{"7 7 7 _ 9 9", "7 7 7 _ 9 9", "7 7 7 _ 9 9"}));
    EXPECT_EQ(list->transform()->childCount(), 15);
    FogGrid* cell = Cell(2, 4);
    EXPECT_EQ(cell->transform()->localPosition(), Vector3(40, 0, 20));
    EXPECT_EQ(cell->_row, 2);
    EXPECT_EQ(cell->_column, 4);
    EXPECT_EQ(cell->_gridSize, 10);
    EXPECT_EQ(cell->_text->text, "9");
    const std::uint32_t crc = Utility::GetCRC32(std::string_view("9"));
    EXPECT_EQ(engine::Color32(cell->_tex->color),
              engine::Color32(crc & 0xFF, (crc >> 8) & 0xFF, (crc >> 16) & 0xFF, 127));

    list->SetGridRowCount(1); // rebuilt from scratch next frame
    engine->Step(0.016f);
    EXPECT_EQ(list->transform()->childCount(), 5);
}

TEST_F(FogGridTest, ACityAcrossWaterGoesToTheMajorityOfTheAssignedNeighbours) {
    Water({10, -1, 10}, {2, 1, 2}); // a pond under cell 1_1, on the way from 1_2 to the city
    City("7", {0, 0, 10});
    Build(10, 2, 3);
    EXPECT_EQ(Map(2, 3), (std::vector<std::string>{"7 7 7", "7 _ 7"}));
    EXPECT_TRUE(FogGridList::LineInWater(Vector3(20, 0, 10), Vector3(0, 0, 10)));
}

TEST_F(FogGridTest, OutOfRangeCellsHaveNoCityAndANearCityIsReachedOverWater) {
    Water({5, -1, 0}, {2, 1, 2});
    City("9", {9, 0, 0});
    Build(200, 1, 2);
    EXPECT_EQ(Map(1, 2), std::vector<std::string>{"9 -1"});
    EXPECT_FALSE(FogGridList::LineInWater(Vector3(0, 0, 0), Vector3(9, 0, 0))) << "no samples below 10";
    EXPECT_EQ(Cell(0, 1)->_tex->color, engine::Color(1, 1, 1, 0.5f));
    EXPECT_EQ(Cell(0, 1)->_text->text, "-1");
}

TEST_F(FogGridTest, MarkersThatAreNotIdsOrRepeatAreSkippedWithALogLine) {
    Water({100, -1, 100}, {4, 1, 4});
    City("7", {0, 0, 0});
    City("seven", {10, 0, 0});
    City("7", {20, 0, 0});
    City("8", {100, 0, 100}); // over water: left out without a word
    City("", {30, 0, 0});
    City("12", {40, 0, 0})->SetActive(false);
    City("5", {50, 0, 0});
    engine::LogCapture log;
    const auto table = list->CityPositions();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0], (std::pair<int, Vector3>{7, {0, 0, 0}}));
    EXPECT_EQ(table[1], (std::pair<int, Vector3>{5, {50, 0, 0}}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "FogGridList:City name is not an id!!name = seven"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "FogGridList:City id repeats!!id = 7"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
}

TEST_F(FogGridTest, ACityLabelShowsItsMarkersName) {
    auto* marker = City("42", {0, 0, 0});
    auto* label = engine::GameObject::Create("label");
    label->transform()->SetParent(marker->transform());
    auto* text = label->AddComponent<engine::TextMesh>();
    label->AddComponent<CityName>()->_dirty = true;
    engine->Step(0.016f);
    EXPECT_EQ(text->text, "42");
}

} // namespace
