file(REMOVE_RECURSE "${PREFIX}" "${CONSUMER_BUILD}")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed (${rc}): ${ARGN}")
    endif()
endfunction()

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}")

foreach(private_header IN ITEMS ornel_debug_p.h ornel_export_p.h)
    if(EXISTS "${PREFIX}/include/Ornel/${private_header}")
        message(FATAL_ERROR "private header ${private_header} was installed")
    endif()
endforeach()

set(extra)
if(SANITIZE)
    list(APPEND extra "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")
endif()
run(${CMAKE_COMMAND} -S "${CONSUMER_SOURCE}" -B "${CONSUMER_BUILD}"
    "-DCMAKE_PREFIX_PATH=${PREFIX}" ${extra})
run(${CMAKE_COMMAND} --build "${CONSUMER_BUILD}")
run("${CONSUMER_BUILD}/consumer")

file(REMOVE_RECURSE "${PREFIX}" "${CONSUMER_BUILD}")
