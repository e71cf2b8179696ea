# SPDX-License-Identifier: MIT
# The theme framework and base theme (src/themes/). Paths below src/, one a line, sorted.
set(ABACOR_THEMES_FILES
    themes/ApplyStylesToTree.cpp
    themes/ApplyStylesToTree.h
    themes/CorvaneThemeBase.cpp
    themes/CorvaneThemeBase.h
    themes/CorvaneThemeControls.cpp
    themes/ITheme.h
    themes/ScreenInfo.cpp
    themes/ScreenInfo.h
    themes/StateSet.cpp
    themes/StateSet.h
    themes/ThemeBase.cpp
    themes/ThemeBase.h
    themes/ThemeJson.cpp
    themes/ThemeJson.h
    themes/ThemeManager.cpp
    themes/ThemeManager.h
)
