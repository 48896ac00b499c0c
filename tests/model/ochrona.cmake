kestrova_test(tst_ochronaprocesu SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ochronaprocesu.cpp ${CMAKE_CURRENT_LIST_DIR}/Katalog.h
  ${CMAKE_CURRENT_LIST_DIR}/Dziecko.h
  LIBS kestrova_model)
