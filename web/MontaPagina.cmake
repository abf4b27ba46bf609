# Copies the page into DESTINO: the files of web/ (ARQUIVOS), the program (PROGRAMA.js and
# PROGRAMA.wasm), the icons, and kopla-tamanhos.js, the files' sizes for the progress bar.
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
file(COPY ${PROGRAMA}.js ${PROGRAMA}.wasm ${ICONES}/kopla.svg ${ICONES}/kopla-32.png
     DESTINATION ${DESTINO})
file(WRITE ${DESTINO}/kopla-tamanhos.js
     "// The files' sizes, for the progress bar while they load.\n"
     "window.KOPLA_TAMANHOS = {'kopla.js': ${_js}, 'kopla.wasm': ${_wasm}};\n")
