# Saves on a file system without Unix permissions: the refusal is injected in place of
# the C library's fchmod() and chmod().
kestrova_test(tst_prawa SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_prawa.cpp ${CMAKE_CURRENT_LIST_DIR}/OdmowaPraw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OdmowaPraw.h ${CMAKE_CURRENT_LIST_DIR}/Dziecko.h ${CMAKE_CURRENT_LIST_DIR}/Katalog.h
  LIBS kestrova_model)
target_link_libraries(tst_prawa PRIVATE ${CMAKE_DL_LIBS})
