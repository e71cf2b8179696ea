# SPDX-License-Identifier: MIT
# Script mode: writes OUTPUT, a gzipped man page made by help2man from PROGRAM's --help and
# --version, dated by the build date (BUILD_DATE_FILE) so that it is the same at every build.
#   PROGRAM, NAME (the one-line description), HELP2MAN, GZIP, BUILD_DATE_FILE, OUTPUT
file(STRINGS ${BUILD_DATE_FILE} epoch LIMIT_COUNT 1)
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
# The desktop app prints its help and version before it looks for a display.
set(ENV{QT_QPA_PLATFORM} offscreen)
get_filename_component(page ${OUTPUT} NAME_WLE)
set(troff ${OUTPUT}.tmp/${page})
file(MAKE_DIRECTORY ${OUTPUT}.tmp)
execute_process(COMMAND ${HELP2MAN} --no-info --section=1 --name=${NAME} --output=${troff} ${PROGRAM}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed (${status}) on ${PROGRAM}")
endif()
# -n leaves the file name and time out of the header, so the file depends on its content only.
execute_process(COMMAND ${GZIP} -9nc ${troff} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed (${status}) on ${troff}")
endif()
file(REMOVE_RECURSE ${OUTPUT}.tmp)
