foreach(t cp1250 dataczas duzestrony liczby wartosci pliki ini konfini)
  kestrova_test(tst_${t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${t}.cpp LIBS kestrova_model)
endforeach()
# The date code once more in a zone whose clocks jump forward in March.
if(TARGET tst_dataczas)
  add_test(NAME tst_dataczas_warszawa COMMAND tst_dataczas)
  set_tests_properties(tst_dataczas_warszawa PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Europe/Warsaw")
endif()
