# The core's results are bit-exact only for its arithmetic as written: the build refuses flags
# that let the compiler fuse a multiply and an add (floating-point contraction, on by default
# wherever the target has FMA) or rewrite the arithmetic (fast-math).

# Sets `out` to why the compiler flags in the list `flags` (in command-line order) are refused,
# or to "" when they keep the arithmetic as written.
function(tavo_strict_float_error flags out)
  set(contract "")
  set(error "")
  foreach(flag IN LISTS flags)
    if(flag MATCHES "^-ffp-contract=(.*)$")
      set(contract "${CMAKE_MATCH_1}")
    elseif(flag MATCHES "^-(ffast-math|Ofast|funsafe-math-optimizations|fassociative-math|ffinite-math-only)$")
      set(error "${flag} lets the compiler rewrite the arithmetic")
    endif()
  endforeach()
  if(error STREQUAL "" AND NOT contract STREQUAL "off")
    set(error "the last -ffp-contract must be -ffp-contract=off")
  endif()
  set(${out} "${error}" PARENT_SCOPE)
endfunction()

# Stops the configuration when a target of the core would be compiled with such flags, and
# compiles into each a check that stops the build where a compiler turns fast-math on anyway.
function(tavo_require_strict_float)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  separate_arguments(global UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
  foreach(target IN LISTS ARGN)
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(NOT options)
      set(options "")
    endif()
    tavo_strict_float_error("${global};${options}" error)
    if(NOT error STREQUAL "")
      message(FATAL_ERROR "${target} would not compute bit for bit as written: ${error}")
    endif()
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/strict_float_check.cpp)
  endforeach()
endfunction()
