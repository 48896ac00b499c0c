kestrova_test(tst_ciemne SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ciemne.cpp LIBS kestrova_app)
