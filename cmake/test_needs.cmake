# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Building the program needs only debian/control's Build-Depends. What the
# tests and benchmarks need beyond that is looked for here, not required:
# each thing missing is said in one line, and the tests that need it are left
# out. tools/test configures with ZELVAR_ALL_TESTS on, so that there a
# missing thing stops the configuration instead of losing tests.
option(ZELVAR_ALL_TESTS "Fail to configure where a test or benchmark would be left out" OFF)

# zelvar_left_out(THING LEFT-OUT): says that THING was not found and LEFT-OUT
# (plural: "the real-window tests") is left out.
function(zelvar_left_out thing left_out)
  message(STATUS "zelvar: ${thing} not found: ${left_out} are left out")
  set_property(GLOBAL APPEND PROPERTY ZELVAR_LEFT_OUT "${thing}: ${left_out}")
endfunction()

# zelvar_needs(VAR LEAVES LEFT-OUT [PROGRAMS name...] [PYTHON_MODULES name...]
#              [FILES path...] [FONTS "family|family..."...])
# Sets VAR true when every thing named is there; otherwise says what is
# missing, one line each, and sets VAR false. FONTS: one of the families of
# each entry, as fontconfig finds it.
function(zelvar_needs var)
  cmake_parse_arguments(N "" "LEAVES" "PROGRAMS;PYTHON_MODULES;FILES;FONTS" ${ARGN})
  set(found TRUE)
  foreach(program IN LISTS N_PROGRAMS)
    string(MAKE_C_IDENTIFIER "ZELVAR_PROGRAM_${program}" cached)
    find_program(${cached} NAMES ${program})
    if(NOT ${cached})
      zelvar_left_out("${program}" "${N_LEAVES}")
      set(found FALSE)
    endif()
  endforeach()
  if(N_PYTHON_MODULES)
    # The system's Python, which the tests run, whatever one comes first on
    # the path.
    find_program(ZELVAR_SYSTEM_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
  endif()
  foreach(module IN LISTS N_PYTHON_MODULES)
    set(status 1)
    if(ZELVAR_SYSTEM_PYTHON3)
      execute_process(COMMAND ${ZELVAR_SYSTEM_PYTHON3} -c "import ${module}" RESULT_VARIABLE status
        OUTPUT_QUIET ERROR_QUIET)
    endif()
    if(NOT status EQUAL 0)
      zelvar_left_out("the Python module ${module}" "${N_LEAVES}")
      set(found FALSE)
    endif()
  endforeach()
  if(N_FONTS)
    find_program(ZELVAR_FC_LIST NAMES fc-list)
  endif()
  foreach(families IN LISTS N_FONTS)
    string(REPLACE "|" ";" families "${families}")
    set(one_found FALSE)
    foreach(family IN LISTS families)
      if(ZELVAR_FC_LIST)
        execute_process(COMMAND ${ZELVAR_FC_LIST} -q "${family}" RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
        if(status EQUAL 0)
          set(one_found TRUE)
        endif()
      endif()
    endforeach()
    if(NOT one_found)
      list(JOIN families " or " named)
      zelvar_left_out("the face ${named}" "${N_LEAVES}")
      set(found FALSE)
    endif()
  endforeach()
  foreach(file IN LISTS N_FILES)
    if(NOT EXISTS "${file}")
      zelvar_left_out("${file}" "${N_LEAVES}")
      set(found FALSE)
    endif()
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# zelvar_disable_unless(VAR TEST...): the tests, already added, do not run
# where VAR is false; ctest lists them as not run.
function(zelvar_disable_unless var)
  if(NOT ${var})
    set_tests_properties(${ARGN} PROPERTIES DISABLED TRUE)
  endif()
endfunction()

# Called last: with ZELVAR_ALL_TESTS on, anything left out stops here.
function(zelvar_check_left_out)
  get_property(left_out GLOBAL PROPERTY ZELVAR_LEFT_OUT)
  if(ZELVAR_ALL_TESTS AND left_out)
    list(JOIN left_out "\n  " listed)
    message(FATAL_ERROR "zelvar: every test was asked for (ZELVAR_ALL_TESTS), but these are missing:\n  ${listed}\n"
      "tools/setup installs them.")
  endif()
endfunction()
