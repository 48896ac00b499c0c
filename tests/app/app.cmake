# Pictures of the window for the documentation; not a test.
add_executable(kestrova_zrzuty ${CMAKE_CURRENT_LIST_DIR}/zrzuty.cpp)
target_link_libraries(kestrova_zrzuty PRIVATE kestrova_app kestrova_wsparcie_testow)
kestrova_version_info(kestrova_zrzuty)

kestrova_test(tst_rysujkonto SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_rysujkonto.cpp LIBS kestrova_app)

kestrova_test(tst_mainform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainform.cpp ${CMAKE_CURRENT_LIST_DIR}/Straznik.h
  LIBS kestrova_app)
kestrova_version_info(tst_mainform)
target_compile_definitions(tst_mainform PRIVATE KESTROVA_WERSJA="${PROJECT_VERSION}")

# Starts the real program; the fake provider plays a slow provider.
kestrova_test(tst_zamykanie SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_zamykanie.cpp ${CMAKE_CURRENT_LIST_DIR}/Straznik.h
  LIBS kestrova_app fake_provider_helper)
target_compile_definitions(tst_zamykanie PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>")
add_dependencies(tst_zamykanie kestrova)

# The window's life without a window: every close's transitions.
kestrova_test(tst_zycieokna SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_zycieokna.cpp LIBS kestrova_app)

kestrova_test(tst_kontrolki SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kontrolki.cpp LIBS kestrova_app)

kestrova_test(tst_polecenia SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_polecenia.cpp LIBS kestrova_app)
kestrova_version_info(tst_polecenia)

# The list's hint with no account, and the demo named only from the source tree.
kestrova_test(tst_pustalista SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pustalista.cpp LIBS kestrova_app)
target_compile_definitions(tst_pustalista PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>")
add_dependencies(tst_pustalista kestrova)
