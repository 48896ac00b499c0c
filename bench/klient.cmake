add_executable(bench_klient ${CMAKE_CURRENT_LIST_DIR}/bench_klient.cpp)
target_link_libraries(bench_klient PRIVATE kestrova_provider fake_provider_helper benchmark::benchmark)
