kestrova_test(tst_tlumaczeniaqt SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tlumaczeniaqt.cpp LIBS kestrova_app)
