#include "series_sum.hpp"

namespace sersum {

void SeriesSum::run() {
  TERMS = con.prompt_number("NUMBER OF TERMS");
  PI = 3.1415927f;
  TWO_PI = 2.0f * PI;
  DX = PI / 8.0f;
  // The angle is accumulated in single precision: its 17th value lies just
  // above TWO_PI, so exactly 16 lines are printed, 0 to 15 PI/8.
  for (X = 0.0f; X <= TWO_PI; X = X + DX) {
    sum_series();
    con.print_number(SUM);
  }
}

}  // namespace sersum
