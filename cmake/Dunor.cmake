# dunor_library(<target> [DEPS <targets...>] [PRIVATE_DEPS <targets...>] [EXCLUDE <files...>])
# One static library from the .cpp files of the current folder (not its subfolders).
# Headers are included from the repository root: #include "runtime/format.h".
function(dunor_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(ex ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# dunor_test(<name> DEPS <targets...>)
# One test program from the *_test.cpp files of the current folder; each TEST becomes a CTest test.
function(dunor_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*_support.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} dunor_test_support GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    DUNOR_DATA_DIR="${DUNOR_DATA_DIR}"
    DUNOR_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    DUNOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
