# The sample accounts come from the tests' folder, which a build without tests leaves out.
add_executable(bench_lista ${CMAKE_CURRENT_LIST_DIR}/bench_lista.cpp
  ${PROJECT_SOURCE_DIR}/tests/app/KontaPrzykladowe.cpp)
target_include_directories(bench_lista PRIVATE ${PROJECT_SOURCE_DIR}/tests/app)
target_link_libraries(bench_lista PRIVATE kestrova_app benchmark::benchmark)
