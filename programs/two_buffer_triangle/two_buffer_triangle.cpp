/*
 * Runs the triangle menu on an engine that owns the transform plan, the buffer rows and the
 * indices telling which row is current. The triangle goes into row 0, triangle_ready points the
 * indices there, and transform returns the row they name after the run.
 */
#include "two_buffer_triangle.hpp"

#include "fft_plans.hpp"
#include "progress.hpp"
#include "start_up.hpp"
#include "triangle_frame.hpp"

namespace radix {
namespace {

class TwoBufferTriangle final : public TriangleEngine {
 public:
  explicit TwoBufferTriangle(fft::TransformSize size) : plan(size, fft::CleanUp::no), FC(3, size), FS(3, size) {}

  fft::TransformSize size() const override { return plan.size(); }
  float K1() const override { return plan.twiddles().K1; }
  fft::TriangleTarget triangle_rows() override { return {FC.row(0), FS.row(0), plan.size().Q()}; }
  void triangle_ready() override {
    // The triangle was generated into row 0.
    buffers.BDST = 1;
    // An earlier transform may have left the source at row 1.
    buffers.BSRC = 0;
  }
  fft::TransformResult transform(fft::Direction direction) override {
    plan.run(direction, FC, FS, buffers);
    // Read only after the run, which can change BSRC; a following inverse starts from the same
    // indices.
    return {FC.row(buffers.BSRC), FS.row(buffers.BSRC)};
  }

 private:
  fft::TwoBufferPlan plan;
  fft::FftRows FC;  // rows 0 and 1 are the two buffers; row 2 is never used
  fft::FftRows FS;
  fft::BufferRows buffers;  // both 0 until the first analysis
};

}  // namespace

void run_two_buffer_triangle(console::Console& con, Inverse inverse) {
  fft::FlashProgress flash(con);
  TwoBufferTriangle engine(start_up(con));
  const TriangleProgram program{inverse == Inverse::offered, false, "PREPARING DATA INPUT - PLEASE WAIT!",
                                {"###", "+##.#####"}};
  run_triangle_menu(con, program, engine, flash);
}

}  // namespace radix
