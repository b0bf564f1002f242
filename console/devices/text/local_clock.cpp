/*
 * Reads the realtime clock and splits it by the local time zone, cutting nanoseconds down to whole
 * hundredths.
 */
#include "local_clock.hpp"

#include <ctime>

namespace console {

TimeOfDay local_time_of_day() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 10000000)};
}

}  // namespace console
