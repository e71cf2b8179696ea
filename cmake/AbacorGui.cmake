# SPDX-License-Identifier: MIT
# The Qt 6 Widgets layers (ABACOR_GUI), each a static library linking only the layers below it
# (CMakeLists.txt lists the layers): the UI kit `abacor_kit` (src/kit/), the themes
# `abacor_themes` (src/themes/), the calculator's views `abacor_views` (src/calculator/ui/), and
# the desktop app `abacor` from src/desktop/. Fonts are embedded in the kit from Debian's font
# packages, so the app never depends on the fonts the user has installed.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)

foreach(layer IN ITEMS kit themes views desktop)
  include(${PROJECT_SOURCE_DIR}/cmake/sources/${layer}.cmake)
endforeach()

# A static Qt layer from the list of its files below src/. Headers are listed too, so AUTOMOC
# sees a new Q_OBJECT header in an existing build folder.
function(abacor_qt_layer target)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/src/)
  add_library(${target} STATIC ${ARGN})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_link_libraries(${target} PRIVATE abacor_warnings)
endfunction()

# The kit uses only the core's src/utils/, which lives in the core library.
abacor_qt_layer(abacor_kit ${ABACOR_KIT_FILES})
target_link_libraries(abacor_kit PUBLIC abacor::core Qt6::Widgets)
abacor_qt_layer(abacor_themes ${ABACOR_THEMES_FILES})
target_link_libraries(abacor_themes PUBLIC abacor_kit)
abacor_qt_layer(abacor_views ${ABACOR_VIEWS_FILES})
target_link_libraries(abacor_views PUBLIC abacor::core abacor_kit abacor_themes)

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
qt_add_resources(abacor_kit abacor_fonts PREFIX /fonts FILES ${ABACOR_FONT_FILES})

# The desktop app: its window and start-up in abacor_desktop (the UI tests link it too), its
# main() alone in the executable, with the application icon built in for the window.
abacor_qt_layer(abacor_desktop ${ABACOR_DESKTOP_FILES})
target_link_libraries(abacor_desktop PUBLIC abacor_views)
add_executable(abacor ${PROJECT_SOURCE_DIR}/src/${ABACOR_DESKTOP_MAIN})
target_link_libraries(abacor PRIVATE abacor_desktop abacor_warnings)
set_source_files_properties(${PROJECT_SOURCE_DIR}/packaging/icons/256x256/abacor.png PROPERTIES
                            QT_RESOURCE_ALIAS abacor.png)
qt_add_resources(abacor abacor_icon PREFIX /icons FILES ${PROJECT_SOURCE_DIR}/packaging/icons/256x256/abacor.png)
include(${PROJECT_SOURCE_DIR}/cmake/AbacorDesktopInstall.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/AbacorPackage.cmake)

# Developer tools over the Qt layers (not part of the app).
add_executable(abacor-atlas ${PROJECT_SOURCE_DIR}/tools/atlas/AtlasGenerator.cpp)
add_executable(abacor-gallery ${PROJECT_SOURCE_DIR}/tools/gallery/main.cpp)
target_link_libraries(abacor-atlas PRIVATE Qt6::Widgets abacor_warnings)
target_link_libraries(abacor-gallery PRIVATE abacor_views abacor_warnings)
set_target_properties(abacor-atlas abacor-gallery PROPERTIES AUTOMOC ON)
