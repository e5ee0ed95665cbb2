# The platform layer and the core over it, with the packages they and the game need. Included by
# the main build, with NUVERO_ROOT set to the repository root.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
# Boost.Beast (header-only) carries the WebSocket of the browser-path sockets and the test server.
find_package(Boost 1.74 REQUIRED)

# The platform layer: hosts, retained UI layer, audio, files, sockets, HTTP.
add_library(nuvero_platform STATIC)
nuvero_precompile(nuvero_platform)
nuvero_unity(nuvero_platform)
target_include_directories(nuvero_platform PUBLIC ${NUVERO_ROOT}/src)
target_link_libraries(nuvero_platform
  PUBLIC Threads::Threads
  PRIVATE PkgConfig::SDL2 PkgConfig::CURL PkgConfig::HTTPLIB Boost::headers)
add_subdirectory(${NUVERO_ROOT}/src/platform ${CMAKE_BINARY_DIR}/src/platform)

# The core over the platform: utilities, threads, paths, build flags, the codec. What the fuzz
# targets, the test server and the game-data writer link.
add_library(nuvero_core STATIC)
nuvero_precompile(nuvero_core)
nuvero_unity(nuvero_core)
target_include_directories(nuvero_core PUBLIC ${NUVERO_ROOT}/src)
target_link_libraries(nuvero_core
  PUBLIC nuvero_platform
  PRIVATE PkgConfig::ZLIB PkgConfig::UTF8PROC PkgConfig::CRYPTO)
add_subdirectory(${NUVERO_ROOT}/src/core ${CMAKE_BINARY_DIR}/src/core)
