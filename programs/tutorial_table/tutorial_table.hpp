#pragma once
// The tables of the tutorial programs: a heading over the spectrum, and lines
// of a row number followed by values in fields of five decimals.

#include <initializer_list>

#include "console.hpp"

namespace tutorial {

// Two empty lines, the heading of the four spectrum columns, an empty line.
void print_spectrum_heading(console::Console& con);

// One table line: the row number in free format, four spaces, then every
// value in "##.#####" followed by four spaces. A row number of two digits
// pushes the values one place to the right.
void print_table_line(console::Console& con, int row, std::initializer_list<float> values);

}  // namespace tutorial
