# The browser build (emscripten), configured by the web preset with the libraries that scripts/web/build.sh
# builds from Debian's sources. A page has no curl, no fontconfig and no processes to start: downloads go
# through the browser's fetch, links through window.open, fonts ship in the page's data file.

# What the browser does not compile: the desktop's side of those services, the libraries the desktop loads
# on first use (a page links them in), and the desktop's main.
set(rampflight_other_platform
    "/(WebDesktop|LinksDesktop|FontconfigPath|FontconfigLibrary|TtfLibrary|ImageLibrary|CurlLibrary|SdlLibrary|SharedLibrary|main)\\.cpp$")
# The static builds of the SDL libraries name their targets "-static".
foreach(lib SDL2 SDL2_ttf SDL2_image)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()
add_library(CURL::libcurl INTERFACE IMPORTED)
add_library(Fontconfig::Fontconfig INTERFACE IMPORTED)

# Emscripten's own SDL 1 headers would stand in front of SDL 2's; exceptions are on as on the desktop.
add_compile_options(-sUSE_SDL=0 -fexceptions)
# Its libc++ lacks <coroutine>, std::bit_cast and the range algorithms; web/include fills in what the game uses.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/web/include/library_gaps.hpp"
  -Wno-deprecated-experimental-coroutine)
add_link_options(-sUSE_SDL=0 -fexceptions)

set(RAMPFLIGHT_FONT_FOLDER /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVu Sans is on the build machine")

# Turns the executable into the page: index.html with its .js, .wasm and .data (the fonts) beside it.
function(rampflight_browser_page target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_SOURCE_DIR}/build/web)
  set(shell ${CMAKE_SOURCE_DIR}/web/shell.html)
  set(pre ${CMAKE_SOURCE_DIR}/web/pre.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell} ${pre})
  # The fonts keep the desktop's path inside the page's file system, where the font lookup falls back to.
  set(fonts "")
  foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
    list(APPEND fonts "SHELL:--preload-file ${RAMPFLIGHT_FONT_FOLDER}/${face}@/usr/share/fonts/truetype/dejavu/${face}")
  endforeach()
  target_link_options(${target} PRIVATE
    # The frame loop waits for the page's animation frame, so the calls from main down to it are unwound and
    # rewound on every frame. They pass through virtual calls and the JavaScript that catches C++ exceptions
    # (invoke_*), so neither may be left out of the instrumentation.
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sASYNCIFY_IMPORTS=@${CMAKE_SOURCE_DIR}/web/asyncify-imports.json
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
    -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0
    # Debian has no htmlmin for the page, which is small anyway.
    -sMINIFY_HTML=0
    "SHELL:-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ENV]"
    # SDL's browser audio calls these (listed in a file: a shell would eat their '$'); it starts the sound on the page's first press or key itself.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-js-functions.json
    "SHELL:--shell-file ${shell}" "SHELL:--pre-js ${pre}" ${fonts})
endfunction()
