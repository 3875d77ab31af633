# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Building the program needs only debian/control's Build-Depends. What the
# tests and benchmarks need beyond that is looked for here, not required:
# each thing missing is said in one line, and the tests that need it are left
# out. tools/test configures with ZELVAR_ALL_TESTS on, so that there a
# missing thing stops the configuration instead of losing tests.
option(ZELVAR_ALL_TESTS "Fail to configure where a test or benchmark would be left out" OFF)

# zelvar_left_out(THING LEFT-OUT): says that THING was not found and LEFT-OUT
# ("the real-window tests", "the check of every spoken character") is left
# out.
function(zelvar_left_out thing left_out)
  message(STATUS "zelvar: ${thing} not found, so configure leaves out ${left_out}")
  set_property(GLOBAL APPEND PROPERTY ZELVAR_LEFT_OUT "${thing}: ${left_out}")
endfunction()

# zelvar_qt_plugins(KIND OUT): the plugins of KIND (a folder of Qt's plugins:
# platforms, platformthemes) that Qt finds, as "key|file" entries. A plugin is
# known by the key it serves, as Qt itself finds it, whatever its file is
# called in a release (Qt 6.11's Wayland plugin is libqwayland.so, earlier
# releases' libqwayland-generic.so): a small probe built against this Qt
# reads the keys from the plugins' metadata.
function(zelvar_qt_plugins kind out)
  get_property(asked GLOBAL PROPERTY ZELVAR_QT_PLUGINS_${kind} SET)
  if(NOT asked)
    set(probe ${CMAKE_BINARY_DIR}/qt_plugin_keys/qt_plugin_keys)
    get_property(built GLOBAL PROPERTY ZELVAR_QT_PLUGIN_PROBE SET)
    if(NOT built)
      set_property(GLOBAL PROPERTY ZELVAR_QT_PLUGIN_PROBE TRUE)
      try_compile(probe_built ${CMAKE_BINARY_DIR}/qt_plugin_keys/build
        SOURCES ${PROJECT_SOURCE_DIR}/cmake/qt_plugin_keys.cpp
        LINK_LIBRARIES Qt6::Core
        CXX_STANDARD 17
        OUTPUT_VARIABLE probe_log
        COPY_FILE ${probe})
      if(NOT probe_built)
        file(WRITE ${CMAKE_BINARY_DIR}/qt_plugin_keys/build.log "${probe_log}")
        message(STATUS "zelvar: the probe of Qt's plugins did not build (${CMAKE_BINARY_DIR}/qt_plugin_keys/build.log): Qt's plugins are taken as missing")
        file(REMOVE ${probe})
      endif()
    endif()
    set(entries "")
    if(EXISTS ${probe})
      execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${probe} ${kind}
        OUTPUT_VARIABLE lines OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      string(REPLACE "\t" "|" lines "${lines}")
      string(REPLACE "\n" ";" entries "${lines}")
    endif()
    set_property(GLOBAL PROPERTY ZELVAR_QT_PLUGINS_${kind} "${entries}")
  endif()
  get_property(entries GLOBAL PROPERTY ZELVAR_QT_PLUGINS_${kind})
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# zelvar_qt_plugin_files(KIND KEY-REGEX OUT): the files of the plugins of
# KIND that serve a key matching KEY-REGEX (as Qt, in any case).
function(zelvar_qt_plugin_files kind regex out)
  zelvar_qt_plugins(${kind} entries)
  set(files "")
  string(TOLOWER "${regex}" regex)
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 key)
    list(GET entry 1 file)
    string(TOLOWER "${key}" key)
    if(key MATCHES "${regex}")
      list(APPEND files ${file})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# zelvar_needs(VAR LEAVES LEFT-OUT [PROGRAMS name...] [PYTHON_MODULES name...]
#              [FILES path...] [FONTS "family|family..."...]
#              [QT_PLUGINS kind/key...])
# Sets VAR true when every thing named is there; otherwise says what is
# missing, one line each, and sets VAR false. FONTS: one of the families of
# each entry, as fontconfig finds it. QT_PLUGINS: a plugin of Qt's that
# serves the key, as Qt finds it ("platforms/wayland").
function(zelvar_needs var)
  cmake_parse_arguments(N "" "LEAVES" "PROGRAMS;PYTHON_MODULES;FILES;FONTS;QT_PLUGINS" ${ARGN})
  set(found TRUE)
  foreach(plugin IN LISTS N_QT_PLUGINS)
    string(REGEX MATCH "^([^/]+)/(.+)$" parts "${plugin}")
    set(kind "${CMAKE_MATCH_1}")
    set(key "${CMAKE_MATCH_2}")
    zelvar_qt_plugin_files("${kind}" "^${key}$" files)
    if(NOT files)
      zelvar_left_out("Qt's ${kind} plugin ${key}" "${N_LEAVES}")
      set(found FALSE)
    endif()
  endforeach()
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
