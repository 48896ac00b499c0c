kestrova_test(tst_plikczytaj SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_plikczytaj.cpp LIBS kestrova_app)
target_compile_definitions(tst_plikczytaj PRIVATE KESTROVA_CZYTAJ_ZAINSTALOWANY="${KESTROVA_CZYTAJ_WZGLEDNY}"
                           KESTROVA_BINDIR="${CMAKE_INSTALL_BINDIR}")
