# The whole table of figures, each beside its reference; the provider's page layout
# comes from the fake provider.
add_executable(bench_tabela ${CMAKE_CURRENT_LIST_DIR}/bench_tabela.cpp ${CMAKE_CURRENT_LIST_DIR}/DaneBench.cpp
  ${PROJECT_SOURCE_DIR}/tools/fakeprovider/Strony.cpp)
target_include_directories(bench_tabela PRIVATE ${PROJECT_SOURCE_DIR}/tools/fakeprovider)
target_link_libraries(bench_tabela PRIVATE kestrova_app kestrova_wsparcie_testow fake_provider_helper CURL::libcurl)
# The start with /C runs the program itself.
target_compile_definitions(bench_tabela PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>")
add_dependencies(bench_tabela kestrova)
