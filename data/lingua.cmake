# The word-pair lists of the word translation tool, Dict/<Language>.dat, made from Debian's
# FreeDict English dictionaries (packages dict-freedict-eng-*, installed by scripts/setup.sh).
# The dictionaries are GPL, so the lists are generated here and never kept in the repository.
set(VARNEL_FREEDICT_DIR /usr/share/dictd CACHE PATH "Folder of the FreeDict dictd files")
set(LINGUA_LANGUAGES "fra:French" "deu:German" "spa:Spanish" "ita:Italian")

set(LINGUA_OUTPUTS)
foreach(entry IN LISTS LINGUA_LANGUAGES)
    string(REPLACE ":" ";" parts ${entry})
    list(GET parts 0 code)
    list(GET parts 1 language)
    set(base ${VARNEL_FREEDICT_DIR}/freedict-eng-${code})
    if(NOT EXISTS ${base}.index OR NOT EXISTS ${base}.dict.dz)
        message(FATAL_ERROR "FreeDict dictionary ${base} not found: run scripts/setup.sh "
            "(package dict-freedict-eng-${code}) or set VARNEL_FREEDICT_DIR.")
    endif()
    set(output ${VARNEL_BIN_DIR}/Dict/${language}.dat)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VARNEL_BIN_DIR}/Dict
        COMMAND varnel-dictpairs ${base}.index ${base}.dict.dz ${output}
        DEPENDS varnel-dictpairs ${base}.index ${base}.dict.dz
        COMMENT "Making Dict/${language}.dat" VERBATIM)
    list(APPEND LINGUA_OUTPUTS ${output})
endforeach()
add_custom_target(varnel_lingua_lists ALL DEPENDS ${LINGUA_OUTPUTS})
install(FILES ${LINGUA_OUTPUTS} DESTINATION ${VARNEL_DATA_INSTALL_DIR}/Dict)
