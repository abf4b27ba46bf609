# cmake -P SemQueixas.cmake -- PROGRAM ARG...
# Runs a validator and fails when it fails or says anything at all beyond its success line:
# its warnings count as faults too.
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
# appstreamcli says "Validation was successful." when it has nothing to say.
string(REGEX REPLACE "^[^\n]*Validation was successful\\.?$" "" _queixas "${_saida}")
if(NOT _estado EQUAL 0 OR NOT _queixas STREQUAL "")
  message(FATAL_ERROR "${_comando}: status ${_estado}; complaints above")
endif()
