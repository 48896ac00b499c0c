# The system keyring: GNOME Keyring on a private session bus, and a bus without it.
find_package(Qt6 REQUIRED COMPONENTS DBus)
foreach(t portfel portfel_brak)
  kestrova_test(tst_${t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${t}.cpp ${CMAKE_CURRENT_LIST_DIR}/SluzbaSekretow.h
    LIBS kestrova_provider Qt6::DBus)
endforeach()
