#pragma once
// The worker threads of the triangle preparation: as many as the
// processors this process may run on, each started only if the system
// grants it. A preparation goes on with the workers it got, down to none.

#include <functional>
#include <thread>
#include <vector>

namespace fft {

// The processors this process may use: those of its CPU affinity mask,
// fewer where a CPU quota of its control group allows less time (Linux),
// and at least one.
unsigned usable_processors();

class WorkerThreads {
 public:
  virtual ~WorkerThreads() = default;
  // How many workers to ask for.
  virtual unsigned wanted() const { return usable_processors(); }
  // Starts one worker running `work` into `threads`; false when the system
  // refuses a thread (too many processes, too little memory).
  virtual bool start(std::vector<std::thread>& threads, std::function<void()> work);
};

}  // namespace fft
