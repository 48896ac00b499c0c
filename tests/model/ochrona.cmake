kestrova_test(tst_ochronaprocesu SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ochronaprocesu.cpp LIBS kestrova_model)
