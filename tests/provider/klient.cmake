# The fake provider's helper, shared by every test that talks HTTPS to it.
add_library(fake_provider_helper STATIC ${CMAKE_CURRENT_LIST_DIR}/FakeProvider.cpp)
target_include_directories(fake_provider_helper PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(fake_provider_helper PUBLIC Qt6::Core)
target_compile_definitions(fake_provider_helper PRIVATE FAKE_PROVIDER_EXE="$<TARGET_FILE:fake_provider>")
add_dependencies(fake_provider_helper fake_provider)

kestrova_test(tst_klient
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_klient.cpp
  LIBS kestrova_provider fake_provider_helper)
