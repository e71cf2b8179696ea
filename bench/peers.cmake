# SPDX-License-Identifier: MIT
# Peer libraries that benchmarks compare against, linked by bench executable. The WebAssembly
# build has none: its BM_eval_formulas is compared with the native build's (scripts/wasm-bench).
if(NOT EMSCRIPTEN)
  find_package(muparser REQUIRED)
  target_link_libraries(bench_eval PRIVATE muparser::muparser)
  target_compile_definitions(bench_eval PRIVATE ABACOR_BENCH_MUPARSER)
endif()
