#pragma once
// The one list of the suite's programs: name, group and one-line
// description. The programs' --help, the launcher's picker and list, the
// manual pages and the README's table all read it here, so a description is
// written once and cannot drift between them.

#include <array>
#include <cstddef>
#include <string_view>

namespace catalogue {

// The kinds of program, in the order the picker, the README and the manual
// show them.
enum class Group { series_and_tables, theorems, time_trials, fft_programs, operation_timers };

inline constexpr std::array<std::string_view, 5> group_names{
    "Series and tables", "Theorems", "Time trials", "FFT programs", "Operation timers"};

constexpr std::string_view group_name(Group group) { return group_names[static_cast<std::size_t>(group)]; }

struct Program {
  std::string_view name;
  Group group;
  // Lower case, no full stop; short enough for one row of the picker.
  std::string_view description;
};

// The longest description that fits a row of the picker beside its group,
// number and name.
inline constexpr std::size_t longest_description = 45;

inline constexpr std::array<Program, 23> programs{{
    {"sersum1", Group::series_and_tables, "partial sums of the square-wave sine series"},
    {"sersum2", Group::series_and_tables, "partial sums of a cosine series at 16 angles"},
    {"harmtab1", Group::series_and_tables, "odd cosine harmonics 1 to 7, amplitudes 1/K^2"},
    {"harmtab2", Group::series_and_tables, "harmonic table of a cosine shifted by 3PI/8"},
    {"harmtab3", Group::series_and_tables, "harmonics 0 to 8 with random amplitudes"},
    {"recontab", Group::series_and_tables, "a spectrum and the function rebuilt from it"},
    {"shapegen", Group::series_and_tables, "triangle, circle, ellipses: forward and back"},
    {"thrm-core", Group::theorems, "the frame of the theorem programs on its own"},
    {"thrm-add", Group::theorems, "addition theorem: two exponential edges"},
    {"thrm-shift", Group::theorems, "shifting theorem: an impulse moved in time"},
    {"thrm-stretch", Group::theorems, "stretching theorem: zeros between samples"},
    {"thrm-similar", Group::theorems, "similarity theorem: a SIN^2 pulse widened"},
    {"dirtime-a", Group::time_trials, "time trial: table-driven DFT of 2^N points"},
    {"dirtime-b", Group::time_trials, "time trial: the direct-summation DFT kernel"},
    {"radixtri-a", Group::fft_programs, "two-buffer FFT of a triangle wave and back"},
    {"radixtri-b", Group::fft_programs, "16-point triangle, FFT written out by stage"},
    {"radixtri-c", Group::fft_programs, "two-buffer FFT of a triangle wave, forward"},
    {"radixcos-a", Group::fft_programs, "8-point cosine triangle, two 4-point sums"},
    {"radixcos-b", Group::fft_programs, "8-point cosine triangle, three radix-2 stages"},
    {"radixinv", Group::fft_programs, "in-place FFT of a triangle wave and back"},
    {"radixlab", Group::fft_programs, "FFT workbench: type, transform, multiply"},
    {"opclock-a", Group::operation_timers, "the time of one multiplication"},
    {"opclock-b", Group::operation_timers, "the time of one sine evaluation"},
}};

// The program of that name, if the suite has one.
constexpr const Program* find(std::string_view name) {
  for (const Program& program : programs)
    if (program.name == name) return &program;
  return nullptr;
}

// For a program's ProgramInfo: a name that is not in the list does not compile.
consteval std::string_view description(std::string_view name) {
  const Program* program = find(name);
  if (program == nullptr) throw "no program of that name in the catalogue";
  return program->description;
}

// Its position in the list, from 0.
constexpr std::size_t index_of(const Program& program) {
  return static_cast<std::size_t>(&program - programs.data());
}

}  // namespace catalogue
