# One Kestrova per data directory: the real program, the window's refusal in the test itself.
kestrova_test(tst_blokada SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_blokada.cpp ${CMAKE_CURRENT_LIST_DIR}/Straznik.h
  LIBS kestrova_app fake_provider_helper)
target_compile_definitions(tst_blokada PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>")
add_dependencies(tst_blokada kestrova)
