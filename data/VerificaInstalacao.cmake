# cmake -DBINARIOS=<build dir> -DPREFIXO=<scratch prefix> -DDADOS=<datadir> -DID=<application id>
#       -DAPPSTREAMCLI=<program> [-DACEITAS=TAG;...] -P VerificaInstalacao.cmake
# Installs the desktop component into an empty prefix, checks that each file sits in its standard
# place under the application id, and has appstreamcli validate the installed tree (metainfo,
# the desktop entry it launches, the icon) as a software centre would read it: no complaint but
# the ACEITAS tags (SemQueixas.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/Queixas.cmake)
file(REMOVE_RECURSE "${PREFIXO}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BINARIOS}" --prefix "${PREFIXO}"
                        --component desktop
                RESULT_VARIABLE _estado)
if(NOT _estado EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${_estado}")
endif()

foreach(_arquivo applications/${ID}.desktop metainfo/${ID}.metainfo.xml
                 icons/hicolor/scalable/apps/${ID}.svg icons/hicolor/32x32/apps/${ID}.png)
  if(NOT EXISTS "${PREFIXO}/${DADOS}/${_arquivo}")
    message(FATAL_ERROR "not installed: ${DADOS}/${_arquivo}")
  endif()
endforeach()

execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net --pedantic "${PREFIXO}"
                RESULT_VARIABLE _estado OUTPUT_VARIABLE _saida ERROR_VARIABLE _saida)
message("${_saida}")
kopla_queixas("${_saida}" "${ACEITAS}" _queixas)
if(NOT _estado EQUAL 0 OR NOT _queixas STREQUAL "")
  message(FATAL_ERROR "appstreamcli validate-tree: status ${_estado}; complaints above")
endif()
