# Most of what a file of this tree parses is the same system headers: the standard library, JSON
# (the serialized fields of every component) and fmt, pulled in by the engine's core headers.
# The libraries share one precompiled copy of them, the test binaries another one that also holds
# GoogleTest's headers (ZorTesting.cmake). A file still includes what it uses.
set(ZOR_SYSTEM_PCH_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <cstring> <deque> <filesystem>
    <functional> <map> <memory> <mutex> <optional> <set> <span> <sstream> <string> <string_view>
    <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <nlohmann/json.hpp>)

add_library(zor_system_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/SystemPch.cpp)
target_link_libraries(zor_system_pch PRIVATE zor_warnings)
target_precompile_headers(zor_system_pch PRIVATE ${ZOR_SYSTEM_PCH_HEADERS})

# A shared precompiled header is taken only by files compiled with the same options. The fuzz
# tree instruments some libraries and not others, so there each library makes its own.
function(zor_precompile_system_headers target)
    if(ZOR_BUILD_FUZZ)
        target_precompile_headers(${target} PRIVATE ${ZOR_SYSTEM_PCH_HEADERS})
    else()
        target_precompile_headers(${target} REUSE_FROM zor_system_pch)
    endif()
endfunction()
