kestrova_test(tst_bledyxml SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bledyxml.cpp LIBS kestrova_model)
