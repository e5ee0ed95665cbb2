# The game library: every folder of src/ above the core. Included by the main build, with
# NUVERO_ROOT set to the repository root, after NuveroCore.cmake.
add_library(nuvero_game STATIC)
nuvero_precompile(nuvero_game)
nuvero_unity(nuvero_game)
target_include_directories(nuvero_game PUBLIC ${NUVERO_ROOT}/src)
target_link_libraries(nuvero_game
  PUBLIC nuvero_core
  PRIVATE PkgConfig::ZLIB PkgConfig::LIBZIP PkgConfig::UTF8PROC PkgConfig::CRYPTO)
foreach(dir data audio render ui net screens world game views features mods automation app)
  add_subdirectory(${NUVERO_ROOT}/src/${dir} ${CMAKE_BINARY_DIR}/src/${dir})
endforeach()
nuvero_unity_alone()
