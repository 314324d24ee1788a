# Shared compile settings for every target of the project.
function(varnel_target_settings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(VARNEL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    target_compile_definitions(${target} PRIVATE
        QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER
        VARNEL_VERSION="${PROJECT_VERSION}")
endfunction()
