kestrova_test(tst_portfel_okna SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_portfel_okna.cpp ${CMAKE_CURRENT_LIST_DIR}/Straznik.h
  LIBS kestrova_app)

# The window that confirms the configuration dialog for the tests that kill it, named
# as the program so that it keeps its settings in kestrova.ini.
add_executable(okno_portfela ${CMAKE_CURRENT_LIST_DIR}/OknoPortfela.cpp)
target_link_libraries(okno_portfela PRIVATE kestrova_app kestrova_wsparcie_testow)
set_target_properties(okno_portfela PROPERTIES OUTPUT_NAME kestrova
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/okno_portfela)
# A move of the passwords killed half-way, with GNOME Keyring on the test's own bus.
find_package(Qt6 REQUIRED COMPONENTS DBus)
kestrova_test(tst_portfel_przerwany SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_portfel_przerwany.cpp
  LIBS kestrova_provider fake_provider_helper Qt6::DBus)
target_compile_definitions(tst_portfel_przerwany PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>"
  OKNO_PORTFELA="$<TARGET_FILE:okno_portfela>")
add_dependencies(tst_portfel_przerwany kestrova okno_portfela)
# The real program, window and check, against a Secret Service that never answers.
find_package(Qt6 REQUIRED COMPONENTS DBus)
kestrova_test(tst_cisza_portfela SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cisza_portfela.cpp LIBS kestrova_app kestrova_milczaca_sluzba)
target_compile_definitions(tst_cisza_portfela PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>")
add_dependencies(tst_cisza_portfela kestrova)
