# The browser build (emcmake, with the libraries of scripts/web/libs.sh in
# LR_WEB_PREFIX): the same targets as the desktop's find_package and
# pkg-config ones, made from that folder, and the compiler's settings.
if(NOT LR_WEB_PREFIX)
  message(FATAL_ERROR "LR_WEB_PREFIX is not set: build the page with scripts/web.sh")
endif()
set(P ${LR_WEB_PREFIX})

# libc++ 13 has its coroutines in std::experimental: a header maps them into std.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
# Symmetric transfer between sequences needs wasm's tail calls; the game's
# errors are C++ exceptions.
add_compile_options(-mtail-call -fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call -fexceptions)

function(lr_web_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  set(libs)
  foreach(lib IN LISTS ARG_LIBS)
    list(APPEND libs ${P}/lib/lib${lib}.a)
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}")
endfunction()

lr_web_library(nlohmann_json::nlohmann_json INCLUDES ${P}/include)
lr_web_library(SQLite::SQLite3 LIBS sqlite3 INCLUDES ${P}/include)
lr_web_library(PkgConfig::CAIRO LIBS cairo pixman-1 harfbuzz freetype
  INCLUDES ${P}/include ${P}/include/cairo ${P}/include/freetype2 ${P}/include/harfbuzz)
lr_web_library(PkgConfig::SDL2 LIBS SDL2_ttf SDL2_image SDL2_mixer SDL2 harfbuzz freetype
  INCLUDES ${P}/include ${P}/include/SDL2)
add_library(Threads::Threads INTERFACE IMPORTED)

# lr_web_page(TARGET): TARGET becomes the page's program (TARGET.js, .wasm and
# .data with the fonts of LR_WEB_FONTS), with the browser's loop, requests,
# kept files and application services (src/platform/web).
function(lr_web_page target)
  if(NOT LR_WEB_FONTS)
    message(FATAL_ERROR "LR_WEB_FONTS is not set: the folder of the page's fonts (scripts/web.sh makes it)")
  endif()
  file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
  add_library(lr_platform_web STATIC ${web_sources})
  target_link_libraries(lr_platform_web PUBLIC lr_engine lr_platform_sdl)
  lr_warnings(lr_platform_web)
  set(pre ${CMAKE_SOURCE_DIR}/src/platform/web/page/pre.js)
  target_link_libraries(${target} PRIVATE lr_platform_web)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
    # The connectivity code pulls in the socket functions, which need these.
    "-sEXPORTED_FUNCTIONS=['_main','_htons','_ntohs','_malloc','_free','_lr_scene','_lr_rect','_lr_scroll','_lr_hovered','_lr_picked']"
    "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','ccall']"
    --pre-js ${pre}
    --preload-file ${LR_WEB_FONTS}@/usr/share/fonts/truetype/noto)
  set_target_properties(${target} PROPERTIES SUFFIX .js LINK_DEPENDS "${pre}")
endfunction()
