#include "shapegen.hpp"

#include "menus.hpp"
#include "numbers/elementary.hpp"
#include "odd_harmonics.hpp"
#include "tutorial_table.hpp"
#include "whole_number.hpp"

namespace shapegen {

using console::After;

void Shapegen::run() {
  PI = 3.1415927f;
  DX = PI / 8.0f;
  con.clear_screen();
  for (int row = 0; row <= 16; ++row) {
    for (dft::Table* table : {&C, &S}) (*table)(row, 1) = (*table)(row, 2) = 0.0f;
  }
  while (true) main_menu();
}

void Shapegen::show_menu(std::span<const std::string_view> lines) {
  for (std::string_view line : lines) con.print_text(line);
  con.print_spaces(10);
  con.print_text("MAKE SELECTION", After::stay);
}

void Shapegen::main_menu() {
  con.clear_screen();
  show_menu(main_menu_lines);
  switch (con.key_choice()) {
    case 1: function_menu(); break;
    case 2: transform_function(); break;
    case 3: inverse_transform(); break;
    case 4: con.end_program();
    default: break;  // a key without an entry shows the menu again
  }
}

// The previous function and its reference values are gone before the menu
// shows, whatever key follows; the spectrum in column 2 of C and S stays.
void Shapegen::function_menu() {
  con.clear_screen();
  for (int row = 0; row <= 15; ++row) {
    C(row, 1) = S(row, 1) = 0.0f;
    for (dft::Table* table : {&C2, &S2}) (*table)(row, 1) = (*table)(row, 2) = 0.0f;
  }
  show_menu(function_menu_lines);
  switch (con.key_choice()) {
    case 1: triangle_wave(); break;
    case 2: circle(); break;
    case 3: ellipse_1(); break;
    case 4: ellipse_2(); break;
    case 5: con.end_program();
    default: break;
  }
}

// The odd cosine harmonics 1, 3, 5, 7 with amplitudes 1/K²; the reference is
// the amplitudes themselves, which the transform shows halved at K and 16 - K.
void Shapegen::triangle_wave() {
  for (int J = 0; J <= 15; ++J) {
    C(J, 1) = tutorial::odd_harmonics_wave(static_cast<float>(J) * DX);
    C2(J, 1) = C(J, 1);
  }
  for (int K = 1; K <= 7; K += 2) C2(K, 2) = tutorial::odd_harmonic_amplitude(K);
}

void Shapegen::trace_curve(Curve real, Curve imaginary) {
  for (int J = 0; J <= 15; ++J) {
    const float X = static_cast<float>(J) * DX;
    C(J, 1) = real(X);
    S(J, 1) = imaginary(X);
    C2(J, 1) = C(J, 1);
    S2(J, 1) = S(J, 1);
  }
}

// sin x + i cos x = i e^(-ix): all of it at frequency 1, imaginary.
void Shapegen::circle() {
  trace_curve([](float x) { return numbers::sine(x); }, [](float x) { return numbers::cosine(x); });
  S2(1, 2) = 1.0f;
}

// sin x + 2i cos x = 1.5i e^(-ix) + 0.5i e^(ix).
void Shapegen::ellipse_1() {
  trace_curve([](float x) { return numbers::sine(x); }, [](float x) { return numbers::cosine(x) * 2.0f; });
  S2(1, 2) = 1.5f;
  S2(15, 2) = 0.5f;
}

// cos x + 2i sin x = -0.5 e^(-ix) + 1.5 e^(ix).
void Shapegen::ellipse_2() {
  trace_curve([](float x) { return numbers::cosine(x); }, [](float x) { return numbers::sine(x) * 2.0f; });
  C2(1, 2) = -0.5f;
  C2(15, 2) = 1.5f;
}

void Shapegen::transform_function() {
  con.clear_screen();
  con.clear_screen();
  SRC = 1.0f;
  DST = 2.0f;
  DIV = 16.0f;
  SGN = -1.0f;
  tutorial::print_spectrum_heading(con);
  for (int K = 0; K <= 16; ++K) C(K, 2) = S(K, 2) = 0.0f;
  transform();
  print_table();
  con.print_text("");
  con.pause();
}

// The reconstruction replaces the function in column 1; its copy in C2 and
// S2 stays for the comparison. The heading follows the computation here.
void Shapegen::inverse_transform() {
  con.clear_screen();
  for (int I = 0; I <= 15; ++I) C(I, 1) = S(I, 1) = 0.0f;
  SRC = 2.0f;
  DST = 1.0f;
  DIV = 1.0f;
  SGN = 1.0f;
  transform();
  con.print_text("");
  con.print_text("");
  con.print_text(" T        RECONSTRUCTION          INPUT FUNCTION");
  con.print_text("");
  print_table();
  con.print_text("");
  con.pause();
}

// Forward (SGN -1, DIV 16): F(K) = (1/16) sum of f(J) (cos t + i sin t).
// Inverse (SGN 1, DIV 1): f(J) = sum of F(K) (cos t - i sin t). Each update
// is stored before the next is computed.
// The terms are this program's own, in its own order (the cell first, then
// the cosine term, then the sine term, with the angle K J DX), kept here on
// purpose rather than shared with the DFT core's kernel. A sum or product
// of two values rounds the same either way round, so today it computes what
// that kernel would; what must stay is the grouping and the angle.
void Shapegen::transform() {
  const int src = console::to_whole(SRC);
  const int dst = console::to_whole(DST);
  for (int K = 0; K <= 15; ++K) {
    for (int J = 0; J <= 15; ++J) {
      const float theta = static_cast<float>(K) * static_cast<float>(J) * DX;
      C(K, dst) = C(K, dst) + C(J, src) * numbers::cosine(theta) + S(J, src) * numbers::sine(theta) * SGN;
      S(K, dst) = S(K, dst) - C(J, src) * numbers::sine(theta) * SGN + S(J, src) * numbers::cosine(theta);
    }
    C(K, dst) = C(K, dst) / DIV;
    S(K, dst) = S(K, dst) / DIV;
  }
}

void Shapegen::print_table() {
  const int dst = console::to_whole(DST);
  for (int R = 0; R <= 15; ++R) tutorial::print_table_line(con, R, {C(R, dst), S(R, dst), C2(R, dst), S2(R, dst)});
}

void run(console::Console& con) { Shapegen(con).run(); }

}  // namespace shapegen
