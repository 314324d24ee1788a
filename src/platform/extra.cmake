# The 8-bit text codec is a small library of its own so that dictcompile reads and writes word
# lists by the same rule as varnel without linking the whole core. Its sources are left out of
# varnel_core, which links the library instead.
set(VARNEL_TEXTENCODING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextEncoding.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextEncoding.h)
add_library(varnel_textencoding STATIC ${VARNEL_TEXTENCODING_SOURCES})
target_include_directories(varnel_textencoding PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(varnel_textencoding PUBLIC Qt6::Core)
varnel_target_settings(varnel_textencoding)
list(APPEND VARNEL_CORE_EXTRA_LIBS varnel_textencoding)
list(APPEND VARNEL_SHARED_SOURCES ${VARNEL_TEXTENCODING_SOURCES})
