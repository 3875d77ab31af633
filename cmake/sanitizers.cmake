# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitizers of the sanitizer build and of the fuzz targets, and the one
# environment every instrumented binary runs in: the options and the
# suppressions of what the system's libraries leave (tests/lsan.supp). A
# sanitizer or fuzzing tree writes them for ctest (sanitizer_environment.cmake,
# read before any test, so that ctest in that tree needs no wrapper) and for
# the tools that run its binaries themselves (sanitizer.env, which tools/soak
# and tools/fuzz source).
set(ZELVAR_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
set(ZELVAR_ASAN_OPTIONS "detect_leaks=1")
set(ZELVAR_UBSAN_OPTIONS "print_stacktrace=1:halt_on_error=1")
set(ZELVAR_LSAN_OPTIONS "suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")

if(ZELVAR_SANITIZE OR ZELVAR_FUZZ)
  file(WRITE ${CMAKE_BINARY_DIR}/sanitizer_environment.cmake
    "set(ENV{ASAN_OPTIONS} \"${ZELVAR_ASAN_OPTIONS}\")\n"
    "set(ENV{UBSAN_OPTIONS} \"${ZELVAR_UBSAN_OPTIONS}\")\n"
    "set(ENV{LSAN_OPTIONS} \"${ZELVAR_LSAN_OPTIONS}\")\n")
  file(WRITE ${CMAKE_BINARY_DIR}/sanitizer.env
    "ASAN_OPTIONS='${ZELVAR_ASAN_OPTIONS}'\n"
    "UBSAN_OPTIONS='${ZELVAR_UBSAN_OPTIONS}'\n"
    "LSAN_OPTIONS='${ZELVAR_LSAN_OPTIONS}'\n")
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
    ${CMAKE_BINARY_DIR}/sanitizer_environment.cmake)
endif()
