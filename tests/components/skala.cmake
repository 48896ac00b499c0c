kestrova_test(tst_skala SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_skala.cpp LIBS kestrova_components)
if(TARGET tst_skala)
  set_tests_properties(tst_skala PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2")
endif()
