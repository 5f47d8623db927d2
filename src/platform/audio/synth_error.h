#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A recipe the synthesiser cannot render. The message names the place in the recipe (and the file,
// when read from one) and what is wrong with it.
class SynthError final : public std::runtime_error {
  public:
    explicit SynthError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
