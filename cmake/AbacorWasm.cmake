# The WebAssembly build (Debian's emscripten, driven by scripts/wasm): the core and whatever
# links it get native wasm exceptions (the engine reports errors by throwing), printf with
# long double (the decimal reader's exact-midpoint check prints a long double midpoint; without
# it "3.959e21" is misread), and a memory that grows.
target_compile_options(abacor_core PUBLIC -fwasm-exceptions)
target_link_options(abacor_core PUBLIC -fwasm-exceptions -sPRINTF_LONG_DOUBLE=1 -sALLOW_MEMORY_GROWTH=1)

# abacor-core.js and abacor-core.wasm: the JavaScript module of web/README.md, a factory
# (createAbacorCore) that instantiates the .wasm beside it, in a page, a worker or node.
set(ABACOR_WASM_API ${PROJECT_SOURCE_DIR}/src/wasm/abacor-api.js)
list(TRANSFORM ABACOR_WEB_MODULE_FILES PREPEND ${PROJECT_SOURCE_DIR}/src/)
add_executable(abacor-core ${ABACOR_WEB_MODULE_FILES})
target_link_libraries(abacor-core PRIVATE abacor_web abacor_warnings)
target_link_options(abacor-core PRIVATE --bind -sMODULARIZE=1 -sEXPORT_NAME=createAbacorCore
                    -sENVIRONMENT=web,worker,node --post-js ${ABACOR_WASM_API})
set_target_properties(abacor-core PROPERTIES LINK_DEPENDS ${ABACOR_WASM_API})
