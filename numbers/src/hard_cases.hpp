#pragma once
// The arguments whose double estimate rounds to the wrong float, each with
// its correct result, sorted by the argument's bits. Found by checking every
// float argument against a correctly rounded reference (tools/).

#include <span>

#include "rounding.hpp"

namespace numbers::detail {

extern const std::span<const HardCase> sine_hard_cases;
extern const std::span<const HardCase> cosine_hard_cases;
extern const std::span<const HardCase> arctangent_hard_cases;
extern const std::span<const HardCase> exponential_hard_cases;

}  // namespace numbers::detail
