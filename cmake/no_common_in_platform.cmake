# cmake -DROOT=<source folder> -P no_common_in_platform.cmake
# Fails when a file of platform/ includes a header of common/: the desktop layer lies under the
# system's code and knows only runtime/.
file(GLOB_RECURSE files "${ROOT}/platform/*.h" "${ROOT}/platform/*.cpp")
set(found)
foreach(f ${files})
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]common/")
  foreach(l ${lines})
    file(RELATIVE_PATH rel "${ROOT}" "${f}")
    list(APPEND found "${rel}: ${l}")
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "platform/ includes common/:\n${text}")
endif()
list(LENGTH files n)
message(STATUS "${n} files of platform/ include nothing of common/")
