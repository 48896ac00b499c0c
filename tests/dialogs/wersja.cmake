# The fake update server is a QTcpServer on loopback.
find_package(Qt6 REQUIRED COMPONENTS Network)
kestrova_test(tst_nowawersja SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_nowawersja.cpp ${CMAKE_CURRENT_LIST_DIR}/OknoModalne.h
  LIBS kestrova_dialogs kestrova_app Qt6::Network)
target_include_directories(tst_nowawersja PRIVATE ${PROJECT_SOURCE_DIR}/tests/model)
kestrova_version_info(tst_nowawersja)
