# What the web build (WebAssembly, cmake/wasm32-emscripten.cmake) adds to the programs. No Qt: the
# browser's page is HTML over the session core, built into one small module (web/modulo/).
#
# The programs that run under node (scripts/node-web.sh), the tests and the scenario runner, start
# by themselves when node loads them, read and write the machine's files (the goldens), see the
# caller's environment (ambiente-node.js) and end with their status. kopla is the page's module
# instead.

# Every byte of the module is downloaded: the plain code is built for size. The results are the
# same at any level (no contraction, no fast math, as everywhere).
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-Oz -DNDEBUG")

# Once every folder is read, on each program but kopla. These options come last on a link line.
function(_kopla_programas_web pasta)
  get_property(_alvos DIRECTORY ${pasta} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_alvo ${_alvos})
    get_target_property(_tipo ${_alvo} TYPE)
    if(_tipo STREQUAL "EXECUTABLE" AND NOT _alvo STREQUAL "kopla")
      target_link_libraries(${_alvo} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
                            --pre-js=${PROJECT_SOURCE_DIR}/cmake/ambiente-node.js)
      set_property(TARGET ${_alvo} APPEND PROPERTY LINK_DEPENDS
                   ${PROJECT_SOURCE_DIR}/cmake/ambiente-node.js)
    endif()
  endforeach()
  get_property(_subpastas DIRECTORY ${pasta} PROPERTY SUBDIRECTORIES)
  foreach(_subpasta ${_subpastas})
    _kopla_programas_web(${_subpasta})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _kopla_programas_web ${PROJECT_SOURCE_DIR})
