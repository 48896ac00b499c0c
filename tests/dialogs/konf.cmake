kestrova_test(tst_konf SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_konf.cpp LIBS kestrova_dialogs)

# Pictures of the settings dialog and the masks editor for the documentation; not a test.
add_executable(kestrova_zrzuty_konf_numery ${CMAKE_CURRENT_LIST_DIR}/zrzuty_konf_numery.cpp)
target_link_libraries(kestrova_zrzuty_konf_numery PRIVATE kestrova_dialogs kestrova_app kestrova_wsparcie_testow)
