kestrova_test(tst_tydzien SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tydzien.cpp LIBS kestrova_analysis)
