# SPDX-License-Identifier: MIT
# Script mode (the CTest test layers.includes): checks the layers of CMakeLists.txt against the
# code. Fails when
#   - a file of src/ includes one of our headers from a layer it may not use (one above its own,
#     or beside it: the kit may use only the core's utils/), or
#   - a source or header under src/ or tests/ is in no list of cmake/sources/ or tests/sources/
#     (it would not be built, or a header would not be installed).
#   cmake -DSOURCE_DIR=<checkout> "-DRULES=kit:utils|themes:kit utils|..." -P CheckLayers.cmake
# RULES holds "layer:layers it may include" items; "utils" is the part of the core under utils/.
cmake_minimum_required(VERSION 3.25)
foreach(layer IN ITEMS core cli kit themes views desktop web)
  include(${SOURCE_DIR}/cmake/sources/${layer}.cmake)
endforeach()
include(${SOURCE_DIR}/tests/sources/core.cmake)
include(${SOURCE_DIR}/tests/sources/ui.cmake)

set(layers core cli kit themes views desktop web)
set(ABACOR_DESKTOP_FILES ${ABACOR_DESKTOP_FILES} ${ABACOR_DESKTOP_MAIN})
set(ABACOR_WEB_FILES ${ABACOR_WEB_FILES} ${ABACOR_WEB_MODULE_FILES})
set(failures "")

# The layer of each listed file, by its path below src/ (a variable per path).
foreach(layer IN LISTS layers)
  string(TOUPPER ${layer} name)
  foreach(file IN LISTS ABACOR_${name}_FILES)
    if(DEFINED "layer_of_${file}")
      list(APPEND failures "src/${file} is listed in both ${layer_of_${file}} and ${layer}")
    endif()
    set(own ${layer})
    if(layer STREQUAL "core" AND file MATCHES "^utils/")
      set(own utils)
    endif()
    set("layer_of_${file}" ${own})
  endforeach()
endforeach()

string(REPLACE "|" ";" rules "${RULES}")
foreach(rule IN LISTS rules)
  string(REPLACE ":" ";" parts "${rule}")
  list(GET parts 0 layer)
  list(LENGTH parts count)
  set(uses "")
  if(count GREATER 1)
    list(GET parts 1 uses)
    string(REPLACE " " ";" uses "${uses}")
  endif()
  # A layer uses itself; the core's utils/ and the rest of the core use each other.
  list(APPEND uses ${layer})
  if("core" IN_LIST uses)
    list(APPEND uses utils)
  endif()
  set(uses_${layer} ${uses})
endforeach()
set(uses_utils ${uses_core})

foreach(layer IN LISTS layers)
  if(NOT DEFINED uses_${layer})
    list(APPEND failures "RULES names no layers for ${layer}")
  endif()
endforeach()

# Every #include "…" of a listed file that names a listed header.
foreach(layer IN LISTS layers)
  string(TOUPPER ${layer} name)
  foreach(file IN LISTS ABACOR_${name}_FILES)
    set(own ${layer_of_${file}})
    file(STRINGS ${SOURCE_DIR}/src/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
      if(DEFINED "layer_of_${header}")
        set(target ${layer_of_${header}})
        if(NOT target IN_LIST uses_${own})
          list(APPEND failures "src/${file} (${own}) includes ${header} (${target})")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

# Every file on disk is in a list.
file(GLOB_RECURSE on_disk RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
foreach(file IN LISTS on_disk)
  if(NOT DEFINED "layer_of_${file}")
    list(APPEND failures "src/${file} is in no list of cmake/sources/")
  endif()
endforeach()
set(tests ${ABACOR_CORE_TESTS} ${ABACOR_CROSS_TARGET_TESTS} ${ABACOR_UI_TEST_SUPPORT} ${ABACOR_KIT_TESTS} ${ABACOR_THEMES_TESTS}
          ${ABACOR_VIEWS_TESTS} ${ABACOR_DESKTOP_TESTS})
file(GLOB_RECURSE on_disk RELATIVE ${SOURCE_DIR}/tests ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h)
foreach(file IN LISTS on_disk)
  if(NOT file MATCHES "^package/" AND NOT file IN_LIST tests)
    list(APPEND failures "tests/${file} is in no list of tests/sources/")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The layers do not hold:\n  ${text}")
endif()
message(STATUS "The includes of every layer point down; every file is listed.")
