# Writes the manual page of varnel-tool with its COMMANDS section made from `varnel-tool --help`,
# so the page lists exactly the commands the program has.
#   cmake -DTOOL=<varnel-tool> -DIN=<varnel-tool.1 template> -DOUT=<page> -DPROJECT_VERSION=<v> -P
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${TOOL} --help
    OUTPUT_VARIABLE help RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL} --help failed (${status})")
endif()
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
# Semicolons would split the CMake list: they travel as a marker.
string(REPLACE ";" "@SEMICOLON@" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(VARNEL_TOOL_COMMANDS "")
foreach(line IN LISTS lines)
    if(line MATCHES "^  \\\\-")
        continue() # the options --help and --version
    endif()
    if(line MATCHES "^  ([a-z][a-z0-9\\\\-]*) ?(.*)$")
        string(STRIP "${CMAKE_MATCH_2}" usage)
        string(APPEND VARNEL_TOOL_COMMANDS ".TP\n\\fB${CMAKE_MATCH_1}\\fR ${usage}\n")
    elseif(line MATCHES "^      (.+)$")
        string(APPEND VARNEL_TOOL_COMMANDS "${CMAKE_MATCH_1}\n")
    endif()
endforeach()
string(REPLACE "@SEMICOLON@" ";" VARNEL_TOOL_COMMANDS "${VARNEL_TOOL_COMMANDS}")
configure_file(${IN} ${OUT} @ONLY)
