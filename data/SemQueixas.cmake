# cmake [-DACEITAS=TAG;...] -P SemQueixas.cmake -- PROGRAM ARG...
# Runs a validator and fails when it fails or says anything at all beyond its success line:
# its warnings count as faults too. ACEITAS names the tags a validator may say and still pass:
# only what an older validator cannot judge (data/CMakeLists.txt says which).
include(${CMAKE_CURRENT_LIST_DIR}/Queixas.cmake)
set(_comando)
set(_depois_de_separador FALSE)
math(EXPR _ultimo "${CMAKE_ARGC} - 1")
foreach(_i RANGE ${_ultimo})
  if(_depois_de_separador)
    list(APPEND _comando "${CMAKE_ARGV${_i}}")
  elseif("${CMAKE_ARGV${_i}}" STREQUAL "--")
    set(_depois_de_separador TRUE)
  endif()
endforeach()
if(NOT _comando)
  message(FATAL_ERROR "usage: cmake -P SemQueixas.cmake -- PROGRAM ARG...")
endif()

execute_process(COMMAND ${_comando} RESULT_VARIABLE _estado OUTPUT_VARIABLE _saida
                ERROR_VARIABLE _saida)
string(STRIP "${_saida}" _saida)
message("${_saida}")
kopla_queixas("${_saida}" "${ACEITAS}" _queixas)
if(NOT _estado EQUAL 0 OR NOT _queixas STREQUAL "")
  message(FATAL_ERROR "${_comando}: status ${_estado}; complaints above")
endif()
