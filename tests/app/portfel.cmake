kestrova_test(tst_portfel_okna SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_portfel_okna.cpp ${CMAKE_CURRENT_LIST_DIR}/Straznik.h
  LIBS kestrova_app)
# The real program, window and check, against a Secret Service that never answers.
find_package(Qt6 REQUIRED COMPONENTS DBus)
kestrova_test(tst_cisza_portfela SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cisza_portfela.cpp
  ${PROJECT_SOURCE_DIR}/tests/provider/SluzbaSekretow.h LIBS kestrova_app Qt6::DBus)
target_compile_definitions(tst_cisza_portfela PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>")
add_dependencies(tst_cisza_portfela kestrova)
