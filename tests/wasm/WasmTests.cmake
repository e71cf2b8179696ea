# The tests of the WebAssembly build (scripts/wasm), run under node, the build's emulator.
#
# The whole suite is one CTest test: a node start per GoogleTest case would take minutes. The
# cases that cannot run there skip with their reason (GTEST_SKIP): those that start abacor-cli
# as a process, and those that set the time zone through TZ.
add_test(NAME wasm.core_tests COMMAND abacor_tests --gtest_brief=1)
set_tests_properties(wasm.core_tests PROPERTIES TIMEOUT 900)

list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 ABACOR_NODE)
# The JavaScript interface of web/README.md through node's test runner.
add_test(NAME wasm.api COMMAND ${ABACOR_NODE} --no-experimental-fetch --test ${CMAKE_CURRENT_SOURCE_DIR}/wasm/api.test.js)
set_tests_properties(wasm.api PROPERTIES ENVIRONMENT "ABACOR_CORE_JS=$<TARGET_FILE:abacor-core>" TIMEOUT 300)

# The display of the same formulas in WebAssembly and in the native build (ABACOR_NATIVE_DIGITS_TABLE,
# the native abacor_digits_table): no displayed digit may differ; full-precision differences
# (the targets' math libraries) are counted and listed.
set(ABACOR_NATIVE_DIGITS_TABLE "" CACHE FILEPATH "The native build's abacor_digits_table, for the digit comparison")
set(ABACOR_DIGITS_FORMULAS 5000 CACHE STRING "Generated formulas of the digit comparison")
if(ABACOR_NATIVE_DIGITS_TABLE)
  add_test(NAME wasm.cross_target_digits
           COMMAND ${ABACOR_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/wasm/compare-digits.js ${ABACOR_NATIVE_DIGITS_TABLE}
                   $<TARGET_FILE:abacor_digits_table> ${ABACOR_DIGITS_FORMULAS})
  set_tests_properties(wasm.cross_target_digits PROPERTIES TIMEOUT 900)
endif()

# The module in a real browser: headless Chromium, the slots in its localStorage.
find_program(ABACOR_CHROMIUM chromium)
if(ABACOR_CHROMIUM)
  add_test(NAME wasm.browser COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wasm/browser-test.sh ${PROJECT_BINARY_DIR})
  set_tests_properties(wasm.browser PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
endif()
