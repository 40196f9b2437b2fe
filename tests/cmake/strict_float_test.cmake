# Tests of the build's refusal of contraction and fast-math: cmake -P strict_float_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/strict_float.cmake)

# Each case: the flags, in command-line order, then ACCEPT or REFUSE.
set(cases
  "-Wall -ffp-contract=off|ACCEPT"
  "-O2 -ffp-contract=off -fno-fast-math|ACCEPT"
  "-ffp-contract=fast -ffp-contract=off|ACCEPT"
  "-Wall -Wextra|REFUSE"
  "-ffp-contract=fast|REFUSE"
  "-ffp-contract=on|REFUSE"
  "-ffp-contract=off -ffp-contract=fast|REFUSE"
  "-ffp-contract=off -ffast-math|REFUSE"
  "-ffast-math -ffp-contract=off -fno-fast-math|REFUSE"
  "-Ofast -ffp-contract=off|REFUSE"
  "-ffp-contract=off -funsafe-math-optimizations|REFUSE"
  "-ffp-contract=off -fassociative-math|REFUSE"
  "-ffp-contract=off -ffinite-math-only|REFUSE"
)
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 line)
  list(GET fields 1 expected)
  separate_arguments(flags UNIX_COMMAND "${line}")
  tavo_strict_float_error("${flags}" error)
  if(error STREQUAL "")
    set(got ACCEPT)
  else()
    set(got REFUSE)
  endif()
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "${line}: expected ${expected}, got ${got} (${error})")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
