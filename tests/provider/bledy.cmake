kestrova_test(tst_bledycurl SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bledycurl.cpp LIBS kestrova_provider CURL::libcurl)
