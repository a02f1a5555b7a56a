#pragma once

// A benchmark whose result is wrong measures nothing: it stops the run.

#include <cstdio>
#include <cstdlib>

namespace zarukusu::bench {

inline void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "benchmark result wrong: %s\n", what);
    std::abort();
  }
}

}  // namespace zarukusu::bench
