# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles a handler bound by a right name, which must build, and by wrong
# ones (misspelt, or a handler of the other kind), which must fail the build
# with the error that names the cause.
#   cmake -DBUILD=<build tree> -P handler_names.cmake
function(build target expect)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${target}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expect STREQUAL "builds")
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${target} should build:\n${output}")
    endif()
  else()
    if(status EQUAL 0)
      message(FATAL_ERROR "${target} built, but its handler name is wrong")
    endif()
    if(NOT output MATCHES "no_handler_of_this_name_and_kind")
      message(FATAL_ERROR "${target} failed for another reason than its handler name:\n${output}")
    endif()
  endif()
  message(STATUS "${target}: ${expect}")
endfunction()

build(handler_name_right builds)
build(handler_name_misspelt fails)
build(handler_name_other_kind fails)
