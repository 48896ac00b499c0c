kestrova_test(tst_hasla SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hasla.cpp LIBS kestrova_model)
kestrova_test(tst_ruchyhasel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ruchyhasel.cpp LIBS kestrova_model)
