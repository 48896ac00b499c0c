# The check of the real program against the fake provider.
kestrova_test(tst_sprawdzenie SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sprawdzenie.cpp
  LIBS kestrova_history fake_provider_helper)
target_compile_definitions(tst_sprawdzenie PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>")
add_dependencies(tst_sprawdzenie kestrova)
# The check reading its passwords through GNOME Keyring on the test's own bus.
find_package(Qt6 REQUIRED COMPONENTS DBus)
kestrova_test(tst_sprawdzenie_portfel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sprawdzenie_portfel.cpp
  LIBS kestrova_provider fake_provider_helper Qt6::DBus)
target_compile_definitions(tst_sprawdzenie_portfel PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>")
add_dependencies(tst_sprawdzenie_portfel kestrova)
# The check as cron, systemd and monitoring run it.
kestrova_test(tst_monitorowanie SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_monitorowanie.cpp
  LIBS fake_provider_helper)
target_compile_definitions(tst_monitorowanie PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>")
add_dependencies(tst_monitorowanie kestrova)
