kestrova_test(tst_daneform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_daneform.cpp LIBS kestrova_dialogs)

# Pictures of the billing view and the update check for the documentation; not a test.
add_executable(kestrova_zrzuty_dialogow ${CMAKE_CURRENT_LIST_DIR}/zrzuty_dialogow.cpp)
target_link_libraries(kestrova_zrzuty_dialogow PRIVATE kestrova_dialogs kestrova_app kestrova_wsparcie_testow)
kestrova_version_info(kestrova_zrzuty_dialogow)
