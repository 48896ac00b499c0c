kestrova_test(tst_pracawtle SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pracawtle.cpp LIBS kestrova_provider)
kestrova_test(tst_startdanych SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startdanych.cpp LIBS kestrova_provider)
