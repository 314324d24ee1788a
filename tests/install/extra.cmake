# The installation: installed into a temporary prefix once, then its layout, the desktop files and
# the installed programs are checked (tests/install/check-install.sh). The sanitizer build leaves
# this to the ordinary build.
if(VARNEL_SANITIZE)
    return()
endif()
set(INSTALL_TEST_PREFIX ${CMAKE_BINARY_DIR}/install-test/prefix)
set(INSTALL_TEST_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/install/check-install.sh)
foreach(step IN ITEMS install desktop metainfo mime run man deb)
    add_test(NAME install_${step} COMMAND ${INSTALL_TEST_SCRIPT} ${step} ${CMAKE_BINARY_DIR}
        ${INSTALL_TEST_PREFIX} ${PROJECT_VERSION})
    set_tests_properties(install_${step} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
    if(step STREQUAL "install")
        set_tests_properties(install_${step} PROPERTIES FIXTURES_SETUP varnel_installed
            RESOURCE_LOCK varnel_install_prefix)
    else()
        set_tests_properties(install_${step} PROPERTIES FIXTURES_REQUIRED varnel_installed)
    endif()
endforeach()
