# The reference tests: the word-pair list maker is a build tool of its own, and the thesaurus
# component is tried against two stand-in plug-ins and the real one.
if(TARGET test_reference)
    target_link_libraries(test_reference PRIVATE varnel_dictpairs)
endif()

set(TEST_PLUGIN_DIR ${CMAKE_BINARY_DIR}/tests/plugins)
add_library(test_wordweb SHARED ${CMAKE_CURRENT_SOURCE_DIR}/reference/plugins/TestWordWeb.cpp)
add_library(test_wordweb_noentry SHARED
    ${CMAKE_CURRENT_SOURCE_DIR}/reference/plugins/NoEntryPoint.cpp)
foreach(plugin test_wordweb test_wordweb_noentry)
    target_include_directories(${plugin} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${plugin} PRIVATE Qt6::Core)
    set_target_properties(${plugin} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TEST_PLUGIN_DIR}
        CXX_VISIBILITY_PRESET hidden)
    varnel_target_settings(${plugin})
endforeach()

if(TARGET test_reference_widgets)
    target_link_libraries(test_reference_widgets PRIVATE wweb32_parts)
    add_dependencies(test_reference_widgets test_wordweb test_wordweb_noentry wweb32)
    target_compile_definitions(test_reference_widgets PRIVATE
        VARNEL_TEST_PLUGIN_DIR="${TEST_PLUGIN_DIR}")
endif()
