kestrova_test(tst_historiaform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_historiaform.cpp
  LIBS kestrova_app)
kestrova_version_info(tst_historiaform)

# The picture of the history window for the documentation; not a test.
add_executable(kestrova_zrzut_historii ${CMAKE_CURRENT_LIST_DIR}/zrzut_historii.cpp)
target_link_libraries(kestrova_zrzut_historii PRIVATE kestrova_app kestrova_wsparcie_testow)
