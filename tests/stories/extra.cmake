# The template tests read the templates shipped beside the programs.
if(TARGET test_stories AND TARGET varnel_data)
    add_dependencies(test_stories varnel_data)
endif()
