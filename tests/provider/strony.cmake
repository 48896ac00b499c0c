kestrova_test(test_lista_rozmow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ListaRozmow.cpp LIBS kestrova_provider)
kestrova_test(test_strona_konta SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_StronaKonta.cpp LIBS kestrova_provider)
kestrova_test(test_strony_dowolne SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_StronyDowolne.cpp LIBS kestrova_provider)
