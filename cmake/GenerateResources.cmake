# SPDX-License-Identifier: MIT
# Script mode: writes OUTPUT, a C++ source holding every file of RESOURCE_DIR as bytes.
file(GLOB_RECURSE files RELATIVE ${RESOURCE_DIR} ${RESOURCE_DIR}/*)
list(FILTER files EXCLUDE REGEX "(^|/)\\.")
list(SORT files)
set(body "")
set(table "")
set(index 0)
foreach(rel IN LISTS files)
  file(READ ${RESOURCE_DIR}/${rel} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "const unsigned char DATA_${index}[] = {${bytes} 0};\n")
  string(APPEND table "    {\"${rel}\", {reinterpret_cast<const char*>(DATA_${index}), ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp
"// Generated from resources/ by cmake/GenerateResources.cmake; do not edit.
#include <map>
#include <string>
#include <string_view>

namespace abacor::embedded {
namespace {
${body}}  // namespace

const std::map<std::string, std::string_view>& table() {
  static const std::map<std::string, std::string_view> TABLE = {
${table}  };
  return TABLE;
}
}  // namespace abacor::embedded
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
