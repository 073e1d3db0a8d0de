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
