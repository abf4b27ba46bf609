# Copies the page into DESTINO: the files of web/ (ARQUIVOS), the program (PROGRAMA.js and
# PROGRAMA.wasm, compressed with GZIP as kopla.js.gz and kopla.wasm.gz: the page decompresses them,
# so that any server sends a third of their size), the icons, kopla-tamanhos.js, the sizes for
# the progress bar, and last versao.json, the list of whatever files the folder then holds.
file(MAKE_DIRECTORY ${DESTINO})
set(KOPLA_NOME_EXIBIDO_PAGINA "${NOME_EXIBIDO}")
set(KOPLA_NOME_CURTO "${NOME_CURTO}")
# The About dialog's author in capitals, as the desktop's shows it.
string(TOUPPER "${AUTOR}" KOPLA_AUTOR_MAIUSCULO)
set(KOPLA_CONTATO "${CONTATO}")
foreach(_arquivo ${ARQUIVOS})
  configure_file(${ORIGEM}/${_arquivo} ${DESTINO}/${_arquivo} @ONLY)
endforeach()
file(COPY ${ICONES}/kopla.svg ${ICONES}/kopla-32.png DESTINATION ${DESTINO})
set(_enviados)
set(_proprios)
foreach(_tipo js wasm)
  set(_nome kopla.${_tipo})
  # Only the compressed program is in the page: an older build's raw one goes.
  file(REMOVE ${DESTINO}/${_nome})
  # -n: no name and no date in the header, the same bytes from the same program.
  execute_process(COMMAND ${GZIP} -9 -n -c ${PROGRAMA}.${_tipo} OUTPUT_FILE ${DESTINO}/${_nome}.gz
                  RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    file(REMOVE ${DESTINO}/${_nome}.gz)
    message(FATAL_ERROR "${GZIP} -9 ${PROGRAMA}.${_tipo}: ${_status}")
  endif()
  file(SIZE ${DESTINO}/${_nome}.gz _gz)
  file(SIZE ${PROGRAMA}.${_tipo} _bruto)
  list(APPEND _enviados "'${_nome}.gz': ${_gz}")
  list(APPEND _proprios "'${_nome}.gz': ${_bruto}")
endforeach()
list(JOIN _enviados ", " _enviados)
list(JOIN _proprios ", " _proprios)
file(WRITE ${DESTINO}/kopla-tamanhos.js
     "// The files' sizes as they are sent, for the progress bar while they load; and their own,\n"
     "// counted where the server has the browser decompress them.\n"
     "window.KOPLA_TAMANHOS = {${_enviados}};\n"
     "window.KOPLA_TAMANHOS_DESCOMPRIMIDOS = {${_proprios}};\n")

set(PASTA ${DESTINO})
include(${ORIGEM}/ListaDaVersao.cmake)
