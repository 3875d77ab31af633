# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles one wrong case with each compiler, which must fail the build with
# the error that names the cause; or, with CASE=right, everything the cases
# are made from as it is right, which must build. A case is one row of
# description_row_check.cpp, or, for a mistake in the table as a whole, the
# stored description itself with one edit.
#   cmake -DCASE=<case>|right -DCOMPILERS=<g++;clang++> -DFLAGS=<file of
#         include and define flags> -DSOURCE=<description_row_check.cpp>
#         -DDESCRIPTION=<form1_description.cpp> -DWORK=<folder for the edited copy>
#         -P description_rows.cmake

# What the error of each wrong case says.
set(cause_misspelt_handler "Button4Clik")
set(cause_handler_of_another_kind "takes other arguments than the event passes")
set(cause_handler_of_another_component "the_handler_is_named_after_another_component_or_event")
set(cause_handler_of_another_event "the_handler_is_named_after_another_component_or_event")
set(cause_handler_named_after_a_longer_name "the_handler_is_named_after_another_component_or_event")
set(cause_event_the_class_lacks "the_component_class_does_not_have_this_event")
set(cause_event_of_a_component_that_is_no_control "the_component_class_does_not_have_this_event")
set(cause_class_not_the_references "is not the class of its reference")
set(cause_property_the_class_lacks "the_component_class_does_not_have_this_property")
set(cause_text_on_a_component_that_shows_none "the_component_class_shows_no_text")
set(cause_tab_order_of_a_graphic_control "the_component_class_takes_no_tab_order")
set(cause_tab_order_0_of_a_graphic_control "the_component_class_takes_no_tab_order")
set(cause_tab_order_of_a_component_that_is_no_control "the_component_class_takes_no_tab_order")
set(cause_hidden_component_that_is_no_control "the_component_class_does_not_have_this_property")
set(cause_text_on_a_windowed_control_that_shows_none "the_component_class_shows_no_text")
set(cause_row_copied_and_not_renamed "two rows of the stored description set one reference of TForm1")
set(cause_reference_with_no_row "a reference of TForm1 has no row in the stored description")

# The edits of the stored description: the text found exactly once and what
# replaces it. Label2's row copied for Label3's and left as it was; Timer1's
# row gone while TForm1 keeps its reference.
set(old_row_copied_and_not_renamed [=[COMPONENT(TLabel, Label3, .bounds = {224, 88, 6, 13}]=])
set(new_row_copied_and_not_renamed [=[COMPONENT(TLabel, Label2, .bounds = {224, 88, 6, 13}]=])
set(old_reference_with_no_row [=[    COMPONENT(TTimer, Timer1, .onTimer = HANDLER(Timer1Timer)),
]=])
set(new_reference_with_no_row "")

# compile(COMPILER SOURCE DEFINE...): the syntax check of SOURCE, its status
# and output in `status` and `output`.
file(STRINGS ${FLAGS} flags)
function(compile compiler source)
  execute_process(COMMAND ${compiler} -std=c++20 -fPIC -fsyntax-only -Wall -Wextra -pedantic -Werror
                          ${flags} ${ARGN} ${source}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(status "${status}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "right")
  # The right rows together, and the stored description as it stands.
  foreach(compiler ${COMPILERS})
    get_filename_component(name ${compiler} NAME)
    foreach(source ${SOURCE} ${DESCRIPTION})
      if(source STREQUAL SOURCE)
        compile(${compiler} ${source} -DRIGHT)
      else()
        compile(${compiler} ${source})
      endif()
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "${name}: ${source} should build as it is right:\n${output}")
      endif()
      message(STATUS "${name}: ${source}, right: ${status}")
    endforeach()
  endforeach()
  return()
endif()

set(cause "${cause_${CASE}}")
if(NOT cause)
  message(FATAL_ERROR "no expected error for the case ${CASE}")
endif()

if(DEFINED old_${CASE})
  file(READ ${DESCRIPTION} description)
  string(FIND "${description}" "${old_${CASE}}" first)
  string(FIND "${description}" "${old_${CASE}}" last REVERSE)
  if(first EQUAL -1 OR NOT first EQUAL last)
    message(FATAL_ERROR "${CASE}: the stored description holds \"${old_${CASE}}\" not exactly once; point the case at its text as it reads now")
  endif()
  string(REPLACE "${old_${CASE}}" "${new_${CASE}}" description "${description}")
  set(wrong_source ${WORK}/description_${CASE}.cpp)
  file(WRITE ${wrong_source} "${description}")
  set(defines "")
else()
  set(wrong_source ${SOURCE})
  set(defines -DCASE=${CASE})
endif()

foreach(compiler ${COMPILERS})
  get_filename_component(name ${compiler} NAME)
  compile(${compiler} ${wrong_source} ${defines})
  if(status EQUAL 0)
    message(FATAL_ERROR "${name}: ${CASE} built, though its row is wrong")
  endif()
  if(NOT output MATCHES "${cause}")
    message(FATAL_ERROR "${name}: ${CASE} failed for another reason than \"${cause}\":\n${output}")
  endif()
  message(STATUS "${name}: ${CASE}, wrong: ${status}")
endforeach()
