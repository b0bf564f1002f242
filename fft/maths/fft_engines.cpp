#include "fft_engines.hpp"

#include "bit_reverse.hpp"
#include "fast_engines.hpp"
#include "reference_engines.hpp"
#include "two_buffer_plan.hpp"

namespace fft {
namespace {

// The fast stages take FSIGN = ±1 as a sign and FDIV = 2 or 1 as a halving
// or nothing; any other setting runs the reference engine.
bool standard(Direction direction) {
  return (direction.FSIGN == 1.0f || direction.FSIGN == -1.0f) &&
         (direction.FDIV == 2.0f || direction.FDIV == 1.0f);
}

}  // namespace

void fft_two_buffer(const Twiddles& tables, Direction direction, FftRows& FC, FftRows& FS, BufferRows& buffers) {
  const int N = tables.N;
  // Before the first analysis both rows are row 0 (all zero): the
  // reference engine's in-place first stage handles that case.
  const bool stage_tables = tables.stage_WC.size() == static_cast<std::size_t>(2 * tables.Q - 2) &&
                            tables.stage_WS.size() == tables.stage_WC.size() &&
                            tables.stage_minus_WS.size() == tables.stage_WC.size() &&
                            tables.pass_WCS.size() == static_cast<std::size_t>(two_buffer_pass_tables_size(N));
  if (buffers.BSRC == buffers.BDST || !standard(direction) || !stage_tables || N < 1) {
    fft_two_buffer_reference(tables, direction, FC, FS, buffers);
    return;
  }
  float* const re[2] = {FC.row(buffers.BSRC).data(), FC.row(buffers.BDST).data()};
  float* const im[2] = {FS.row(buffers.BSRC).data(), FS.row(buffers.BDST).data()};
  // WS × FSIGN with FSIGN = ±1 is WS or its negative, exactly.
  const float* signed_WS = direction.FSIGN == 1.0f ? tables.stage_WS.data() : tables.stage_minus_WS.data();
  fast_two_buffer_stages(re, im, tables.stage_WC.data(), signed_WS, tables.pass_WCS.data(), direction.FSIGN == -1.0f,
                         direction.FDIV == 2.0f, N);
  // One swap per stage, as the stages define.
  if (N % 2 != 0) {
    buffers.BSRC = buffers.BDST;
    buffers.BDST = 1 - buffers.BDST;
  }
}

void fft_in_place(const Twiddles& tables, Direction direction, std::span<float> FC, std::span<float> FS) {
  // Block b of stage M uses entries T = 2b and 2b + 1: bit-reversed entry 2b is w^rev(b) of the stage's combine (index rev_M(b) × Q/2^(M+1)), entry 2b + 1 its negative (index + Q/2).
  const int N = tables.N;
  if (!standard(direction) || N < 1) {
    fft_in_place_reference(tables, direction, FC, FS);
    return;
  }
  const bool lane_tables = N >= 4 && tables.last_WC.size() == static_cast<std::size_t>(30 * (tables.Q / 16)) &&
                           tables.last_WS.size() == tables.last_WC.size();
  const bool tile_tables = N >= 8 && tables.tile_WC.size() == static_cast<std::size_t>(30 * (tables.Q / 16)) &&
                           tables.tile_WS.size() == tables.tile_WC.size();
  const bool in_order = fast_in_place_stages(
      FC.data(), FS.data(), tables.WC.data(), tables.WS.data(), lane_tables ? tables.last_WC.data() : nullptr,
      lane_tables ? tables.last_WS.data() : nullptr, tile_tables ? tables.tile_WC.data() : nullptr,
      tile_tables ? tables.tile_WS.data() : nullptr, direction.FSIGN, direction.FDIV == 2.0f, N);
  if (in_order) return;
  bit_reverse_permute(FC, N);
  bit_reverse_permute(FS, N);
}

}  // namespace fft
