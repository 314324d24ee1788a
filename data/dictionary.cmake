# The shipped dictionary: english.dict is made from Debian's British English word list (package
# wbritish, installed by scripts/setup.sh), then compiled into english.hash and english.table by
# the same code as dictcompile, so the three files beside the programs always belong together.
set(VARNEL_WORD_LIST /usr/share/dict/british-english CACHE FILEPATH
    "System word list from which english.dict is made")
if(NOT EXISTS ${VARNEL_WORD_LIST})
    message(FATAL_ERROR "Word list ${VARNEL_WORD_LIST} not found: run scripts/setup.sh "
        "(package wbritish) or set VARNEL_WORD_LIST.")
endif()

set(VARNEL_DICT_FILE ${VARNEL_BIN_DIR}/english.dict)
set(VARNEL_HASH_FILE ${VARNEL_BIN_DIR}/english.hash)
set(VARNEL_TABLE_FILE ${VARNEL_BIN_DIR}/english.table)
add_custom_command(OUTPUT ${VARNEL_DICT_FILE}
    COMMAND varnel-dictbuild dict ${VARNEL_WORD_LIST} ${VARNEL_DICT_FILE}
    DEPENDS varnel-dictbuild ${VARNEL_WORD_LIST}
    COMMENT "Making english.dict from ${VARNEL_WORD_LIST}" VERBATIM)
add_custom_command(OUTPUT ${VARNEL_HASH_FILE} ${VARNEL_TABLE_FILE}
    COMMAND varnel-dictbuild compile ${VARNEL_DICT_FILE} ${VARNEL_HASH_FILE} ${VARNEL_TABLE_FILE}
    DEPENDS varnel-dictbuild ${VARNEL_DICT_FILE}
    COMMENT "Compiling english.hash and english.table" VERBATIM)
add_custom_target(varnel_dictionary ALL
    DEPENDS ${VARNEL_DICT_FILE} ${VARNEL_HASH_FILE} ${VARNEL_TABLE_FILE})
install(FILES ${VARNEL_DICT_FILE} ${VARNEL_HASH_FILE} ${VARNEL_TABLE_FILE}
    DESTINATION ${VARNEL_DATA_INSTALL_DIR})
