kestrova_test(tst_plikczytaj SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_plikczytaj.cpp LIBS kestrova_app)
target_compile_definitions(tst_plikczytaj PRIVATE KESTROVA_CZYTAJ_ZAINSTALOWANY="${KESTROVA_CZYTAJ_WZGLEDNY}"
                           KESTROVA_BINDIR="${CMAKE_INSTALL_BINDIR}")

# The guide where the sources and the build keep it; instalacja.sh runs it on an install.
kestrova_test(tst_przewodnik SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_przewodnik.cpp LIBS Qt6::Gui)
target_compile_definitions(tst_przewodnik PRIVATE KESTROVA_DOCS="${PROJECT_SOURCE_DIR}/docs"
                           KESTROVA_OBOK_PROGRAMU="$<TARGET_FILE_DIR:kestrova>")
