kestrova_test(tst_portfel_okna SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_portfel_okna.cpp ${CMAKE_CURRENT_LIST_DIR}/Straznik.h
  LIBS kestrova_app)
