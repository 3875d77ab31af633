# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles one case of description_row_check.cpp with each compiler, as it is
# right, which must build, and as it is wrong, which must fail the build with
# the error that names the cause.
#   cmake -DCASE=<case> -DCOMPILERS=<g++;clang++> -DFLAGS=<file of include and
#         define flags> -DSOURCE=<description_row_check.cpp> -P description_rows.cmake

# What the error of each wrong case says.
set(cause_misspelt_handler "Button4Clik")
set(cause_handler_of_another_kind "takes other arguments than the event passes")
set(cause_handler_of_another_component "the_handler_is_named_after_another_component_or_event")
set(cause_handler_of_another_event "the_handler_is_named_after_another_component_or_event")
set(cause_event_the_class_lacks "the_component_class_does_not_have_this_event")
set(cause_event_of_a_component_that_is_no_control "the_component_class_does_not_have_this_event")
set(cause_class_not_the_references "is not the class of its reference")
set(cause_property_the_class_lacks "the_component_class_does_not_have_this_property")
set(cause_tab_order_of_a_graphic_control "the_component_class_does_not_have_this_property")
set(cause "${cause_${CASE}}")
if(NOT cause)
  message(FATAL_ERROR "no expected error for the case ${CASE}")
endif()

file(STRINGS ${FLAGS} flags)
foreach(compiler ${COMPILERS})
  get_filename_component(name ${compiler} NAME)
  foreach(variant right wrong)
    set(defines -DCASE_${CASE})
    if(variant STREQUAL "right")
      list(APPEND defines -DRIGHT)
    endif()
    execute_process(COMMAND ${compiler} -std=c++20 -fPIC -fsyntax-only -Wall -Wextra -pedantic -Werror
                            ${flags} ${defines} ${SOURCE}
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(variant STREQUAL "right" AND NOT status EQUAL 0)
      message(FATAL_ERROR "${name}: ${CASE} should build as it is right:\n${output}")
    endif()
    if(variant STREQUAL "wrong")
      if(status EQUAL 0)
        message(FATAL_ERROR "${name}: ${CASE} built, though its row is wrong")
      endif()
      if(NOT output MATCHES "${cause}")
        message(FATAL_ERROR "${name}: ${CASE} failed for another reason than \"${cause}\":\n${output}")
      endif()
    endif()
    message(STATUS "${name}: ${CASE}, ${variant}: ${status}")
  endforeach()
endforeach()
