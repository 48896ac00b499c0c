# The system keyring: GNOME Keyring on a private session bus, a bus without it, and a
# Secret Service that never answers.
find_package(Qt6 REQUIRED COMPONENTS DBus)
foreach(t portfel portfel_brak)
  kestrova_test(tst_${t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${t}.cpp LIBS kestrova_provider Qt6::DBus)
endforeach()
kestrova_test(tst_portfel_cisza SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_portfel_cisza.cpp
  LIBS kestrova_provider kestrova_milczaca_sluzba)
