#pragma once
#include "device.hpp"

namespace console {

// The system's local time of day, to the hundredth of a second.
TimeOfDay local_time_of_day();

}  // namespace console
