# The Soundex code is a library of its own: varnel's spell checker and dictcompile both link it,
# so the two programs always agree on the codes that pair the hash and table files.
# The dictionary's word order is kept with it, as the build step ships the dictionary in that order.
add_library(varnel_soundex STATIC ${CMAKE_CURRENT_LIST_DIR}/soundex/Soundex.cpp
    ${CMAKE_CURRENT_LIST_DIR}/soundex/Soundex.h ${CMAKE_CURRENT_LIST_DIR}/soundex/WordOrder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/soundex/WordOrder.h)
target_include_directories(varnel_soundex PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(varnel_soundex PUBLIC Qt6::Core)
varnel_target_settings(varnel_soundex)
list(APPEND VARNEL_CORE_EXTRA_LIBS varnel_soundex)
