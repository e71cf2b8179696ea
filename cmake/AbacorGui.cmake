# SPDX-License-Identifier: MIT
# The Qt 6 Widgets front end (ABACOR_GUI): `abacor_ui`, a static library of the UI kit
# (src/kit/), the themes (src/themes/) and the calculator's views (src/calculator/ui/), and the
# desktop app `abacor` from src/desktop/. Fonts are embedded here from Debian's font packages, so
# the app never depends on the fonts the user has installed.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)

# Headers are listed too, so AUTOMOC sees a new Q_OBJECT header in an existing build folder.
file(GLOB_RECURSE ABACOR_UI_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/kit/*.cpp
     ${PROJECT_SOURCE_DIR}/src/themes/*.cpp ${PROJECT_SOURCE_DIR}/src/calculator/ui/*.cpp
     ${PROJECT_SOURCE_DIR}/src/kit/*.h ${PROJECT_SOURCE_DIR}/src/themes/*.h ${PROJECT_SOURCE_DIR}/src/calculator/ui/*.h)
add_library(abacor_ui STATIC ${ABACOR_UI_SOURCES})
add_library(abacor::ui ALIAS abacor_ui)
set_target_properties(abacor_ui PROPERTIES AUTOMOC ON)
target_link_libraries(abacor_ui PUBLIC abacor::core Qt6::Widgets PRIVATE abacor_warnings)

# DejaVu Sans Mono regular and bold come with fonts-dejavu-core, the oblique face with
# fonts-dejavu-extra. FontLibrary reads them as :/fonts/<file name>.
set(ABACOR_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of the DejaVu font files to embed")
set(ABACOR_FONT_FILES "")
foreach(face DejaVuSansMono DejaVuSansMono-Bold DejaVuSansMono-Oblique)
  set(font ${ABACOR_FONT_DIR}/${face}.ttf)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install fonts-dejavu-core and fonts-dejavu-extra (scripts/deps.sh)")
  endif()
  set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${face}.ttf)
  list(APPEND ABACOR_FONT_FILES ${font})
endforeach()
qt_add_resources(abacor_ui abacor_fonts PREFIX /fonts FILES ${ABACOR_FONT_FILES})

# The desktop app: its window and start-up in abacor_desktop (the UI tests link it too), its
# main() alone in the executable, with the application icon built in for the window.
file(GLOB_RECURSE ABACOR_DESKTOP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/desktop/*.cpp)
list(FILTER ABACOR_DESKTOP_SOURCES EXCLUDE REGEX "/src/desktop/main\\.cpp$")
if(ABACOR_DESKTOP_SOURCES)
  add_library(abacor_desktop STATIC ${ABACOR_DESKTOP_SOURCES})
  set_target_properties(abacor_desktop PROPERTIES AUTOMOC ON)
  target_link_libraries(abacor_desktop PUBLIC abacor::ui PRIVATE abacor_warnings)
  add_executable(abacor ${PROJECT_SOURCE_DIR}/src/desktop/main.cpp)
  target_link_libraries(abacor PRIVATE abacor_desktop abacor_warnings)
  set_source_files_properties(${PROJECT_SOURCE_DIR}/packaging/icons/256x256/abacor.png PROPERTIES
                              QT_RESOURCE_ALIAS abacor.png)
  qt_add_resources(abacor abacor_icon PREFIX /icons FILES ${PROJECT_SOURCE_DIR}/packaging/icons/256x256/abacor.png)
  include(${PROJECT_SOURCE_DIR}/cmake/AbacorDesktopInstall.cmake)
  include(${PROJECT_SOURCE_DIR}/cmake/AbacorPackage.cmake)
endif()

# Developer tools over the kit (not part of the app): tools/<name>/*.cpp becomes abacor-<name>.
file(GLOB ABACOR_TOOL_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/*)
foreach(dir IN LISTS ABACOR_TOOL_DIRS)
  file(GLOB tool_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(tool_sources)
    get_filename_component(tool ${dir} NAME)
    add_executable(abacor-${tool} ${tool_sources})
    set_target_properties(abacor-${tool} PROPERTIES AUTOMOC ON)
    target_link_libraries(abacor-${tool} PRIVATE abacor::ui abacor_warnings)
  endif()
endforeach()
