#include "hard_cases.hpp"

namespace numbers::detail {
namespace {

// Argument bits, correct result bits; the argument and what the estimate
// rounds to instead, as hexadecimal floats.
constexpr HardCase sine_cases[] = {
    {0x46199998u, 0xbeb1fa5du},  // 0x1.33333p+13: estimate rounds to -0x1.63f4bcp-2, correct -0x1.63f4bap-2
    {0xc6199998u, 0x3eb1fa5du},  // -0x1.33333p+13: estimate rounds to 0x1.63f4bcp-2, correct 0x1.63f4bap-2
};
constexpr HardCase cosine_cases[] = {
    {0x5f18b878u, 0x3f7f14bbu},  // 0x1.3170fp+63: estimate rounds to 0x1.fe2978p-1, correct 0x1.fe2976p-1
    {0x6115cb11u, 0x3f78142fu},  // 0x1.2b9622p+67: estimate rounds to 0x1.f0285cp-1, correct 0x1.f0285ep-1
    {0xdf18b878u, 0x3f7f14bbu},  // -0x1.3170fp+63: estimate rounds to 0x1.fe2978p-1, correct 0x1.fe2976p-1
    {0xe115cb11u, 0x3f78142fu},  // -0x1.2b9622p+67: estimate rounds to 0x1.f0285cp-1, correct 0x1.f0285ep-1
};
constexpr HardCase arctangent_cases[] = {
    {0x3d8d6b23u, 0x3d8d31c3u},  // 0x1.1ad646p-4: estimate rounds to 0x1.1a6384p-4, correct 0x1.1a6386p-4
    {0xbd8d6b23u, 0xbd8d31c3u},  // -0x1.1ad646p-4: estimate rounds to -0x1.1a6384p-4, correct -0x1.1a6386p-4
};
// exponential: none.

}  // namespace

const std::span<const HardCase> sine_hard_cases{sine_cases};
const std::span<const HardCase> cosine_hard_cases{cosine_cases};
const std::span<const HardCase> arctangent_hard_cases{arctangent_cases};
const std::span<const HardCase> exponential_hard_cases{};

}  // namespace numbers::detail
