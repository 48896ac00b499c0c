kestrova_test(tst_hasla SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hasla.cpp LIBS kestrova_model)
