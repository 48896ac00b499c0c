foreach(t maski czas_tekst analiza najlepsze_konto)
  kestrova_test(tst_${t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${t}.cpp LIBS kestrova_analysis)
endforeach()
# The hostile page of conference calls, made by the fake provider's page builder.
kestrova_test(tst_konferencje SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_konferencje.cpp
  ${PROJECT_SOURCE_DIR}/tools/fakeprovider/Strony.cpp LIBS kestrova_analysis)
target_include_directories(tst_konferencje PRIVATE ${PROJECT_SOURCE_DIR}/tools/fakeprovider)
