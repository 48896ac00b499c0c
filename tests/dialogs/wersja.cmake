# The fake update server is a QTcpServer on loopback.
find_package(Qt6 REQUIRED COMPONENTS Network)
kestrova_test(tst_nowawersja SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_nowawersja.cpp LIBS kestrova_dialogs kestrova_app Qt6::Network)
kestrova_version_info(tst_nowawersja)
