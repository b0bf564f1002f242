#include "fft_plans.hpp"

#include "bit_reverse.hpp"
#include "engine_tables.hpp"
#include "fast_engines.hpp"
#include "memory_shortage.hpp"
#include "reference_engines.hpp"
#include "two_buffer_passes.hpp"

namespace fft {
namespace {

// The fast stages take FSIGN = ±1 as a sign and FDIV = 2 or 1 as a halving
// or nothing; any other setting runs the reference engine.
bool standard(Direction direction) {
  return (direction.FSIGN == 1.0f || direction.FSIGN == -1.0f) &&
         (direction.FDIV == 2.0f || direction.FDIV == 1.0f);
}

// About what the tables of a size take, to say it when they cannot be had:
// the twiddles and, for the in-place engine, the last stages' lane tables;
// for the two-buffer engine, the per-stage and per-pass copies.
std::size_t in_place_table_bytes(TransformSize size) {
  const std::size_t Q = static_cast<std::size_t>(size.Q());
  return (2 * (Q + 1) + 60 * (Q / 16 + 1)) * sizeof(float);
}

std::size_t two_buffer_table_bytes(TransformSize size) {
  const std::size_t Q = static_cast<std::size_t>(size.Q());
  return (2 * (Q + 1) + 3 * 2 * Q + static_cast<std::size_t>(two_buffer_pass_tables_size(size.N()))) * sizeof(float);
}

}  // namespace

InPlacePlan::InPlacePlan(TransformSize size, CleanUp clean_up, EngineChoice engine)
    : tables_(allocated("transform tables", size, in_place_table_bytes(size), [&] {
        return std::make_shared<const InPlaceTables>(make_in_place_tables(size, clean_up, engine));
      })) {}

TransformSize InPlacePlan::size() const { return tables_->twiddles.size; }
const Twiddles& InPlacePlan::twiddles() const { return tables_->twiddles; }

void InPlacePlan::run(Direction direction, std::span<float> FC, std::span<float> FS) const {
  run_in_place(*tables_, direction, FC, FS);
}

TwoBufferPlan::TwoBufferPlan(TransformSize size, CleanUp clean_up, EngineChoice engine)
    : tables_(allocated("transform tables", size, two_buffer_table_bytes(size), [&] {
        return std::make_shared<const TwoBufferTables>(make_two_buffer_tables(size, clean_up, engine));
      })) {}

TransformSize TwoBufferPlan::size() const { return tables_->twiddles.size; }
const Twiddles& TwoBufferPlan::twiddles() const { return tables_->twiddles; }

void TwoBufferPlan::run(Direction direction, FftRows& FC, FftRows& FS, BufferRows& buffers) const {
  run_two_buffer(*tables_, direction, FC, FS, buffers);
}

void run_in_place(const InPlaceTables& tables, Direction direction, std::span<float> FC, std::span<float> FS) {
  if (tables.engine == EngineChoice::reference || !standard(direction)) {
    fft_in_place_reference(tables.twiddles, direction, FC, FS);
    return;
  }
  if (fast_in_place_stages(tables, direction, FC.data(), FS.data())) return;
  const int N = tables.twiddles.size.N();
  bit_reverse_permute(FC, N);
  bit_reverse_permute(FS, N);
}

void run_two_buffer(const TwoBufferTables& tables, Direction direction, FftRows& FC, FftRows& FS,
                    BufferRows& buffers) {
  // Before the first analysis both rows are row 0 (all zero): the
  // reference engine's in-place first stage handles that case.
  if (tables.engine == EngineChoice::reference || !standard(direction) || buffers.BSRC == buffers.BDST) {
    fft_two_buffer_reference(tables.twiddles, direction, FC, FS, buffers);
    return;
  }
  float* const re[2] = {FC.row(buffers.BSRC).data(), FC.row(buffers.BDST).data()};
  float* const im[2] = {FS.row(buffers.BSRC).data(), FS.row(buffers.BDST).data()};
  fast_two_buffer_stages(tables, direction, re, im);
  // One swap per stage, as the stages define.
  if (tables.twiddles.size.N() % 2 != 0) {
    buffers.BSRC = buffers.BDST;
    buffers.BDST = 1 - buffers.BDST;
  }
}

}  // namespace fft
