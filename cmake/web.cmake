# The page build (Emscripten): the libraries are our own wasm builds of Debian's sources
# (web/build.sh). The browser stands in for SQLite and libcurl: the save lives in IndexedDB and
# web requests go through the browser.
# SDL2_image reads PNG with its own stb code, yet its package file still asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_image REQUIRED)
foreach(lib SDL2_ttf SDL2_image)
  if(TARGET ${lib}::${lib}-static AND NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()
# <coroutine>, which this libc++ lacks.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/include)
set(DASH_TESTS OFF)
set(DASH_WEB_OUTPUT ${PROJECT_BINARY_DIR}/site CACHE PATH "where the page is written")

# dash_web_page(target): links `target` as the page's program, build/web/dashblade.{js,wasm,data},
# beside the page's index.html.
function(dash_web_page target)
  set(web ${PROJECT_SOURCE_DIR}/web)
  set(fonts /usr/share/fonts/truetype/dejavu)
  # SDL's sound needs these runtime helpers; a file keeps the $ away from the shell.
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/web_library_funcs.json "[\"$autoResumeAudioContext\",\"$dynCall\"]")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${DASH_WEB_OUTPUT})
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_BINARY_DIR}/web_library_funcs.json
    --pre-js=${web}/page.js
    --preload-file=${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf
    --preload-file=${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/page.js)
  configure_file(${web}/index.html ${DASH_WEB_OUTPUT}/index.html COPYONLY)
endfunction()
