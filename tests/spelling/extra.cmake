# The spelling tests read the shipped dictionary beside the programs.
if(TARGET test_spelling AND TARGET varnel_dictionary)
    add_dependencies(test_spelling varnel_dictionary)
endif()
