// The patch list reader and the planner of the cheapest chain.
#include "engine/core/Log.h"
#include "launcher/PatchList.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Zor::PatchList;

// A chain as "start>end:size:crc" steps joined by spaces.
std::string Describe(const std::vector<PatchList::PatchInfo>& chain) {
    std::string out;
    for (const auto& p : chain) {
        if (!out.empty())
            out += ' ';
        out += PatchList::VersionValueToString(p.startVer) + ">" + PatchList::VersionValueToString(p.endVer) +
               ":" + std::to_string(p.size) + ":" + p.crc32;
    }
    return out;
}

std::string Plan(const std::string& list, const std::string& installed, const std::string& published) {
    PatchList patches("/nonexistent/patchlist.txt");
    patches.LoadText(list);
    return Describe(patches.GetCriticalPatchList(installed, published));
}

struct PlanCase {
    const char* name;
    const char* list;
    const char* installed;
    const char* published;
    const char* chain;
};

class PlanTable : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanTable, ChoosesTheCheapestChainInRange) {
    engine::Log::SetEcho(false);
    const PlanCase& c = GetParam();
    EXPECT_EQ(Plan(c.list, c.installed, c.published), c.chain);
}

constexpr const char* kTwoStepsAndDirect = "1.0.0|1.0.1|100|11\n1.0.1|1.0.2|100|22\n1.0.0|1.0.2|150|33\n";

INSTANTIATE_TEST_SUITE_P(
    Chains, PlanTable,
    ::testing::Values(
        PlanCase{"DirectIsCheaper", kTwoStepsAndDirect, "1.0.0", "1.0.2", "1.0.0>1.0.2:150:33"},
        PlanCase{"StepsAreCheaper", "1.0.0|1.0.1|100|11\n1.0.1|1.0.2|100|22\n1.0.0|1.0.2|250|33\n", "1.0.0",
                 "1.0.2", "1.0.0>1.0.1:100:11 1.0.1>1.0.2:100:22"},
        PlanCase{"ATieKeepsTheDirectPatch", "1.0.0|1.0.1|100|11\n1.0.1|1.0.2|100|22\n1.0.0|1.0.2|200|33\n",
                 "1.0.0", "1.0.2", "1.0.0>1.0.2:200:33"},
        PlanCase{"LinesInReverseOrder", "1.0.1|1.0.2|100|22\n1.0.0|1.0.1|100|11\n", "1.0.0", "1.0.2",
                 "1.0.0>1.0.1:100:11 1.0.1>1.0.2:100:22"},
        PlanCase{"StartBelowTheInstalledVersionIsOutOfRange", kTwoStepsAndDirect, "1.0.1", "1.0.2",
                 "1.0.1>1.0.2:100:22"},
        PlanCase{"EndBeyondThePublishedVersionIsOutOfRange", "1.0.0|1.0.1|100|11\n1.0.1|1.0.3|10|22\n",
                 "1.0.0", "1.0.2", ""},
        PlanCase{"ThreeArchivesWithACostlierDirectOne",
                 "1.0.0|1.0.1|10|1\n1.0.1|1.0.2|10|2\n1.0.2|1.0.3|10|3\n1.0.0|1.0.3|31|4\n", "1.0.0", "1.0.3",
                 "1.0.0>1.0.1:10:1 1.0.1>1.0.2:10:2 1.0.2>1.0.3:10:3"},
        PlanCase{"NoRoute", "1.0.0|1.0.1|100|11\n1.0.2|1.0.3|100|22\n", "1.0.0", "1.0.3", ""},
        PlanCase{"ARouteReachingTheBoundIsNoRoute", "1.0.0|1.0.1|600000000|1\n1.0.1|1.0.2|600000000|2\n",
                 "1.0.0", "1.0.2", ""},
        PlanCase{"ARouteJustBelowTheBound", "1.0.0|1.0.1|500000000|1\n1.0.1|1.0.2|499999999|2\n", "1.0.0",
                 "1.0.2", "1.0.0>1.0.1:500000000:1 1.0.1>1.0.2:499999999:2"},
        PlanCase{"AnEmptyListPlansNothing", "", "1.0.0", "1.0.1", ""},
        PlanCase{"TheSameVersionNeedsNoPatch", kTwoStepsAndDirect, "1.0.2", "1.0.2", ""},
        PlanCase{"ShortLinesAndExtraFieldsAndWindowsLineEnds", "1.0.0|1.0.1\r\n1.0.0|1.0.1|5|77|extra\r\n",
                 "1.0.0", "1.0.1", "1.0.0>1.0.1:5:77"},
        PlanCase{"ACrcWithLeadingZerosStaysAsWritten", "1.0.0|1.0.1|5|0042\n", "1.0.0", "1.0.1",
                 "1.0.0>1.0.1:5:0042"},
        PlanCase{"ANegativeSizeIsRefusedSoItCannotUndercutTheRealChain",
                 "1.0.0|1.0.1|100|11\n1.0.1|1.0.2|100|22\n1.0.0|1.0.2|-500|33\n", "1.0.0", "1.0.2",
                 "1.0.0>1.0.1:100:11 1.0.1>1.0.2:100:22"},
        PlanCase{"ANonNumericFieldSkipsOnlyItsLine",
                 "1.0.0|1.0.1|100|11\n1.0.1|1.0.2|big|22\n1.0.1|1.0.x|1|5\n1.0.1|1.0.2|100|23\n", "1.0.0",
                 "1.0.2", "1.0.0>1.0.1:100:11 1.0.1>1.0.2:100:23"},
        PlanCase{"APartOf1000IsNoVersion", "1.0.0|1.1000.0|1|1\n1.0.0|1.0.1000|1|2\n1.0.0|2.0.0|7|3\n",
                 "1.0.0", "2.0.0", "1.0.0>2.0.0:7:3"},
        PlanCase{"VersionsBeyond32Bits", "2147.0.0|2148.0.0|5|1\n2148.0.0|9000000.1.2|5|2\n", "2147.0.0",
                 "9000000.1.2", "2147.0.0>2148.0.0:5:1 2148.0.0>9000000.1.2:5:2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PatchList, VersionTextsAndValues) {
    struct Case {
        const char* text;
        std::int64_t value;
    } cases[] = {
        {"1.2.3", 1002003},
        {"1.2.10", 1002010},
        {"0.0.0", 0},
        {"1.2", 0},
        {"", 0},
        {"1.2.3.4", 1002003},
        {"1.2.x", 0},
        {"1.1000.0", 0},
        {"1.0.1000", 0},
        {"1.-2.3", 0},
        {"+1.2.3", 0},
        {" 1.2.3", 0},
        {"999.999.999", 999999999},
        {"2148.0.0", 2148000000},
        {"9223372036853.0.0", 9223372036853000000},
        {"9223372036854.0.0", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PatchList::VersionStringToValue(c.text), c.value) << c.text;

    for (const char* text : {"1.2.3", "1.2.10", "0.0.0", "10.0.7", "2148.3.999", "9223372036853.999.999"})
        EXPECT_EQ(PatchList::VersionValueToString(PatchList::VersionStringToValue(text)), text);
    EXPECT_EQ(PatchList::VersionValueToString(1002003), "1.2.3");
    EXPECT_LT(PatchList::VersionStringToValue("1.2.3"), PatchList::VersionStringToValue("1.2.10"));
}

TEST(PatchList, ASecondPatchBetweenTheSameNodesIsLoggedAndTheFirstStays) {
    engine::LogCapture capture;
    engine::Log::SetEcho(false);
    EXPECT_EQ(Plan("1.0.0|1.0.1|100|11\n1.0.0|1.0.1|50|99\n", "1.0.0", "1.0.1"), "1.0.0>1.0.1:100:11");
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "SetNodeDistance>has key: 0_1"));
}

TEST(PatchList, RefusedLinesAreLoggedWithTheFieldThatFailed) {
    engine::LogCapture capture;
    engine::Log::SetEcho(false);
    PatchList patches("/nonexistent/patchlist.txt");
    patches.LoadText("1.0.0|1.0.1|-1|1\n1.0|1.0.1|1|1\n1.0.0|1.0.1|1|1\n");
    EXPECT_EQ(patches.allPatchList().size(), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error,
                                 "PatchList:Skip Bad Line!!line = 1.0.0|1.0.1|-1|1, field = size"));
    EXPECT_TRUE(capture.Contains(engine::LogType::Error,
                                 "PatchList:Skip Bad Line!!line = 1.0|1.0.1|1|1, field = start version"));
}

