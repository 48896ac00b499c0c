kestrova_test(tst_numery SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_numery.cpp ${CMAKE_CURRENT_LIST_DIR}/OknoModalne.h
  LIBS kestrova_dialogs)
target_include_directories(tst_numery PRIVATE ${PROJECT_SOURCE_DIR}/tests/model)
