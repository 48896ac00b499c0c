# The records come from the shared bench data; its page builder needs the fake provider's code.
add_executable(bench_analiza ${CMAKE_CURRENT_LIST_DIR}/bench_analiza.cpp ${CMAKE_CURRENT_LIST_DIR}/DaneBench.cpp
  ${PROJECT_SOURCE_DIR}/tools/fakeprovider/Strony.cpp)
target_include_directories(bench_analiza PRIVATE ${PROJECT_SOURCE_DIR}/tools/fakeprovider)
target_link_libraries(bench_analiza PRIVATE kestrova_provider benchmark::benchmark)
