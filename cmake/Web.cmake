# What the web build (WebAssembly, cmake/wasm32-emscripten.cmake) adds to the programs.
#
# The programs that run under node (scripts/node-web.sh), the tests and the scenario runner, start
# by themselves when node loads them (Qt makes each program a module that waits to be called),
# read and write the machine's files (the goldens, the fonts), see the caller's environment
# (ambiente-node.js) and end with their status. kopla is the page's program instead.

# The faces the program draws with (no system fonts in WebAssembly): in fontes-web/ of the build,
# where Qt's font database looks under node (QT_QPA_FONTDIR, set by scripts/node-web.sh).
set(KOPLA_FONTES_WEB
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
file(COPY ${KOPLA_FONTES_WEB} DESTINATION ${PROJECT_BINARY_DIR}/fontes-web)

# Once every folder is read, on each program but kopla. They draw on Qt's offscreen platform (a
# static Qt links only the wasm one by itself). These options come after Qt's own (a program's
# libraries close its link line), so they win.
function(_kopla_programas_web pasta)
  get_property(_alvos DIRECTORY ${pasta} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_alvo ${_alvos})
    get_target_property(_tipo ${_alvo} TYPE)
    if(_tipo STREQUAL "EXECUTABLE" AND NOT _alvo STREQUAL "kopla")
      target_link_libraries(${_alvo} PRIVATE -sMODULARIZE=0 -sNODERAWFS=1 -sEXIT_RUNTIME=1
                            --pre-js=${PROJECT_SOURCE_DIR}/cmake/ambiente-node.js)
      qt_import_plugins(${_alvo} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
  endforeach()
  get_property(_subpastas DIRECTORY ${pasta} PROPERTY SUBDIRECTORIES)
  foreach(_subpasta ${_subpastas})
    _kopla_programas_web(${_subpasta})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _kopla_programas_web ${PROJECT_SOURCE_DIR})

# Asyncify lets a box's exec() wait in the browser, at 45 % more .wasm and twice the link. The
# program needs none: in a page it shows its boxes, the About dialog and the gravity field's menu
# without a nested loop (plataforma/LacoAninhadoQt.h). Kept as an option to measure it again.
option(KOPLA_ASYNCIFY "Link the page's program with Asyncify (not needed; for measuring)" OFF)

# Qt's own Portuguese catalogue (the fields' context menus), where the page's program looks for
# it, translations/ beside the program, as on Windows (inicio/Aplicacao.cpp).
set(KOPLA_TRADUCOES_WEB /usr/share/qt6/translations/qtbase_pt_BR.qm)

# The page's program: a module the page starts (Qt's loader calls createQtAppInstance), in the
# browser's own file system, with the faces in /fonts and the catalogue in /translations, beside
# the program there (ui/Fontes.cpp loads the faces).
function(kopla_programa_da_pagina alvo)
  set(_embutidos)
  foreach(_face ${KOPLA_FONTES_WEB})
    get_filename_component(_nome ${_face} NAME)
    list(APPEND _embutidos "--embed-file=${_face}@/fonts/${_nome}")
  endforeach()
  foreach(_catalogo ${KOPLA_TRADUCOES_WEB})
    get_filename_component(_nome ${_catalogo} NAME)
    list(APPEND _embutidos "--embed-file=${_catalogo}@/translations/${_nome}")
  endforeach()
  if(KOPLA_ASYNCIFY)
    target_link_libraries(${alvo} PRIVATE -sASYNCIFY)
  endif()
  # What qt_add_executable gives a program: Qt's initial memory, Qt's loader beside it
  # (qtloader.js), and the runtime methods Qt's platform calls (stringToUTF16 ...) with those the
  # page adds in the target's QT_WASM_EXTRA_EXPORTED_METHODS, read once every folder is.
  target_link_options(${alvo} PRIVATE "SHELL:-s INITIAL_MEMORY=50MB")
  configure_file(${KOPLA_PREFIXO}/plugins/platforms/qtloader.js
                 ${CMAKE_CURRENT_BINARY_DIR}/qtloader.js COPYONLY)
  # (A deferred call reads its arguments when it runs: the target's name goes in now.)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
                 CALL _qt_internal_add_wasm_extra_exported_methods [[${alvo}]])")
  target_link_libraries(${alvo} PRIVATE ${_embutidos})
  set_property(TARGET ${alvo} APPEND PROPERTY LINK_DEPENDS ${KOPLA_FONTES_WEB} ${KOPLA_TRADUCOES_WEB})
endfunction()
