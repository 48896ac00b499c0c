# The watching's decisions, without a display.
kestrova_test(tst_plan SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_plan.cpp LIBS kestrova_obserwacja)
kestrova_test(tst_powiadomienia SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_powiadomienia.cpp
  LIBS kestrova_obserwacja kestrova_konta_testowe)
