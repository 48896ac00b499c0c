# kestrova_version_info(<target> [DESCRIPTION <text>] [COMPANY <text>] [COPYRIGHT <text>]
#                       [TRADEMARKS <text>] [COMMENTS <text>])
# Embeds a version block in the VS_VERSIONINFO layout into the target's executable, in
# the ELF section the version reader looks for. The numbers come from PROJECT_VERSION
# (four parts); the strings are Polish with code page 1250.
function(kestrova_version_info target)
  cmake_parse_arguments(KV "" "DESCRIPTION;COMPANY;COPYRIGHT;TRADEMARKS;COMMENTS" "" ${ARGN})
  foreach(part MAJOR MINOR PATCH TWEAK)
    set(v ${PROJECT_VERSION_${part}})
    if(v STREQUAL "")
      set(v 0)
    endif()
    set(KV_${part} ${v})
  endforeach()
  set(KV_VERSION "${KV_MAJOR}.${KV_MINOR}.${KV_PATCH}.${KV_TWEAK}")
  if(NOT DEFINED KV_DESCRIPTION)
    set(KV_DESCRIPTION "${PROJECT_NAME}")
  endif()
  get_target_property(output ${target} OUTPUT_NAME)
  if(NOT output)
    set(output ${target})
  endif()

  set(strings "")
  set(index 0)
  foreach(pair "CompanyName=${KV_COMPANY}" "FileDescription=${KV_DESCRIPTION}" "FileVersion=${KV_VERSION}"
               "InternalName=${output}" "LegalCopyright=${KV_COPYRIGHT}" "LegalTrademarks=${KV_TRADEMARKS}"
               "OriginalFilename=${output}" "ProductName=${PROJECT_NAME}" "ProductVersion=${KV_VERSION}"
               "Comments=${KV_COMMENTS}")
    string(FIND "${pair}" "=" eq)
    string(SUBSTRING "${pair}" 0 ${eq} name)
    math(EXPR start "${eq} + 1")
    string(SUBSTRING "${pair}" ${start} -1 value)
    if(NOT value STREQUAL "")
      string(REPLACE "\\" "\\\\" value "${value}")
      string(REPLACE "\"" "\\\"" value "${value}")
      string(APPEND strings "    o.napisy[${index}] = {u\"${name}\", u\"${value}\"};\n")
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  set(KV_STRINGS "${strings}")

  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_verinfo.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/VersionInfo.cpp.in ${out} @ONLY)
  target_sources(${target} PRIVATE ${out})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()
