kestrova_test(tst_daneform SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_daneform.cpp LIBS kestrova_dialogs)
