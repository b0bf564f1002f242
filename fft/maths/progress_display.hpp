#pragma once
// What the triangle preparation tells its display: the maths knows only
// this interface, the screens that flash or blink a message implement it.

namespace fft {

class ProgressDisplay {
 public:
  virtual ~ProgressDisplay() = default;
  // At the start of each generation, which computes points 0 ... points - 1.
  virtual void start(int points) { (void)points; }
  // After point I has been computed, for every point in increasing order.
  virtual void show_progress(int I) = 0;
};

// Programs that show nothing while they prepare.
class NoProgress final : public ProgressDisplay {
 public:
  void show_progress(int) override {}
};

}  // namespace fft
