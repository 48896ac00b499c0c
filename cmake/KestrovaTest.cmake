# kestrova_test(<name> SOURCES <files...> LIBS <targets...>)
# One Qt Test executable, registered with CTest, run without a display.
function(kestrova_test name)
  cmake_parse_arguments(KT "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${KT_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test kestrova_wsparcie_testow ${KT_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  # A configuration folder of its own: Qt keeps the file dialog's history there, and one
  # shared with other runs may start a dialog in a folder whose files block a read (/proc).
  # A session bus that is not there, so no test reaches the user's own keyring: the
  # tests of the keyring start a bus of their own.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT_MODIFICATION
                       "XDG_CONFIG_HOME=set:${CMAKE_BINARY_DIR}/xdg-config/${name};DBUS_SESSION_BUS_ADDRESS=set:unix:path=${CMAKE_BINARY_DIR}/brak-magistrali")
endfunction()
