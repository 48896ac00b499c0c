kestrova_test(tst_napisy SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_napisy.cpp LIBS kestrova_app)
target_compile_definitions(tst_napisy PRIVATE KESTROVA_TS="${PROJECT_SOURCE_DIR}/tlumaczenia/kestrova_en.ts")
