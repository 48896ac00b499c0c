add_executable(bench_historia ${CMAKE_CURRENT_LIST_DIR}/bench_historia.cpp)
target_link_libraries(bench_historia PRIVATE kestrova_app benchmark::benchmark)
