kestrova_test(tst_nowawersjaplik SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_nowawersjaplik.cpp LIBS kestrova_provider)
