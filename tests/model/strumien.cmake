kestrova_test(tst_stankontstrumien SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_stankontstrumien.cpp LIBS kestrova_model)
