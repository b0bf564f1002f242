#pragma once
// The direct-summation DFT over the tables C and S: Q terms for every
// destination value, cosines and sines evaluated afresh for every term.

#include "table.hpp"

namespace dft {

// The columns of C and S.
inline constexpr int time_column = 1;
inline constexpr int frequency_column = 2;

// What one run of the kernel does besides reading the tables: the columns it
// reads and writes, the divisor of every sum and the sign of the sine cross
// terms (SRC, DST, DIV and SGN of the programs).
struct TransformSettings {
  int source_column;
  int destination_column;
  float divisor;
  float sine_sign;
};

// Time column to frequency column, divided by Q; and back, undivided.
TransformSettings forward_settings(float Q);
TransformSettings inverse_settings();

// Adds the Q terms of every destination value of rows 0 to Q-1 to what the
// cell holds and divides by the divisor, with the angle step K1. Row Q and
// the other columns are left alone. Q beyond the tables' rows throws
// std::out_of_range before anything is written.
void direct_transform(Table& C, Table& S, float Q, float K1, const TransformSettings& settings);

// The last whole number a loop "for K = 0 to upper" reaches, -1 when it does not run.
int last_loop_value(float upper);

}  // namespace dft
