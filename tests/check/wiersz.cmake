# The real program on the command line, without a display.
kestrova_test(tst_wiersz SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wiersz.cpp LIBS Qt6::Core)
target_compile_definitions(tst_wiersz PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>" KESTROVA_WERSJA="${PROJECT_VERSION}")
add_dependencies(tst_wiersz kestrova)
