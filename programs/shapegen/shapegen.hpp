#pragma once
// shapegen: four 16-point test functions (a triangle-like wave, a circle and
// two ellipses traced by a complex function), their transform beside the
// spectrum they should have, and the inverse beside the input.

#include <span>
#include <string_view>

#include "catalogue.hpp"
#include "console.hpp"
#include "program_main.hpp"
#include "table.hpp"

namespace shapegen {

class Shapegen {
 public:
  explicit Shapegen(console::Console& con) : con(con) {}

  // Runs until key 4 of the main menu or key 5 of the function menu.
  void run();

 private:
  void main_menu();
  void function_menu();
  void triangle_wave();
  void circle();
  void ellipse_1();
  void ellipse_2();
  // A closed curve traced by the complex function real(x) + i imaginary(x)
  // over the 16 points, with its copy kept for the comparison.
  using Curve = float (*)(float);
  void trace_curve(Curve real, Curve imaginary);
  void transform_function();
  void inverse_transform();
  // The direct summation from column SRC into column DST.
  void transform();
  void print_table();
  // The menu lines, then the selection prompt with the cursor behind it.
  void show_menu(std::span<const std::string_view> lines);

  console::Console& con;
  float PI = 0.0f;
  float DX = 0.0f;  // PI / 8: 16 points per period
  // Rows 0 to 16 by columns 0 to 2: column 1 holds a time function, column
  // 2 a spectrum; column 0 and row 16 are never used for data.
  dft::Table C{16};   // real parts
  dft::Table S{16};   // imaginary parts
  dft::Table C2{16};  // reference real parts: the input copy and the expected spectrum
  dft::Table S2{16};  // reference imaginary parts
  float SRC = 0.0f;
  float DST = 0.0f;
  float DIV = 0.0f;
  float SGN = 0.0f;  // sign of the sine cross terms
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "shapegen",
    "Generates one of four 16-point test functions (a triangle wave, a circle\n"
    "and two ellipses traced by a complex function), transforms it and prints\n"
    "the spectrum F(COS), F(SIN) beside the spectrum it should have, and\n"
    "transforms it back, printing the reconstruction beside the input.\n"
    "Main menu keys: 1 function menu, 2 transform, 3 inverse transform, 4 end.\n"
    "Function menu keys: 1 triangle wave, 2 circle, 3 ellipse 1, 4 ellipse 2,\n"
    "5 end; entering that menu clears the previous function. Enter continues\n"
    "at \"C/R TO CONTINUE?\".",
    catalogue::description("shapegen")};

}  // namespace shapegen
