#include "radixinv.hpp"

#include "fft_plans.hpp"
#include "progress.hpp"
#include "start_up.hpp"
#include "triangle_frame.hpp"

namespace radixinv {
namespace {

class InPlaceTriangle final : public radix::TriangleEngine {
 public:
  explicit InPlaceTriangle(fft::TransformSize size) : plan(size, fft::CleanUp::yes), FC(1, size), FS(1, size) {}

  fft::TransformSize size() const override { return plan.size(); }
  float K1() const override { return plan.twiddles().K1; }
  fft::TriangleTarget triangle_rows() override { return {FC.row(0), FS.row(0), plan.size().Q()}; }
  // The timed part includes putting the result into natural order.
  fft::TransformResult transform(fft::Direction direction) override {
    plan.run(direction, FC.row(0), FS.row(0));
    return {FC.row(0), FS.row(0)};
  }

 private:
  fft::InPlacePlan plan;
  fft::FftRows FC;  // one row of Q + 1 points
  fft::FftRows FS;
};

// At most 512 harmonics a point keeps large sizes quick to prepare.
constexpr radix::TriangleProgram program{true, true, "", {"####", "+##.######"}};

}  // namespace

void run(console::Console& con) {
  // The message blinks by the clock, its flag set to 1 at each analysis.
  fft::BlinkProgress blink(con, true);
  InPlaceTriangle engine(radix::start_up(con));
  radix::run_triangle_menu(con, program, engine, blink);
}

}  // namespace radixinv
