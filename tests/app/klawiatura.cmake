kestrova_test(tst_klawiatura SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_klawiatura.cpp LIBS kestrova_app)
# The window's keys: reading, stopping, the end, the guide and the list's menu.
kestrova_test(tst_skroty SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_skroty.cpp ${CMAKE_CURRENT_LIST_DIR}/OknoObserwacji.h
  LIBS kestrova_app)
# The Alt keys of every window, in both languages.
kestrova_test(tst_mnemoniki SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mnemoniki.cpp LIBS kestrova_app)
