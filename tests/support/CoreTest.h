#pragma once
// A test fixture with a fresh platform rooted in a temporary folder, so that the persistent data
// root, config.ini and the packages all live there, and every core singleton reset.
#include "core/config/AppConst.h"
#include "core/package/FilePackageManager.h"
#include "core/util/Utility.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace coretest {

struct CoreTest : ::testing::Test {
    enginetest::TestFolder folder;

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Platform::Reset(folder.str());
        Zor::Utility::ResetForTests();
        Zor::AppConst::Reset();
        Zor::FilePackageManager::ResetForTests();
    }
    void TearDown() override {
        Zor::FilePackageManager::ResetForTests();
        Zor::Utility::ResetForTests();
        engine::Platform::Reset();
    }

    std::string Path(const std::string& relative) const { return folder.str() + "/" + relative; }
    std::string Persistent(const std::string& relative) const {
        return folder.str() + "/PersistentData/" + relative;
    }
};

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::string& path, std::string_view text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline std::vector<std::uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

} // namespace coretest
