kestrova_test(tst_klawiatura SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_klawiatura.cpp LIBS kestrova_app kestrova_konta_testowe)
