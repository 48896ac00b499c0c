foreach(t maski czas_tekst analiza)
  kestrova_test(tst_${t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${t}.cpp LIBS kestrova_analysis)
endforeach()
