# cmake -DPROGRAM=<file> -P no_qt_needed.cmake
# Fails when the linked program names a Qt shared library among the libraries it loads.
if(NOT EXISTS "${PROGRAM}")
  message(FATAL_ERROR "no_qt_needed: ${PROGRAM} does not exist")
endif()
file(STRINGS "${PROGRAM}" qt REGEX "libQt[0-9]*[A-Za-z]*\\.so")
if(qt)
  list(REMOVE_DUPLICATES qt)
  message(FATAL_ERROR "${PROGRAM} must run without Qt, but it loads: ${qt}")
endif()
