# SPDX-License-Identifier: MIT
# The terminal calculator abacor-cli (src/cli/). Paths below src/, one a line, sorted.
set(ABACOR_CLI_FILES
    cli/main.cpp
)
