# The watching's decisions, without a display.
kestrova_test(tst_plan SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_plan.cpp LIBS kestrova_obserwacja)
kestrova_test(tst_powiadomienia SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_powiadomienia.cpp
  LIBS kestrova_obserwacja)

# The watching in the main window: the schedule, the tray, the notifications.
kestrova_test(tst_plan_okno SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_plan_okno.cpp ${CMAKE_CURRENT_LIST_DIR}/OknoObserwacji.h
  LIBS kestrova_app)
kestrova_test(tst_powiadomienia_dbus SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_powiadomienia_dbus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OknoObserwacji.h LIBS kestrova_app fake_provider_helper Qt6::DBus)
target_compile_definitions(tst_powiadomienia_dbus PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>")
add_dependencies(tst_powiadomienia_dbus kestrova)
kestrova_test(tst_zasobnik SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_zasobnik.cpp ${CMAKE_CURRENT_LIST_DIR}/OknoObserwacji.h
  LIBS kestrova_app)

# The picture of the tray icon, its menu and tooltip for the documentation; not a test.
add_executable(kestrova_zrzut_zasobnika ${CMAKE_CURRENT_LIST_DIR}/zrzut_zasobnika.cpp)
target_link_libraries(kestrova_zrzut_zasobnika PRIVATE kestrova_app kestrova_wsparcie_testow)

# The autostart entry and the command line option it gives.
kestrova_test(tst_autostart SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_autostart.cpp LIBS kestrova_obserwacja kestrova_check)
# The tray start, the autostart entry at OK and the second start with the real program.
kestrova_test(tst_start SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_start.cpp ${CMAKE_CURRENT_LIST_DIR}/OknoObserwacji.h
  ${CMAKE_CURRENT_LIST_DIR}/Straznik.h
  LIBS kestrova_app)
target_compile_definitions(tst_start PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>")
add_dependencies(tst_start kestrova)
# The tray's title as a panel reads it from the real program, on a bus and an X server of its own.
kestrova_test(tst_nazwa_zasobnika SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_nazwa_zasobnika.cpp LIBS Qt6::DBus)
target_compile_definitions(tst_nazwa_zasobnika PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>")
add_dependencies(tst_nazwa_zasobnika kestrova)
# The stored results read behind the shown window.
kestrova_test(tst_wyniki_startu SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wyniki_startu.cpp ${CMAKE_CURRENT_LIST_DIR}/OknoObserwacji.h
  ${CMAKE_CURRENT_LIST_DIR}/Straznik.h LIBS kestrova_app)
