# The manuscript tests read the ZIP packages they make member by member.
if(TARGET test_printing)
    target_link_libraries(test_printing PRIVATE PkgConfig::LIBZIP)
endif()
