# SPDX-License-Identifier: MIT
# The build date of AppConst::BUILD_DATE and of the AppStream release (cmake/BuildDate.cmake
# works it out): made again whenever git checks out another commit, so it follows the commits
# without a new configure and without reading the clock.
find_package(Git QUIET)
set(ABACOR_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(ABACOR_METAINFO ${ABACOR_GENERATED_DIR}/org.abacor.abacor.metainfo.xml)
set(ABACOR_BUILD_DATE_FILE ${ABACOR_GENERATED_DIR}/build-date.txt)
set(build_date_inputs ${PROJECT_SOURCE_DIR}/cmake/BuildDate.cmake
    ${PROJECT_SOURCE_DIR}/packaging/org.abacor.abacor.metainfo.xml.in ${PROJECT_SOURCE_DIR}/CMakeLists.txt)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --absolute-git-dir
                  OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_status)
  # HEAD's reflog changes with every commit, checkout, merge and reset.
  if(git_status EQUAL 0 AND EXISTS ${git_dir}/logs/HEAD)
    list(APPEND build_date_inputs ${git_dir}/logs/HEAD)
  elseif(git_status EQUAL 0)
    list(APPEND build_date_inputs ${git_dir}/HEAD)
  endif()
endif()
add_custom_command(
  OUTPUT ${ABACOR_GENERATED_DIR}/BuildDate.cpp ${ABACOR_BUILD_DATE_FILE} ${ABACOR_METAINFO}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DGIT=${GIT_EXECUTABLE}
          -DOUTPUT_DIR=${ABACOR_GENERATED_DIR} -DPROJECT_VERSION=${PROJECT_VERSION}
          -DMETAINFO_IN=${PROJECT_SOURCE_DIR}/packaging/org.abacor.abacor.metainfo.xml.in
          -P ${PROJECT_SOURCE_DIR}/cmake/BuildDate.cmake
  DEPENDS ${build_date_inputs}
  COMMENT "Build date"
  VERBATIM)
target_sources(abacor_core PRIVATE ${ABACOR_GENERATED_DIR}/BuildDate.cpp)
