# The page the fake provider serves is built by its own code.
add_executable(bench_strony ${CMAKE_CURRENT_LIST_DIR}/bench_strony.cpp ${CMAKE_CURRENT_LIST_DIR}/DaneBench.cpp
  ${PROJECT_SOURCE_DIR}/tools/fakeprovider/Strony.cpp)
target_include_directories(bench_strony PRIVATE ${PROJECT_SOURCE_DIR}/tools/fakeprovider)
target_link_libraries(bench_strony PRIVATE kestrova_provider benchmark::benchmark)
