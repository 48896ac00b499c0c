kestrova_test(tst_numery SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_numery.cpp LIBS kestrova_dialogs)
