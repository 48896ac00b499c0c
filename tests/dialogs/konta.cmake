kestrova_test(tst_kontaform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kontaform.cpp LIBS kestrova_dialogs)

# Pictures of the account list editor and the account edit dialog for the documentation; not a test.
add_executable(kestrova_zrzuty_konta ${CMAKE_CURRENT_LIST_DIR}/zrzuty_konta.cpp)
target_link_libraries(kestrova_zrzuty_konta PRIVATE kestrova_dialogs kestrova_app kestrova_wsparcie_testow)
