# The check of the real program against the fake provider.
kestrova_test(tst_sprawdzenie SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sprawdzenie.cpp
  LIBS kestrova_konta_testowe fake_provider_helper)
target_compile_definitions(tst_sprawdzenie PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>")
add_dependencies(tst_sprawdzenie kestrova)
