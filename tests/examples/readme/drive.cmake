# Given to the README's project as CMAKE_PROJECT_INCLUDE: once its
# CMakeLists.txt has been read, every program it defines is linked with
# drive.cpp (ORNEL_README_DRIVER).
function(ornel_readme_link_driver)
    get_property(targets DIRECTORY "${CMAKE_SOURCE_DIR}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_sources(${target} PRIVATE "${ORNEL_README_DRIVER}")
        endif()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL ornel_readme_link_driver)
