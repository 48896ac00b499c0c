add_executable(bench_analiza ${CMAKE_CURRENT_LIST_DIR}/bench_analiza.cpp)
target_link_libraries(bench_analiza PRIVATE kestrova_analysis benchmark::benchmark)
