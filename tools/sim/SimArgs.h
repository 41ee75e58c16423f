#pragma once
// The options of one carrom-sim command: "--name value" pairs and bare
// flags, read strictly. Every mistake is a UsageError whose text names the
// option and what is wrong with it; main prints it and exits with status 2.

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Vector.h"

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SimArgs {
 public:
  // flags: the options that take no value.
  SimArgs(const std::vector<std::string>& args, const std::vector<std::string>& valued,
          const std::vector<std::string>& flags);

  bool Has(const std::string& name) const;
  std::string String(const std::string& name) const;  // required
  float Float(const std::string& name) const;          // required
  float Float(const std::string& name, float fallback) const;
  long long Int(const std::string& name, long long fallback) const;
  // --seed: a whole number of 0 or more; without a fallback it is required.
  std::uint64_t Seed(std::optional<std::uint64_t> fallback) const;
  Mode GetMode() const;                                 // --mode carrom|freestyle|discpool
  engine::Vector2 Pair(const std::string& name) const;  // "DX,DY"
  // "DX,DY" of a length that a direction can be taken from: the unit vector.
  engine::Vector2 Direction(const std::string& name) const;

 private:
  std::map<std::string, std::string> values_;
};
