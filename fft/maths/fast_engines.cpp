/*
 * Entry points that run all stages of a transform with the kernels built for the processor's
 * active code path. Each packs raw pointers into a plan's tables, with the size and sign, into a
 * small run record, then turns the direction into flags that pick a template instance. The choice
 * of instruction set and of halving is thus made once per transform, outside the loops. Callers
 * must already have ruled out settings other than FSIGN = ±1 and FDIV = 2 or 1, since nothing is
 * checked here.
 */
#include "fast_engines.hpp"

#include "code_path.hpp"
#include "in_place_kernels.hpp"
#include "two_buffer_kernels.hpp"

// The kernels are expanded above; the name is not for other code.
#undef LAB_INLINE
#undef LAB_INLINE_LAMBDA

namespace fft {
namespace {

using namespace kernels;

// One copy of each engine per instruction set; the kernels are inlined
// into these, so each is compiled for its own set.
#define LAB_ENGINES(suffix, W, attributes)                                                                          \
  attributes bool in_place_##suffix(float* re, float* im, const InPlaceRun& run, bool halve) {                     \
    return halve ? in_place_engine<true, W>(re, im, run) : in_place_engine<false, W>(re, im, run);                 \
  }                                                                                                                \
  attributes int two_buffer_##suffix(float* const re[2], float* const im[2], const TwoBufferRun& run, bool inverse, \
                                     bool halve) {                                                                 \
    if (inverse)                                                                                                   \
      return halve ? two_buffer_engine<true, true, W>(re, im, run) : two_buffer_engine<false, true, W>(re, im, run); \
    return halve ? two_buffer_engine<true, false, W>(re, im, run) : two_buffer_engine<false, false, W>(re, im, run); \
  }

#if defined(__x86_64__)
// The number is the floats in one vector: 512 / 32 = 16, then 8 and 4 for the narrower sets.
LAB_ENGINES(avx512, 16, [[gnu::target("avx512f,avx512dq,avx512bw,avx512vl,prefer-vector-width=512")]])
LAB_ENGINES(avx2, 8, [[gnu::target("avx2")]])
#endif
LAB_ENGINES(sse2, 4, )

const float* or_null(const std::vector<float>& table) { return table.empty() ? nullptr : table.data(); }

}  // namespace

bool fast_in_place_stages(const InPlaceTables& tables, Direction direction, float* re, float* im) {
  // An empty table must arrive as a null pointer: data() of a vector emptied by clear() need not
  // be null.
  const InPlaceRun run{tables.twiddles.WC.data(), tables.twiddles.WS.data(), or_null(tables.last_WC),
                       or_null(tables.last_WS),   or_null(tables.tile_WC),    or_null(tables.tile_WS),
                       direction.FSIGN,           tables.twiddles.size.N()};
  // Any FDIV but 2 means no scaling. Halving at each stage gives the 1/Q: for N = 3, 1/2 three
  // times is 1/8.
  const bool halve = direction.FDIV == 2.0f;
  switch (active_code_path()) {
#if defined(__x86_64__)
    case CodePath::avx512:
      return in_place_avx512(re, im, run, halve);
    case CodePath::avx2:
      return in_place_avx2(re, im, run, halve);
#endif
    default:
      return in_place_sse2(re, im, run, halve);
  }
}

int fast_two_buffer_stages(const TwoBufferTables& tables, Direction direction, float* const re[2],
                           float* const im[2]) {
  // The flag is needed twice: it picks the negated sines for the first pass, and it tells the
  // engine to negate those in pass_WCS, which both directions share.
  const bool inverse = direction.FSIGN == -1.0f;
  // WS × FSIGN with FSIGN = ±1 is WS or its negative, exactly.
  const TwoBufferRun run{tables.stage_WC.data(),
                         inverse ? tables.stage_minus_WS.data() : tables.stage_WS.data(), tables.pass_WCS.data(),
                         tables.twiddles.size.N()};
  const bool halve = direction.FDIV == 2.0f;
  switch (active_code_path()) {
#if defined(__x86_64__)
    case CodePath::avx512:
      return two_buffer_avx512(re, im, run, inverse, halve);
    case CodePath::avx2:
      return two_buffer_avx2(re, im, run, inverse, halve);
#endif
    // Also the only branch where the x86-64 cases are compiled out.
    default:
      return two_buffer_sse2(re, im, run, inverse, halve);
  }
}

}  // namespace fft
