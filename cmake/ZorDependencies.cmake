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
