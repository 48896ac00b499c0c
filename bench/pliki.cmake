add_executable(bench_pliki ${CMAKE_CURRENT_LIST_DIR}/bench_pliki.cpp)
target_link_libraries(bench_pliki PRIVATE kestrova_model benchmark::benchmark)
