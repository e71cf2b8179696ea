# Peer libraries that benchmarks compare against, linked by bench executable.
target_link_libraries(bench_eval PRIVATE muparser)
