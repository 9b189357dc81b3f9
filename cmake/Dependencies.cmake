# Every library comes from Debian 12 (tools/debian-packages.txt). Each is linked only by the target that needs it.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(glm REQUIRED)
find_package(SDL2 REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)

pkg_check_modules(TL_UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(TL_SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(TL_GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(TL_PANGO REQUIRED IMPORTED_TARGET pangocairo cairo)
pkg_check_modules(TL_SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(TL_SECRET REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(TL_SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(TL_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# Asio is used without Boost. Its choice of aligned allocation hangs on a library macro that is only defined once a
# standard header has been read, so a file that reads Asio first would free with `operator delete` what another
# file allocated with `aligned_alloc`: one way for every file.
add_library(tl_asio INTERFACE)
target_compile_definitions(tl_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED ASIO_DISABLE_STD_ALIGNED_ALLOC)
target_link_libraries(tl_asio INTERFACE Threads::Threads)
