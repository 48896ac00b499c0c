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
kestrova_test(tst_katalog_wirtualny
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_katalog_wirtualny.cpp
  LIBS kestrova_components)
kestrova_test(tst_komunikat
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_komunikat.cpp
  LIBS kestrova_components)
# The popup once more on a real X server: there a new window is painted only after the
# window system has exposed it.
find_program(KESTROVA_XVFB_RUN xvfb-run)
if(KESTROVA_XVFB_RUN AND TARGET tst_komunikat)
  add_test(NAME tst_komunikat_xcb
           COMMAND ${KESTROVA_XVFB_RUN} -a -s "-screen 0 1024x768x24" $<TARGET_FILE:tst_komunikat>)
  set_tests_properties(tst_komunikat_xcb PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
endif()

# The picture of the gradient label in docs/; not a test.
add_executable(kestrova_zrzut_etykiety ${CMAKE_CURRENT_LIST_DIR}/zrzut_etykiety.cpp)
target_link_libraries(kestrova_zrzut_etykiety PRIVATE kestrova_components)
kestrova_test(tst_pasek_zakladek
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pasek_zakladek.cpp
  LIBS kestrova_components)
