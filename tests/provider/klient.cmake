# fake_provider_helper (FakeProvider.h) is declared with the fake provider in tools/.
kestrova_test(tst_klient
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_klient.cpp
  LIBS kestrova_provider fake_provider_helper)
