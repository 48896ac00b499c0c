kestrova_test(tst_wyn_data_save
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wyn_data_save.cpp ${CMAKE_CURRENT_LIST_DIR}/SkladnikTestowy.h
  LIBS kestrova_components)
kestrova_test(tst_wyn_wlasciwosci
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wyn_wlasciwosci.cpp ${CMAKE_CURRENT_LIST_DIR}/SkladnikTestowy.h
  LIBS kestrova_components)
kestrova_test(tst_gradient
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_gradient.cpp
  LIBS kestrova_components)
kestrova_test(tst_ver_info
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ver_info.cpp
  LIBS kestrova_components)
kestrova_version_info(tst_ver_info COMMENTS "Zażółć gęślą jaźń")
target_compile_definitions(tst_ver_info PRIVATE KESTROVA_WERSJA="${PROJECT_VERSION}")
kestrova_test(tst_komunikat
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_komunikat.cpp
  LIBS kestrova_components)
