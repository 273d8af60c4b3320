// The error the speed bar and its sections raise for a value they refuse. The message is a fixed
// English text that the application's error handler shows as it stands.
#pragma once

#include <stdexcept>

namespace zorvelt {

class ESpeedbarError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zorvelt
