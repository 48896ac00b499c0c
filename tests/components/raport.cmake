kestrova_test(tst_raport_bledu SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_raport_bledu.cpp LIBS kestrova_components)
kestrova_test(tst_ustepujace_okna SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ustepujace_okna.cpp LIBS kestrova_components)
