# The window in a child process of its own, ended by signals in the tests.
add_executable(quit_signal_child ${CMAKE_CURRENT_SOURCE_DIR}/shell/child/QuitSignalChild.cpp)
target_link_libraries(quit_signal_child PRIVATE varnel_window)
varnel_target_settings(quit_signal_child)
set_target_properties(quit_signal_child PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
if(TARGET test_shell_widgets)
    add_dependencies(test_shell_widgets quit_signal_child)
    target_compile_definitions(test_shell_widgets PRIVATE
        VARNEL_QUIT_SIGNAL_CHILD="$<TARGET_FILE:quit_signal_child>")
endif()

# A tiny translation compiled for the test that loads it as the user's language.
find_program(VARNEL_TEST_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin REQUIRED)
set(VARNEL_TEST_QM ${CMAKE_BINARY_DIR}/tests/translations/varnel_de.qm)
add_custom_command(OUTPUT ${VARNEL_TEST_QM}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tests/translations
    COMMAND ${VARNEL_TEST_LRELEASE} -silent ${CMAKE_SOURCE_DIR}/tests/fixtures/translations/varnel_de.ts
        -qm ${VARNEL_TEST_QM}
    DEPENDS ${CMAKE_SOURCE_DIR}/tests/fixtures/translations/varnel_de.ts VERBATIM)
add_custom_target(test_translation_qm DEPENDS ${VARNEL_TEST_QM})
if(TARGET test_shell_widgets)
    add_dependencies(test_shell_widgets test_translation_qm)
    target_compile_definitions(test_shell_widgets PRIVATE VARNEL_TEST_QM="${VARNEL_TEST_QM}")
endif()
