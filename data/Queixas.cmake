# What a validator's output complains of, shared by SemQueixas.cmake and VerificaInstalacao.cmake.
# kopla_queixas(OUTPUT ACCEPTED RESULT): RESULT is OUTPUT less its success line and less the
# lines of the ACCEPTED tags (a list, empty for none). An appstreamcli line reads
# "I: org.example.kopla.balistrel:43: unknown-tag developer"; its success line is
# "✔ Validation was successful." or, when it has only accepted lines to tell, "...: infos: 1";
# validate-tree heads each file's lines with the file's name.
# The validators' lines are read in English: under a desktop's pt_BR.UTF-8, appstreamcli says
# "Validação bem sucedida" and names its tags alike. Set before the validator runs.
set(ENV{LC_ALL} C.UTF-8)
set(ENV{LANGUAGE} "")

function(kopla_queixas _saida _aceitas _resultado)
  string(REPLACE "\n" ";" _linhas "${_saida}")
  set(_queixas)
  foreach(_linha IN LISTS _linhas)
    string(STRIP "${_linha}" _linha)
    if(_linha STREQUAL "" OR _linha MATCHES "Validation was successful"
       OR _linha MATCHES "^[^ :]+\\.(metainfo|appdata)\\.xml$")
      continue()
    endif()
    set(_aceita FALSE)
    foreach(_tag IN LISTS _aceitas)
      if(_linha MATCHES "^[IWEP]: [^ ]+: ${_tag}$")
        set(_aceita TRUE)
      endif()
    endforeach()
    if(NOT _aceita)
      list(APPEND _queixas "${_linha}")
    endif()
  endforeach()
  list(JOIN _queixas "\n" _queixas)
  set(${_resultado} "${_queixas}" PARENT_SCOPE)
endfunction()
