# SPDX-License-Identifier: MIT
# What a user and a packager read beside the programs, all made at build time and installed in
# the component "app" of the Debian package:
#   share/man/man1/abacor-cli.1.gz, abacor.1.gz   help2man over --help and --version
#   share/doc/abacor/copyright                     machine-readable: LICENSE and LICENSE.DejaVu
#   share/doc/abacor/changelog.gz                  the release notes in Debian's format
option(ABACOR_DOCS "Make and install the man pages, the change log and the copyright file (needs help2man)"
       ${PROJECT_IS_TOP_LEVEL})
if(NOT ABACOR_DOCS)
  return()
endif()
find_program(ABACOR_HELP2MAN help2man)
find_program(ABACOR_GZIP gzip)
if(NOT ABACOR_HELP2MAN OR NOT ABACOR_GZIP)
  message(FATAL_ERROR "help2man and gzip make the man pages: install help2man (scripts/deps.sh does), "
                      "or configure with -DABACOR_DOCS=OFF")
endif()
set(docs_dir ${PROJECT_BINARY_DIR}/docs)
set(docs "")

function(abacor_man_page target name)
  set(page ${docs_dir}/${target}.1.gz)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> "-DNAME=${name}" -DHELP2MAN=${ABACOR_HELP2MAN}
            -DGZIP=${ABACOR_GZIP} -DBUILD_DATE_FILE=${ABACOR_BUILD_DATE_FILE} -DOUTPUT=${page}
            -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
    DEPENDS ${target} ${ABACOR_BUILD_DATE_FILE} ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
    COMMENT "Man page ${target}.1"
    VERBATIM)
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT app)
  set(docs ${docs} ${page} PARENT_SCOPE)
endfunction()
abacor_man_page(abacor-cli "scientific calculator in the terminal")
if(TARGET abacor)
  abacor_man_page(abacor "scientific calculator (desktop app)")
endif()

set(ABACOR_MAINTAINER "Abacor maintainers <maintainers@abacor.invalid>")
set(notes ${PROJECT_SOURCE_DIR}/resources/changelog/changeLog.json)
add_custom_command(
  OUTPUT ${docs_dir}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DNOTES=${notes} -DOUTPUT=${docs_dir}/changelog -DBUILD_DATE_FILE=${ABACOR_BUILD_DATE_FILE}
          -DPROJECT_VERSION=${PROJECT_VERSION} "-DMAINTAINER=${ABACOR_MAINTAINER}"
          -P ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
  COMMAND ${ABACOR_GZIP} -9nf ${docs_dir}/changelog
  DEPENDS ${notes} ${ABACOR_BUILD_DATE_FILE} ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
  COMMENT "Change log"
  VERBATIM)
list(APPEND docs ${docs_dir}/changelog.gz)

# The copyright file: each licence text without its title and copyright lines, indented by
# one blank, its empty lines as " .".
function(abacor_copyright_text file out)
  file(READ ${file} text)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  set(${out} " ${text}" PARENT_SCOPE)
endfunction()
file(READ ${PROJECT_SOURCE_DIR}/LICENSE ABACOR_MIT_TEXT)
string(REGEX REPLACE "^MIT License\n+Copyright[^\n]*\n+" "" ABACOR_MIT_TEXT "${ABACOR_MIT_TEXT}")
file(WRITE ${docs_dir}/mit.txt "${ABACOR_MIT_TEXT}")
abacor_copyright_text(${docs_dir}/mit.txt ABACOR_MIT_TEXT)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE.DejaVu fonts)
string(REGEX REPLACE ".*Bitstream Vera Fonts Copyright\n-+\n+Copyright[^\n]*\n[^\n]*\n+" "" fonts "${fonts}")
file(WRITE ${docs_dir}/bitstream-vera.txt "${fonts}")
abacor_copyright_text(${docs_dir}/bitstream-vera.txt ABACOR_FONT_TEXT)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${docs_dir}/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE
                                                               ${PROJECT_SOURCE_DIR}/LICENSE.DejaVu)

add_custom_target(abacor_docs ALL DEPENDS ${docs})
install(FILES ${docs_dir}/copyright ${docs_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT app)
