# SPDX-License-Identifier: MIT
# Peer libraries that benchmarks compare against, linked by bench executable.
find_package(muparser REQUIRED)
target_link_libraries(bench_eval PRIVATE muparser::muparser)