TEST(PatchList, NodesAreNumberedInTheOrderFirstMet) {
    PatchList patches("/nonexistent/patchlist.txt");
    patches.LoadText("1.0.1|1.0.2|100|22\n1.0.0|1.0.1|100|11\n");
    ASSERT_FALSE(patches.GetCriticalPatchList(1000000, 1000002).empty());
    EXPECT_EQ(patches.GetNodeDistance(0, 1), 100); // 1.0.1 -> 1.0.2
    EXPECT_EQ(patches.GetNodeCrc32(2, 0), "11");   // 1.0.0 -> 1.0.1
    EXPECT_EQ(patches.GetNodeDistance(1, 0), PatchList::INVALID_DISTANCE);
    EXPECT_EQ(patches.GetNodeCrc32(1, 0), "");
}

TEST(PatchList, ReadsItsFileAtConstructionAndAnAbsentFileIsEmpty) {
    enginetest::TestFolder folder;
    const std::string path = folder.str() + "/patchlist.txt";
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF"
                                          << "1.0.0|1.0.1|3|9\n";
    PatchList patches(path);
    EXPECT_EQ(Describe(patches.GetCriticalPatchList("1.0.0", "1.0.1")), "1.0.0>1.0.1:3:9");
    EXPECT_TRUE(PatchList(folder.str() + "/missing.txt").allPatchList().empty());
}

TEST(PatchList, RangeIsStartAtOrAboveAndEndAtOrBelow) {
    PatchList::PatchInfo patch{1000001, 1000002, 1, "x"};
    EXPECT_TRUE(PatchList::IsPatchInRanged(1000001, 1000002, patch));
    EXPECT_TRUE(PatchList::IsPatchInRanged(1000000, 1000003, patch));
    EXPECT_FALSE(PatchList::IsPatchInRanged(1000002, 1000003, patch));
    EXPECT_FALSE(PatchList::IsPatchInRanged(1000000, 1000001, patch));
}

} // namespace
