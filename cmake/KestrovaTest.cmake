# kestrova_test(<name> SOURCES <files...> LIBS <targets...>)
# One Qt Test executable, registered with CTest, run without a display.
function(kestrova_test name)
  cmake_parse_arguments(KT "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${KT_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${KT_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
