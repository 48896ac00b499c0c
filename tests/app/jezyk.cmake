kestrova_test(tst_jezyk SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_jezyk.cpp LIBS kestrova_app kestrova_check)
