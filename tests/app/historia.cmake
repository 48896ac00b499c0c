kestrova_test(tst_historiaform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_historiaform.cpp
  LIBS kestrova_app kestrova_konta_testowe)
kestrova_version_info(tst_historiaform)
