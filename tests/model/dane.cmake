foreach(t konta stankont billing danekont)
  kestrova_test(tst_${t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${t}.cpp LIBS kestrova_model)
endforeach()
