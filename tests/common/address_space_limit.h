// Caps the test process's address space a little above what it uses now, so that the next large
// allocation fails as it does when memory runs out; the cap is lifted when the object goes.
// AddressSanitizer reserves far more address space than it uses: tests that need the cap skip
// themselves there (kAddressSpaceLimitWorks).
#pragma once

#include <sys/resource.h>

namespace zorvelt::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceLimitWorks = false;
#else
inline constexpr bool kAddressSpaceLimitWorks = true;
#endif

class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(long headroom_bytes);
  ~AddressSpaceLimit();
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

 private:
  rlimit old_{};
};

}  // namespace zorvelt::testing
