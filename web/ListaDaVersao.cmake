# Writes PASTA/versao.json, the release's list: every file the page's folder holds (whatever they
# are), each with its size and SHA-256, the version (VERSAO) and an id that changes with any byte
# of any file. The service worker installs a release only when every file matches it, and the
# loader checks the program's files against it. A .gz file also has its content's size and hash
# (decompressed with GZIP): a server that sends it with Content-Encoding: gzip hands the browser
# the content. Included by MontaPagina.cmake; also run alone:
#   cmake -DPASTA=DIR -DVERSAO=1.3 [-DGZIP=gzip] -P ListaDaVersao.cmake
if(NOT PASTA OR NOT VERSAO)
  message(FATAL_ERROR "ListaDaVersao.cmake: PASTA and VERSAO")
endif()
if(NOT GZIP)
  find_program(GZIP gzip REQUIRED)
endif()
set(_lista_nome versao.json)
# The decompressed content goes outside the folder, which a server may be serving.
set(_lista_temp $ENV{TMPDIR})
if(NOT _lista_temp)
  set(_lista_temp /tmp)
endif()
file(GLOB_RECURSE _lista_arquivos RELATIVE ${PASTA} LIST_DIRECTORIES false ${PASTA}/*)
list(REMOVE_ITEM _lista_arquivos ${_lista_nome})
list(SORT _lista_arquivos)
set(_lista_itens)
foreach(_lista_arquivo ${_lista_arquivos})
  set(_lista_caminho ${PASTA}/${_lista_arquivo})
  file(SIZE ${_lista_caminho} _lista_tamanho)
  file(SHA256 ${_lista_caminho} _lista_resumo)
  set(_lista_item "\"tamanho\": ${_lista_tamanho}, \"sha256\": \"${_lista_resumo}\"")
  if(_lista_arquivo MATCHES "\\.gz$")
    string(RANDOM LENGTH 12 _lista_sorte)
    set(_lista_cru ${_lista_temp}/kopla-conteudo-${_lista_sorte})
    execute_process(COMMAND ${GZIP} -dc ${_lista_caminho} OUTPUT_FILE ${_lista_cru}
                    RESULT_VARIABLE _lista_status)
    if(NOT _lista_status EQUAL 0)
      file(REMOVE ${_lista_cru})
      message(FATAL_ERROR "${GZIP} -dc ${_lista_caminho}: ${_lista_status}")
    endif()
    file(SIZE ${_lista_cru} _lista_cru_tamanho)
    file(SHA256 ${_lista_cru} _lista_cru_resumo)
    file(REMOVE ${_lista_cru})
    string(APPEND _lista_item ", \"conteudo\": {\"tamanho\": ${_lista_cru_tamanho}, "
           "\"sha256\": \"${_lista_cru_resumo}\"}")
  endif()
  list(APPEND _lista_itens "    \"${_lista_arquivo}\": {${_lista_item}}")
endforeach()
list(JOIN _lista_itens ",\n" _lista_itens)
string(SHA256 _lista_id "${VERSAO}\n${_lista_itens}")
string(SUBSTRING ${_lista_id} 0 16 _lista_id)
file(WRITE ${PASTA}/${_lista_nome}
     "{\n  \"versao\": \"${VERSAO}\",\n  \"id\": \"${_lista_id}\",\n  \"arquivos\": {\n"
     "${_lista_itens}\n  }\n}\n")
