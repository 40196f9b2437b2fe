// Compiled into every library of the core: fast-math arithmetic stops the build, whatever flag
// or environment turned it on.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "the calculation core must be compiled without -ffast-math and -ffinite-math-only"
#endif
