kestrova_test(tst_tlumaczeniaqt SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tlumaczeniaqt.cpp LIBS kestrova_app)
# Every text of the sources has its English translation: lupdate over src/ into a copy
# of the .ts finds nothing new and nothing unfinished.
add_test(NAME tlumaczenia_kompletne
         COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DTS=${PROJECT_SOURCE_DIR}/tlumaczenia/kestrova_en.ts
                 -DZRODLA=${PROJECT_SOURCE_DIR}/src -DKATALOG=${CMAKE_CURRENT_BINARY_DIR}/tlumaczenia_kompletne
                 -P ${PROJECT_SOURCE_DIR}/cmake/SprawdzTlumaczenia.cmake)
