foreach(t sesja cykl)
  kestrova_test(tst_${t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${t}.cpp LIBS kestrova_provider)
endforeach()
