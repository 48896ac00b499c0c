# The pictures of the popups in docs/en/; not a test.
add_executable(kestrova_zrzut_okienek ${CMAKE_CURRENT_LIST_DIR}/zrzut_okienek.cpp)
target_link_libraries(kestrova_zrzut_okienek PRIVATE kestrova_app kestrova_wsparcie_testow)
