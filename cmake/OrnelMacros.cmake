# Helpers shared by the subsystem lists under src/ and tests/.

# ornel_add_headers(velfoo.h VelFoo [VelFooBar ...] velbar.h VelBar ...)
#
# Declares public headers of the Ornel library. Each header is followed by
# the names of the classes (or functions) an application includes it by; a
# CamelCase forwarding header is generated for each name.
function(ornel_add_headers)
    set(header "")
    foreach(item IN LISTS ARGN)
        if(item MATCHES "\\.h$")
            set(header "${CMAKE_CURRENT_SOURCE_DIR}/${item}")
            if(NOT EXISTS "${header}")
                message(FATAL_ERROR "ornel_add_headers: ${header} does not exist")
            endif()
            set_property(GLOBAL APPEND PROPERTY ORNEL_PUBLIC_HEADERS "${header}")
            target_sources(Ornel PRIVATE "${header}")
        else()
            if(header STREQUAL "")
                message(FATAL_ERROR "ornel_add_headers: ${item} comes before any header")
            endif()
            get_filename_component(header_name "${header}" NAME)
            set(forwarding "${ORNEL_GENERATED_INCLUDE_DIR}/${item}")
            file(CONFIGURE OUTPUT "${forwarding}" CONTENT "#include \"${header_name}\"\n")
            set_property(GLOBAL APPEND PROPERTY ORNEL_FORWARDING_HEADERS "${forwarding}")
        endif()
    endforeach()
endfunction()

# ornel_add_sources(foo.cpp foo_p.h ...): library sources of this folder.
function(ornel_add_sources)
    foreach(item IN LISTS ARGN)
        target_sources(Ornel PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${item}")
    endforeach()
endfunction()

# ornel_add_test(NAME tst_foo SOURCES tst_foo.cpp [LIBRARIES ...] [ENVIRONMENT ...] [LAUNCHER cmd ...] [LOADS_ORNEL])
#
# LAUNCHER runs the test program through a command (for example on a display
# of its own); a launcher that exits with 77 marks the test as skipped.
# LOADS_ORNEL: the test does not link the library but loads it while it runs,
# from the file ORNEL_LIBRARY_FILE names, as a plug-in would.
#
# Tests run headless; XDG_DATA_DIRS points at the build tree's share/ so the
# catalogs compiled there are found like installed ones. Each test has a home
# of its own, so tests running in parallel never share configuration files.
# XDG_CONFIG_DIRS holds the system settings of every test run
# (tests/common/config): the accelerator checker, on by default, stays off, so
# that no test sees its texts change under it; its own tests switch it on.
function(ornel_add_test)
    cmake_parse_arguments(T "LOADS_ORNEL" "NAME" "SOURCES;LIBRARIES;ENVIRONMENT;LAUNCHER" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    if(T_LOADS_ORNEL)
        add_dependencies(${T_NAME} Ornel)
        target_compile_definitions(${T_NAME} PRIVATE ORNEL_LIBRARY_FILE="$<TARGET_FILE:Ornel>")
    else()
        target_link_libraries(${T_NAME} PRIVATE Ornel::Ornel)
    endif()
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test Qt6::Widgets Qt6::Xml ${T_LIBRARIES})
    target_include_directories(${T_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/tests/common")
    target_compile_definitions(${T_NAME} PRIVATE
        ORNEL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    add_test(NAME ${T_NAME} COMMAND ${T_LAUNCHER} $<TARGET_FILE:${T_NAME}>)
    set(test_home "${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}.home")
    file(MAKE_DIRECTORY "${test_home}")
    set_tests_properties(${T_NAME} PROPERTIES
        TIMEOUT 300
        SKIP_RETURN_CODE 77
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${test_home};XDG_DATA_DIRS=${ORNEL_BUILD_DATA_DIR}:/usr/local/share:/usr/share;XDG_CONFIG_DIRS=${PROJECT_SOURCE_DIR}/tests/common/config;${T_ENVIRONMENT}")
endfunction()
