# Includes every *.cmake file of the calling folder, so that each unit's tests or
# benchmarks are declared in a file of their own.
file(GLOB _kestrova_parts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cmake)
foreach(_part IN LISTS _kestrova_parts)
  include(${_part})
endforeach()
