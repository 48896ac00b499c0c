kestrova_test(tst_hasla SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hasla.cpp ${CMAKE_CURRENT_LIST_DIR}/Katalog.h
  ${CMAKE_CURRENT_LIST_DIR}/PortfelPozorny.h LIBS kestrova_model)
kestrova_test(tst_ruchyhasel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ruchyhasel.cpp ${CMAKE_CURRENT_LIST_DIR}/Katalog.h
  ${CMAKE_CURRENT_LIST_DIR}/PortfelPozorny.h LIBS kestrova_model)
