# The thesaurus plug-in "wweb32": a shared library beside the programs that the thesaurus
# component loads at run time. Its word data is Debian's English thesaurus read through MyThes
# (packages libmythes-dev and mythes-en-us, installed by scripts/setup.sh).
pkg_check_modules(MYTHES REQUIRED IMPORTED_TARGET mythes)

set(WWEB32_DIR ${CMAKE_CURRENT_LIST_DIR}/wweb32)
# The word data and the window, also linked by the tests.
add_library(wweb32_parts STATIC ${WWEB32_DIR}/Thesaurus.cpp ${WWEB32_DIR}/Thesaurus.h
    ${WWEB32_DIR}/ThesaurusWindow.cpp ${WWEB32_DIR}/ThesaurusWindow.h)
set_target_properties(wweb32_parts PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(wweb32_parts PUBLIC ${WWEB32_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(wweb32_parts PUBLIC Qt6::Widgets PkgConfig::MYTHES)
varnel_target_settings(wweb32_parts)

add_library(wweb32 SHARED ${WWEB32_DIR}/WordWebPlugin.cpp ${CMAKE_CURRENT_LIST_DIR}/WordWebApi.h)
target_link_libraries(wweb32 PRIVATE wweb32_parts)
set_target_properties(wweb32 PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${VARNEL_BIN_DIR}
    CXX_VISIBILITY_PRESET hidden)
varnel_target_settings(wweb32)

# Build step: the word-pair lists Dict/<Language>.dat are made from Debian's FreeDict
# dictionaries (data/lingua.cmake); their data is GPL, so the lists exist only in the build tree.
add_library(varnel_dictpairs STATIC ${CMAKE_CURRENT_LIST_DIR}/tools/FreeDictPairs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tools/FreeDictPairs.h)
target_include_directories(varnel_dictpairs PUBLIC ${CMAKE_CURRENT_LIST_DIR}/tools)
target_link_libraries(varnel_dictpairs PUBLIC Qt6::Core)
varnel_target_settings(varnel_dictpairs)

add_executable(varnel-dictpairs ${CMAKE_CURRENT_LIST_DIR}/tools/DictPairs.cpp)
target_link_libraries(varnel-dictpairs PRIVATE varnel_dictpairs varnel_textencoding ZLIB::ZLIB)
varnel_target_settings(varnel-dictpairs)
set_target_properties(varnel-dictpairs PROPERTIES RUNTIME_OUTPUT_DIRECTORY
    ${CMAKE_BINARY_DIR}/tools)
