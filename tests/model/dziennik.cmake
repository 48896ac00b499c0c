kestrova_test(tst_dziennik SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_dziennik.cpp LIBS kestrova_model)
