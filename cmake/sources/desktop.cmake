# SPDX-License-Identifier: MIT
# The desktop app's window and start-up (src/desktop/); main.cpp alone makes the executable.
# Paths below src/, one a line, sorted.
set(ABACOR_DESKTOP_FILES
    desktop/Abacor.cpp
    desktop/Abacor.h
    desktop/AbacorApplication.cpp
    desktop/AbacorApplication.h
    desktop/AbacorWindow.cpp
    desktop/AbacorWindow.h
    desktop/StartOptions.cpp
    desktop/StartOptions.h
)
set(ABACOR_DESKTOP_MAIN desktop/main.cpp)
