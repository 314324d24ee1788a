# The window in a child process of its own, ended by signals in the tests.
add_executable(quit_signal_child ${CMAKE_CURRENT_SOURCE_DIR}/shell/child/QuitSignalChild.cpp)
target_link_libraries(quit_signal_child PRIVATE varnel_widgets)
varnel_target_settings(quit_signal_child)
set_target_properties(quit_signal_child PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
if(TARGET test_shell_widgets)
    add_dependencies(test_shell_widgets quit_signal_child)
    target_compile_definitions(test_shell_widgets PRIVATE
        VARNEL_QUIT_SIGNAL_CHILD="$<TARGET_FILE:quit_signal_child>")
endif()
