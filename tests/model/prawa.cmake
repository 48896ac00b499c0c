# Saves on a file system without Unix permissions: the refusal is injected in place of
# the C library's fchmod() and chmod().
kestrova_test(tst_prawa SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_prawa.cpp LIBS kestrova_model kestrova_odmowa_praw)
