foreach(t prognoza csv archiwum zestawienie)
  kestrova_test(tst_${t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${t}.cpp LIBS kestrova_history)
endforeach()
# File faults in a child process: descriptors limited, Unix permissions refused.
kestrova_test(tst_baza SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_baza.cpp LIBS kestrova_history kestrova_odmowa_praw)
# Readings across the autumn clock change.
kestrova_test(tst_zmianaczasu SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_zmianaczasu.cpp LIBS kestrova_history)
if(TARGET tst_zmianaczasu)
  set_tests_properties(tst_zmianaczasu PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Europe/Warsaw")
endif()
