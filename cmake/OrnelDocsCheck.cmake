# Runs Doxygen over the API and fails on every warning it gives about the
# classes and namespaces of the installed headers. Two kinds are dropped:
# - like qdoc, the API documents a property's access functions (READ, WRITE,
#   RESET) in its \property block, so Doxygen's complaint that such a
#   function has no comment of its own goes; an undocumented property fails,
#   and so does its NOTIFY signal without a \fn block of its own;
# - the sources also define internal classes, whose headers are not input:
#   what Doxygen says about their members concerns no public API.
#
#   cmake -DDOXYGEN=... -DDOXYFILE=... -DWARNINGS=... -DHEADERS="a.h;b.h" -P OrnelDocsCheck.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var DOXYGEN DOXYFILE WARNINGS HEADERS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "OrnelDocsCheck: ${var} is not set")
    endif()
endforeach()

# The public scopes, and for each class the access functions of its properties.
set(public_scopes "")
foreach(header IN LISTS HEADERS)
    file(STRINGS "${header}" lines)
    set(class "")
    set(property "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^namespace +([A-Za-z_][A-Za-z0-9_]*)")
            list(APPEND public_scopes "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^(class|struct) +(ORNEL_EXPORT +)?([A-Za-z_][A-Za-z0-9_]*)( |:|$)")
            set(class "${CMAKE_MATCH_3}")
            list(APPEND public_scopes "${class}")
        elseif(class AND (line MATCHES "Q_PROPERTY\\(" OR NOT property STREQUAL ""))
            # A property may run on over several lines.
            string(APPEND property " ${line}")
            if(NOT property MATCHES "Q_PROPERTY\\((.*)\\)")
                continue()
            endif()
            set(property "")
            set(spec " ${CMAKE_MATCH_1} ")
            foreach(role READ WRITE RESET)
                if(spec MATCHES " ${role} +([A-Za-z_][A-Za-z0-9_]*) ")
                    list(APPEND accessors_${class} "${CMAKE_MATCH_1}")
                endif()
            endforeach()
        endif()
    endforeach()
endforeach()

# The internal namespace shows in a public header for two start-up functions;
# the reference leaves the namespace out, and with it what is said about it.
list(REMOVE_ITEM public_scopes HalvoPrivate)

file(REMOVE "${WARNINGS}")
execute_process(COMMAND "${DOXYGEN}" "${DOXYFILE}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "docs: doxygen failed (${result})")
endif()

set(left "")
set(count 0)
if(EXISTS "${WARNINGS}")
    file(STRINGS "${WARNINGS}" lines)
    # A warning runs on over lines that do not start with a file name.
    set(warnings "")
    set(current "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^(/|<)" AND NOT current STREQUAL "")
            list(APPEND warnings "${current}")
            set(current "${line}")
        elseif(current STREQUAL "")
            set(current "${line}")
        else()
            string(APPEND current "\n${line}")
        endif()
    endforeach()
    if(NOT current STREQUAL "")
        list(APPEND warnings "${current}")
    endif()
    foreach(warning IN LISTS warnings)
        if(warning MATCHES "Member ([A-Za-z_][A-Za-z0-9_]*)\\(.* \\((function|slot)\\) of class ([A-Za-z_][A-Za-z0-9_]*) is not documented")
            set(function "${CMAKE_MATCH_1}")
            set(class "${CMAKE_MATCH_3}")
            if(DEFINED accessors_${class} AND function IN_LIST accessors_${class})
                continue()
            endif()
        else()
            # The scope of "Type Scope::member(args)": drop internal ones.
            set(symbol "")
            if(warning MATCHES "documented symbol '([^']*)' was not declared")
                set(symbol "${CMAKE_MATCH_1}")
            elseif(warning MATCHES "matching [a-z]+ member found for *\n *([^\n]*)")
                set(symbol "${CMAKE_MATCH_1}")
            elseif(warning MATCHES "scope for class ([^ ]*) not found")
                set(symbol "${CMAKE_MATCH_1}")
            endif()
            string(REGEX REPLACE "\\(.*" "" symbol "${symbol}")
            string(REGEX REPLACE ".*[ *&]" "" symbol "${symbol}")
            string(REGEX REPLACE "^HalvoPrivate::" "HalvoPrivate" symbol "${symbol}")
            string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" scope "${symbol}")
            if(NOT symbol STREQUAL "" AND NOT scope IN_LIST public_scopes)
                continue()
            endif()
        endif()
        string(APPEND left "${warning}\n")
        math(EXPR count "${count} + 1")
    endforeach()
endif()

if(count GREATER 0)
    message("${left}")
    message(FATAL_ERROR "docs: ${count} warnings; every public class and member of the installed headers needs its comment in the .cpp")
endif()
message(STATUS "docs: the API reference is complete")
