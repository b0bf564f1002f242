#pragma once
// The two radix-2 engines for Q = 2^N points, each behind a plan made once
// for its size. Both compute
//   X(k) = (1/Q) Σ x(n) (cos(2πkn/Q) + i·sin(2πkn/Q))   forward, and
//   x(n) = Σ X(k) (cos(2πkn/Q) − i·sin(2πkn/Q))          inverse,
// the scaling reached by dividing by FDIV at each of the N stages.
//
// A plan holds the twiddles the programs know (K1, WC, WS) and whatever
// else its engine keeps for speed; the latter is the engine's own and not
// seen here.

#include <memory>
#include <span>

#include "butterfly.hpp"
#include "fft_rows.hpp"
#include "transform_size.hpp"
#include "twiddles.hpp"

namespace fft {

// The fast engine gives the same float in every output as the reference
// engine, which does one butterfly after the other exactly as the stages
// are defined; the reference is there to be compared with.
enum class EngineChoice { fast, reference };

struct InPlaceTables;
struct TwoBufferTables;

// The in-place engine, with bit-reversed twiddles.
class InPlacePlan {
 public:
  InPlacePlan(TransformSize size, CleanUp clean_up, EngineChoice engine = EngineChoice::fast);

  TransformSize size() const;
  const Twiddles& twiddles() const;

  // Runs the N stages in place on one data row, then puts the row into
  // natural order.
  void run(Direction direction, std::span<float> FC, std::span<float> FS) const;

 private:
  std::shared_ptr<const InPlaceTables> tables_;
};

// The rows the next stage of the two-buffer engine reads and writes. They
// keep their values between runs; a forward run starts from source row 0.
struct BufferRows {
  int BSRC = 0;
  int BDST = 0;
};

// The two-buffer engine, with twiddles in natural order.
class TwoBufferPlan {
 public:
  TwoBufferPlan(TransformSize size, CleanUp clean_up, EngineChoice engine = EngineChoice::fast);

  TransformSize size() const;
  const Twiddles& twiddles() const;

  // Runs the N stages from row BSRC into row BDST and back, swapping the
  // rows after each stage; the result is left in natural order in row BSRC.
  void run(Direction direction, FftRows& FC, FftRows& FS, BufferRows& buffers) const;

 private:
  std::shared_ptr<const TwoBufferTables> tables_;
};

}  // namespace fft
