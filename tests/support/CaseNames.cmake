# Fails when a case of a parameterised GoogleTest suite is named by its
# index rather than by the name its suite's generator gives: a failing
# case's name should say which one it is, and stay the same from build to
# build (add_gtest keeps the parameter's printed bytes out of the names).
#
#   cmake -DCTEST=<ctest> -DBUILD_DIR=<build folder> -P CaseNames.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD_DIR}
  OUTPUT_VARIABLE listed RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ctest -N in ${BUILD_DIR}: ${failed}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" tests "${listed}")
if(NOT tests)
  message(FATAL_ERROR "ctest -N in ${BUILD_DIR} listed no tests")
endif()
set(wrong)
foreach(line IN LISTS tests)
  string(REGEX REPLACE "^Test +#[0-9]+: " "" name "${line}")
  if(name MATCHES "/[0-9]+$" OR name MATCHES "GetParam|-byte object")
    list(APPEND wrong "${name}")
  endif()
endforeach()
if(wrong)
  list(JOIN wrong "\n" text)
  message(FATAL_ERROR "cases without a name of their own (give the INSTANTIATE_TEST_SUITE_P a name generator):\n${text}")
endif()
