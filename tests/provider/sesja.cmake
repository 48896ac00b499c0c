foreach(t sesja cykl)
  kestrova_test(tst_${t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${t}.cpp LIBS kestrova_provider)
endforeach()
kestrova_test(tst_dostawca SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_dostawca.cpp LIBS kestrova_provider fake_provider_helper)
