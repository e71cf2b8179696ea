# SPDX-License-Identifier: MIT
# Script mode (a CTest test): builds the project of consumer/ against abacor and runs it.
#   KIND installed     installs the build in BUILD_DIR into a fresh prefix, checks the
#                      installed abacor-cli, and finds the package there
#   KIND subdirectory  adds the sources in SOURCE_DIR with add_subdirectory (without the
#                      Qt front end, so only the core is built)
# CXX and BUILD_TYPE match the outer build; the build uses the cores nproc gives.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "failed (${status}): ${command}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(args -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX} -DABACOR_CONSUMER_KIND=${KIND})
if(KIND STREQUAL "installed")
  set(prefix ${WORK_DIR}/prefix)
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
  file(MAKE_DIRECTORY ${WORK_DIR}/data)
  run(${prefix}/bin/abacor-cli --data-dir ${WORK_DIR}/data 1+1)
  list(APPEND args -DCMAKE_PREFIX_PATH=${prefix})
else()
  list(APPEND args -DABACOR_SOURCE_DIR=${SOURCE_DIR} -DABACOR_GUI=OFF)
endif()

execute_process(COMMAND nproc OUTPUT_VARIABLE cores OUTPUT_STRIP_TRAILING_WHITESPACE)
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/consumer -B ${WORK_DIR}/build ${args})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build -j ${cores} --target consumer)
run(${WORK_DIR}/build/consumer)
