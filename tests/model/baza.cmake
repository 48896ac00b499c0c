foreach(t cp1250 dataczas liczby wartosci pliki ini konfini)
  kestrova_test(tst_${t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${t}.cpp ${CMAKE_CURRENT_LIST_DIR}/Katalog.h
    ${CMAKE_CURRENT_LIST_DIR}/LinieCp1250.h LIBS kestrova_model)
endforeach()
