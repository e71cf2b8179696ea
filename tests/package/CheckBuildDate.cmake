# SPDX-License-Identifier: MIT
# Script mode (a CTest test): cmake/BuildDate.cmake dates a build by SOURCE_DATE_EPOCH or by
# the commit checked out, the same way each time, and refuses a date that is not a number.
#   SOURCE_DIR, WORK_DIR, GIT (may be empty)
function(generate dir)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DGIT=${GIT} -DOUTPUT_DIR=${dir}
                          -DPROJECT_VERSION=1.2.3 -DMETAINFO_IN=${SOURCE_DIR}/packaging/org.abacor.abacor.metainfo.xml.in
                          -P ${SOURCE_DIR}/cmake/BuildDate.cmake
                  RESULT_VARIABLE status ERROR_VARIABLE error)
  set(status ${status} PARENT_SCOPE)
  set(error "${error}" PARENT_SCOPE)
endfunction()

function(expect_file path pattern)
  file(READ ${path} text)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${path} lacks \"${pattern}\":\n${text}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(ENV{SOURCE_DATE_EPOCH} 1524659409)
foreach(run a b)
  generate(${WORK_DIR}/${run})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "BuildDate.cmake failed: ${error}")
  endif()
endforeach()
foreach(file BuildDate.cpp build-date.txt org.abacor.abacor.metainfo.xml)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/a/${file} ${WORK_DIR}/b/${file}
                  RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "two runs wrote different ${file}")
  endif()
endforeach()
expect_file(${WORK_DIR}/a/BuildDate.cpp "BUILD_DATE = 1524659409000;  // 2018-04-25 12:30:09 UTC")
expect_file(${WORK_DIR}/a/org.abacor.abacor.metainfo.xml "<release version=\"1.2.3\" date=\"2018-04-25\"/>")

# Without SOURCE_DATE_EPOCH a checkout is dated by its commit.
unset(ENV{SOURCE_DATE_EPOCH})
if(GIT AND EXISTS ${SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} log -1 --format=%ct OUTPUT_VARIABLE commit
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  generate(${WORK_DIR}/commit)
  expect_file(${WORK_DIR}/commit/build-date.txt "^${commit}\n$")
endif()

set(ENV{SOURCE_DATE_EPOCH} "yesterday")
generate(${WORK_DIR}/bad)
if(status EQUAL 0 OR NOT error MATCHES "SOURCE_DATE_EPOCH must be a whole number")
  message(FATAL_ERROR "a SOURCE_DATE_EPOCH that is not a number was accepted: ${error}")
endif()
