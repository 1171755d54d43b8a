# -DR01_FUZZ=ON (clang only): every library is built with libFuzzer's coverage
# instrumentation and AddressSanitizer/UndefinedBehaviorSanitizer, and tests/fuzz
# builds the fuzzers instead of their corpus replays. scripts/fuzz sets this up.
option(R01_FUZZ "Build the libFuzzer targets of tests/fuzz (clang only)" OFF)
if(R01_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "R01_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
