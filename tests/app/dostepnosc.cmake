kestrova_test(tst_dostepnosc SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_dostepnosc.cpp
  LIBS kestrova_app)
# Events reach assistive technology only while the toolkit's bridge is on: once more
# with an accessibility bus, where the focus and check box events are required.
if(TARGET tst_dostepnosc)
  add_test(NAME tst_dostepnosc_atspi COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/atspi.sh $<TARGET_FILE:tst_dostepnosc>)
  set_tests_properties(tst_dostepnosc_atspi PROPERTIES ENVIRONMENT_MODIFICATION
                       "XDG_CONFIG_HOME=set:${CMAKE_BINARY_DIR}/xdg-config/tst_dostepnosc_atspi")
endif()
# Every interactive object of every window named, once more as the bridge shows them.
kestrova_test(tst_nazwy_dostepne SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_nazwy_dostepne.cpp LIBS kestrova_app)
if(TARGET tst_nazwy_dostepne)
  add_test(NAME tst_nazwy_dostepne_atspi COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/atspi.sh $<TARGET_FILE:tst_nazwy_dostepne>)
  set_tests_properties(tst_nazwy_dostepne_atspi PROPERTIES ENVIRONMENT_MODIFICATION
                       "XDG_CONFIG_HOME=set:${CMAKE_BINARY_DIR}/xdg-config/tst_nazwy_dostepne_atspi")
endif()
