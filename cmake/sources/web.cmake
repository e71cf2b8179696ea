# The web front end (src/wasm/): the session and view data of the library abacor_web, and the
# bindings of the JavaScript module abacor-core.js over it (WebAssembly build only). Paths below
# src/, one a line, sorted.
set(ABACOR_WEB_FILES
    wasm/WebHost.h
    wasm/WebJson.cpp
    wasm/WebJson.h
    wasm/WebScreen.cpp
    wasm/WebScreen.h
    wasm/WebSession.cpp
    wasm/WebSession.h
)
set(ABACOR_WEB_MODULE_FILES
    wasm/Bindings.cpp
)
