# A data directory that cannot be used: the real program, and the window's box in the test itself.
kestrova_test(tst_katalog SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_katalog.cpp ${CMAKE_CURRENT_LIST_DIR}/Straznik.h
  LIBS kestrova_app)
target_compile_definitions(tst_katalog PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>")
add_dependencies(tst_katalog kestrova)
