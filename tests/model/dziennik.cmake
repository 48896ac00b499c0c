kestrova_test(tst_dziennik SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_dziennik.cpp ${CMAKE_CURRENT_LIST_DIR}/Katalog.h
  LIBS kestrova_model)
