# SPDX-License-Identifier: MIT
# The tests of the Qt layers (abacor_ui_tests), a list per layer. Paths below tests/, one a line,
# sorted.
# Their main: one QApplication, Fusion, the embedded fonts, no system fonts.
set(ABACOR_UI_TEST_SUPPORT
    support/ui/UiTest.h
    support/ui/UiTestMain.cpp
)

set(ABACOR_KIT_TESTS
    kit/ButtonTest.cpp
    kit/ControlTest.cpp
    kit/DeviceCapabilitiesTest.cpp
    kit/FontLibraryTest.cpp
    kit/LabelTest.cpp
    kit/LayoutTest.cpp
    kit/PopUpTest.cpp
    kit/QtSchedulerTest.cpp
    kit/ScrollContainerTest.cpp
    kit/SkinTest.cpp
)

set(ABACOR_THEMES_TESTS
    themes/CorvaneResourcesTest.cpp
    themes/CorvaneTestTheme.h
    themes/CorvaneThemeBaseTest.cpp
    themes/ThemeBaseAssetsTest.cpp
    themes/ThemeBaseTest.cpp
    themes/ThemeManagerTest.cpp
)

set(ABACOR_VIEWS_TESTS
    calculator/ui/CalculatorViewTest.h
    calculator/ui/DisplayTest.cpp
    calculator/ui/FormulaClipboardTest.cpp
    calculator/ui/FormulaEditorTest.cpp
    calculator/ui/FormulaLineTest.cpp
    calculator/ui/FormulaRendererTest.cpp
    calculator/ui/HardwareKeyMapTest.cpp
    calculator/ui/HistoryPanelTest.cpp
    calculator/ui/KeypadTest.cpp
    calculator/ui/MainTest.cpp
    calculator/ui/PopUpControllerTest.cpp
    calculator/ui/themes/AbacorCorvaneThemeTest.cpp
    calculator/ui/themes/ThemeControllerTest.cpp
)

set(ABACOR_DESKTOP_TESTS
    desktop/AbacorApplicationTest.cpp
    desktop/AbacorWindowTest.cpp
    desktop/RootViewSoakTest.cpp
    desktop/StartOptionsTest.cpp
)
