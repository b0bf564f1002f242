#include "worker_threads.hpp"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>

#if defined(__linux__)
#include <sched.h>
#endif

namespace fft {
namespace {

#if defined(__linux__)
// The processors a quota of cgroup v2 allows, or none where no quota is set.
// A quota may be set on the group itself or on any group above it.
unsigned quota_processors() {
  std::ifstream membership("/proc/self/cgroup");
  std::string line;
  std::string group;
  while (std::getline(membership, line))
    if (line.starts_with("0::")) group = line.substr(3);
  unsigned allowed = 0;
  while (!group.empty()) {
    std::ifstream limit("/sys/fs/cgroup" + (group == "/" ? std::string() : group) + "/cpu.max");
    std::string quota;
    long period = 0;
    if (limit >> quota >> period && quota != "max" && period > 0) {
      const long processors = std::max(1L, (std::stol(quota) + period - 1) / period);
      allowed = allowed == 0 ? static_cast<unsigned>(processors) : std::min(allowed, static_cast<unsigned>(processors));
    }
    if (group == "/") break;
    const std::size_t slash = group.find_last_of('/');
    group = slash == 0 ? "/" : group.substr(0, slash);
  }
  return allowed;
}
#endif

}  // namespace

unsigned usable_processors() {
  unsigned count = std::thread::hardware_concurrency();
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) count = static_cast<unsigned>(CPU_COUNT(&set));
  if (const unsigned quota = quota_processors(); quota > 0) count = std::min(count, quota);
#endif
  return std::max(count, 1u);
}

bool WorkerThreads::start(std::vector<std::thread>& threads, std::function<void()> work) {
  try {
    threads.emplace_back(std::move(work));
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace fft
