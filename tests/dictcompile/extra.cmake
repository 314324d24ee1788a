# The compiler and its window are libraries of dictcompile, outside varnel_core and varnel_widgets.
if(TARGET test_dictcompile)
    target_link_libraries(test_dictcompile PRIVATE varnel_dictcompiler)
endif()
if(TARGET test_dictcompile_widgets)
    target_link_libraries(test_dictcompile_widgets PRIVATE dictcompile_window)
endif()
