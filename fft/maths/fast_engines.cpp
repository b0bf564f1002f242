#include "fast_engines.hpp"

#include "code_path.hpp"
#include "in_place_kernels.hpp"
#include "two_buffer_kernels.hpp"

// The kernels are expanded above; the name is not for other code.
#undef LAB_INLINE

namespace fft {
namespace {

using namespace kernels;

// One copy of each engine per instruction set; the kernels are inlined
// into these, so each is compiled for its own set.
#define LAB_ENGINES(suffix, W, attributes)                                                                          \
  attributes bool in_place_##suffix(float* re, float* im, const float* WC, const float* WS, const float* LC,       \
                                    const float* LS, const float* TC, const float* TS, float fsign, bool halve,    \
                                    int N) {                                                                       \
    return halve ? in_place_engine<true, W>(re, im, WC, WS, LC, LS, TC, TS, fsign, N)                              \
                 : in_place_engine<false, W>(re, im, WC, WS, LC, LS, TC, TS, fsign, N);                            \
  }                                                                                                                \
  attributes int two_buffer_##suffix(float* const re[2], float* const im[2], const float* tc, const float* ts,     \
                                     const float* pass, bool inverse, bool halve, int N) {                         \
    if (inverse)                                                                                                   \
      return halve ? two_buffer_engine<true, true, W>(re, im, tc, ts, pass, N)                                     \
                   : two_buffer_engine<false, true, W>(re, im, tc, ts, pass, N);                                   \
    return halve ? two_buffer_engine<true, false, W>(re, im, tc, ts, pass, N)                                      \
                 : two_buffer_engine<false, false, W>(re, im, tc, ts, pass, N);                                    \
  }

#if defined(__x86_64__)
LAB_ENGINES(avx512, 16, [[gnu::target("avx512f,avx512dq,avx512bw,avx512vl,prefer-vector-width=512")]])
LAB_ENGINES(avx2, 8, [[gnu::target("avx2")]])
#endif
LAB_ENGINES(sse2, 4, )

}  // namespace

bool fast_in_place_stages(float* re, float* im, const float* WC, const float* WS, const float* last_WC,
                          const float* last_WS, const float* tile_WC, const float* tile_WS, float fsign, bool halve,
                          int N) {
  switch (active_code_path()) {
#if defined(__x86_64__)
    case CodePath::avx512:
      return in_place_avx512(re, im, WC, WS, last_WC, last_WS, tile_WC, tile_WS, fsign, halve, N);
    case CodePath::avx2:
      return in_place_avx2(re, im, WC, WS, last_WC, last_WS, tile_WC, tile_WS, fsign, halve, N);
#endif
    default:
      return in_place_sse2(re, im, WC, WS, last_WC, last_WS, tile_WC, tile_WS, fsign, halve, N);
  }
}

int fast_two_buffer_stages(float* const re[2], float* const im[2], const float* stage_WC, const float* signed_WS,
                           const float* pass_WCS, bool inverse, bool halve, int N) {
  switch (active_code_path()) {
#if defined(__x86_64__)
    case CodePath::avx512:
      return two_buffer_avx512(re, im, stage_WC, signed_WS, pass_WCS, inverse, halve, N);
    case CodePath::avx2:
      return two_buffer_avx2(re, im, stage_WC, signed_WS, pass_WCS, inverse, halve, N);
#endif
    default:
      return two_buffer_sse2(re, im, stage_WC, signed_WS, pass_WCS, inverse, halve, N);
  }
}

}  // namespace fft
