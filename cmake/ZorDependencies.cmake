# Every outside library comes from a Debian package (scripts/setup.sh) and is
# reached through one imported target named dep::<name>.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(zor_pkg name module)
    if(NOT TARGET dep::${name})
        pkg_check_modules(ZOR_PKG_${name} REQUIRED IMPORTED_TARGET GLOBAL ${module})
        add_library(dep::${name} ALIAS PkgConfig::ZOR_PKG_${name})
    endif()
endfunction()

zor_pkg(fmt fmt)
find_package(nlohmann_json 3 REQUIRED)
if(NOT TARGET dep::json)
    add_library(dep::json ALIAS nlohmann_json::nlohmann_json)
endif()

# Boost.Asio and Boost.Beast (header-only) with OpenSSL: TCP and secure WebSocket.
find_package(Boost 1.74 REQUIRED)
find_package(OpenSSL REQUIRED)
if(NOT TARGET dep::boost)
    add_library(dep::boost INTERFACE IMPORTED GLOBAL)
    target_link_libraries(dep::boost INTERFACE Boost::headers)
    target_compile_definitions(dep::boost INTERFACE BOOST_ASIO_NO_DEPRECATED BOOST_BEAST_USE_STD_STRING_VIEW)
endif()
if(NOT TARGET dep::ssl)
    add_library(dep::ssl ALIAS OpenSSL::SSL)
    add_library(dep::crypto ALIAS OpenSSL::Crypto)
endif()

# Lua 5.1, the C++ build, so that a Lua error unwinds C++ frames with their destructors.
zor_pkg(lua lua5.1-c++)
zor_pkg(sqlite3 sqlite3)
zor_pkg(protobuf protobuf)
zor_pkg(zip libzip)
zor_pkg(lzma liblzma)
zor_pkg(zlib zlib)
zor_pkg(curl libcurl)
# Test HTTP servers only (Debian builds it as a shared library).
zor_pkg(httplib cpp-httplib)
# Texture decoding and encoding.
zor_pkg(png libpng)
zor_pkg(jpeg libjpeg)
# QR codes (libqrencode-dev), and reading them back in tests (libzbar-dev).
zor_pkg(qrencode libqrencode)
zor_pkg(zbar zbar)
# Glyphs of font files (libfreetype-dev).
zor_pkg(freetype freetype2)
# Regular expressions over UTF-16 text with lazy quantifiers: the rich-text markup (libicu-dev).
zor_pkg(icu icu-i18n)
find_package(CLI11 CONFIG QUIET)
if(NOT TARGET dep::cli11)
    if(TARGET CLI11::CLI11)
        add_library(dep::cli11 ALIAS CLI11::CLI11)
    else()
        zor_pkg(cli11 CLI11)
    endif()
endif()

# Debian's cjson and bitop modules are built against Lua's C interface without linking a Lua of
# their own; their pkg-config files add the C build of Lua, which must never share a process with
# the C++ build. They are linked on their own and resolve every lua_* symbol against dep::lua.
function(zor_lua_module name lib header)
    if(NOT TARGET dep::${name})
        find_library(ZOR_LIB_${name} NAMES ${lib} REQUIRED)
        find_path(ZOR_INC_${name} NAMES ${header} PATH_SUFFIXES lua5.1 REQUIRED)
        add_library(dep::${name} UNKNOWN IMPORTED GLOBAL)
        set_target_properties(dep::${name} PROPERTIES
            IMPORTED_LOCATION ${ZOR_LIB_${name}}
            INTERFACE_INCLUDE_DIRECTORIES ${ZOR_INC_${name}}
            INTERFACE_LINK_LIBRARIES dep::lua)
    endif()
endfunction()
zor_lua_module(cjson lua5.1-cjson lua-cjson.h)
zor_lua_module(bitop lua5.1-bitop lua-bitop.h)
# Asio's fenced blocks use std::atomic_thread_fence, which GCC warns about under the thread
# sanitizer; the warning is about Asio's internals, not ours.
if(ZOR_SANITIZE MATCHES "thread")
    target_compile_options(dep::boost INTERFACE -Wno-tsan)
endif()
