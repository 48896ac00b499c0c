add_executable(bench_strony ${CMAKE_CURRENT_LIST_DIR}/bench_strony.cpp)
target_include_directories(bench_strony PRIVATE ${PROJECT_SOURCE_DIR}/tests/provider)
target_link_libraries(bench_strony PRIVATE kestrova_provider benchmark::benchmark)
