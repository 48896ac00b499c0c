# The sample accounts come from the tests' helpers.
add_executable(bench_lista ${CMAKE_CURRENT_LIST_DIR}/bench_lista.cpp)
target_link_libraries(bench_lista PRIVATE kestrova_app kestrova_wsparcie_testow benchmark::benchmark)
