# Translations. `cmake --build build --target varnel_lupdate` writes the template of every text the
# user sees, build/translations/varnel.ts, from the sources (lupdate, package qt6-l10n-tools).
# A translation is a copy of it named varnel_<locale>.ts in translations/, listed below; the
# build compiles it (lrelease) beside the programs and installs it into share/varnel/translations,
# where the program loads the one of the user's locale.
set(VARNEL_TRANSLATIONS
    varnel_de.ts
    varnel_fr.ts
)

set(VARNEL_TS_FILES)
foreach(ts IN LISTS VARNEL_TRANSLATIONS)
    list(APPEND VARNEL_TS_FILES ${CMAKE_SOURCE_DIR}/translations/${ts})
endforeach()

find_program(VARNEL_LUPDATE NAMES lupdate lupdate-qt6 HINTS /usr/lib/qt6/bin)
find_program(VARNEL_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin)

set(VARNEL_TS_TEMPLATE ${CMAKE_BINARY_DIR}/translations/varnel.ts)
if(VARNEL_LUPDATE)
    add_custom_target(varnel_lupdate
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
        COMMAND ${VARNEL_LUPDATE} -silent -locations relative -no-obsolete -recursive
            ${CMAKE_SOURCE_DIR}/src -ts ${VARNEL_TS_TEMPLATE}
        COMMAND ${VARNEL_LUPDATE} -silent -locations relative -no-obsolete -recursive
            ${CMAKE_SOURCE_DIR}/src -ts ${VARNEL_TS_FILES}
        COMMENT "Writing the translation template translations/varnel.ts and refreshing the translations"
        VERBATIM)
else()
    add_custom_target(varnel_lupdate
        COMMAND ${CMAKE_COMMAND} -E echo "lupdate not found: install qt6-l10n-tools"
        COMMAND ${CMAKE_COMMAND} -E false VERBATIM)
endif()

set(VARNEL_QM_FILES)
foreach(ts IN LISTS VARNEL_TRANSLATIONS)
    if(NOT VARNEL_LRELEASE)
        message(FATAL_ERROR "lrelease not found: install qt6-l10n-tools")
    endif()
    get_filename_component(base ${ts} NAME_WE)
    set(qm ${VARNEL_BIN_DIR}/translations/${base}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VARNEL_BIN_DIR}/translations
        COMMAND ${VARNEL_LRELEASE} -silent ${CMAKE_SOURCE_DIR}/translations/${ts} -qm ${qm}
        DEPENDS ${CMAKE_SOURCE_DIR}/translations/${ts} VERBATIM)
    list(APPEND VARNEL_QM_FILES ${qm})
endforeach()
if(VARNEL_QM_FILES)
    add_custom_target(varnel_translations ALL DEPENDS ${VARNEL_QM_FILES})
    install(FILES ${VARNEL_QM_FILES} DESTINATION share/varnel/translations)
endif()
