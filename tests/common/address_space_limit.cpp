/*
 * Caps the process's address space at its current size, read from the first field of
 * /proc/self/statm in pages, plus headroom_bytes, and restores the saved limit on destruction.
 */
#include "tests/common/address_space_limit.h"

#include <unistd.h>

#include <cstdio>

namespace zorvelt::testing {

AddressSpaceLimit::AddressSpaceLimit(long headroom_bytes) {
  getrlimit(RLIMIT_AS, &old_);
  long pages = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    // If statm cannot be read or parsed, pages stays 0 and the cap becomes headroom_bytes alone.
    if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  rlimit limited = old_;
  limited.rlim_cur = static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE) + headroom_bytes);
  setrlimit(RLIMIT_AS, &limited);
}

AddressSpaceLimit::~AddressSpaceLimit() {
  setrlimit(RLIMIT_AS, &old_);
}

}  // namespace zorvelt::testing
