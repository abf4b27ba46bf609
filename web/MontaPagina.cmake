# Copies the page into DESTINO: the files of web/ (ARQUIVOS), the program (PROGRAMA.js, and
# PROGRAMA.wasm compressed with GZIP as kopla.wasm.gz: the page decompresses it, so that any server
# sends a third of its size), the icons, and kopla-tamanhos.js, the sizes for the progress bar.
file(MAKE_DIRECTORY ${DESTINO})
file(SIZE ${PROGRAMA}.wasm _wasm)
file(SIZE ${PROGRAMA}.js _js)
# The cache's name changes with every build of the program, not only with the version.
file(MD5 ${PROGRAMA}.wasm _resumo)
string(SUBSTRING ${_resumo} 0 12 _resumo)
set(KOPLA_VERSAO_PAGINA "${VERSAO}-${_resumo}")
set(KOPLA_NOME_EXIBIDO_PAGINA "${NOME_EXIBIDO}")
set(KOPLA_NOME_CURTO "${NOME_CURTO}")
foreach(_arquivo ${ARQUIVOS})
  configure_file(${ORIGEM}/${_arquivo} ${DESTINO}/${_arquivo} @ONLY)
endforeach()
file(COPY ${PROGRAMA}.js ${ICONES}/kopla.svg ${ICONES}/kopla-32.png DESTINATION ${DESTINO})
# Only the compressed program is in the page: an older build's raw one goes.
file(REMOVE ${DESTINO}/kopla.wasm)
# -n: no name and no date in the header, the same bytes from the same program.
execute_process(COMMAND ${GZIP} -9 -n -c ${PROGRAMA}.wasm OUTPUT_FILE ${DESTINO}/kopla.wasm.gz
                RESULT_VARIABLE _status)
if(NOT _status EQUAL 0)
  file(REMOVE ${DESTINO}/kopla.wasm.gz)
  message(FATAL_ERROR "${GZIP} -9 ${PROGRAMA}.wasm: ${_status}")
endif()
file(SIZE ${DESTINO}/kopla.wasm.gz _gz)
file(WRITE ${DESTINO}/kopla-tamanhos.js
     "// The files' sizes as they are sent, for the progress bar while they load; and the program's\n"
     "// own, counted where the server has the browser decompress it.\n"
     "window.KOPLA_TAMANHOS = {'kopla.js': ${_js}, 'kopla.wasm.gz': ${_gz}};\n"
     "window.KOPLA_TAMANHO_DO_PROGRAMA = ${_wasm};\n")
