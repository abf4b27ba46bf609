# What the Windows build adds to the program: the faces it draws with, shipped beside each
# executable in fonts/ with their licences (Windows has neither Liberation Sans nor DejaVu Sans;
# ui/Fontes.cpp loads them at start), from Debian's font packages.
set(KOPLA_FONTES_WINDOWS
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(_licencas ${PROJECT_BINARY_DIR}/licencas-das-fontes)
configure_file(/usr/share/doc/fonts-liberation2/copyright ${_licencas}/LICENCA-Liberation.txt COPYONLY)
configure_file(/usr/share/doc/fonts-dejavu-core/copyright ${_licencas}/LICENCA-DejaVu.txt COPYONLY)
list(APPEND KOPLA_FONTES_WINDOWS ${_licencas}/LICENCA-Liberation.txt ${_licencas}/LICENCA-DejaVu.txt)

# The faces in fonts/ beside the target's executable, after each build of it.
function(kopla_fontes_ao_lado alvo)
  add_custom_command(TARGET ${alvo} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${alvo}>/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KOPLA_FONTES_WINDOWS} $<TARGET_FILE_DIR:${alvo}>/fonts
    VERBATIM)
endfunction()
