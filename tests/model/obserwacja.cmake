kestrova_test(tst_obserwacja SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_obserwacja.cpp LIBS kestrova_model)
