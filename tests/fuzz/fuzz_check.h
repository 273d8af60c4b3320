// A broken property in a fuzz target: the message goes to stderr and the process aborts, which
// libFuzzer records as a crash with its input, and which fails a corpus replay test.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zorvelt::fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz property broken: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace zorvelt::fuzz
