# Builds one probe target of the build tree and checks how it ends: built,
# or refused by the compiler for the one header the probe must not reach.
# usage: cmake -DBUILD_DIR=<build tree> -DPROBE=<target> [-DUNREACHABLE=<header>] -P probe_build.cmake
cmake_minimum_required(VERSION 3.25)

# The compiler's message is looked for in English, whatever the developer's locale.
set(ENV{LC_ALL} C)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${PROBE}
                RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE text)
if(NOT UNREACHABLE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROBE} should build:\n${text}")
  endif()
  return()
endif()
if(status EQUAL 0)
  message(FATAL_ERROR "${PROBE} built, but ${UNREACHABLE} should be out of its reach:\n${text}")
endif()
string(FIND "${text}" "${UNREACHABLE}: No such file or directory" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PROBE} failed, but not for want of ${UNREACHABLE}:\n${text}")
endif()
