// Every program driven by seeded random key scripts on the script device.
// Each run must end with one of the statuses a run on that device can have
// (its own end, "Overflow" or "Division by zero", the keys running out),
// let no exception out, and show only whole screens: at most 25 rows of at
// most 80 characters, none of them a control character.
//
// FOURIER_LAB_FUZZ_RUNS sets the runs per program (200 unless set);
// FOURIER_LAB_FUZZ_SEED another seed, for runs not made before.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "dirtime_a.hpp"
#include "dirtime_b.hpp"
#include "harmtab1.hpp"
#include "harmtab2.hpp"
#include "harmtab3.hpp"
#include "key_script.hpp"
#include "opclock_a.hpp"
#include "opclock_b.hpp"
#include "radixcos_a.hpp"
#include "radixcos_b.hpp"
#include "radixinv.hpp"
#include "radixlab.hpp"
#include "radixtri_a.hpp"
#include "radixtri_b.hpp"
#include "radixtri_c.hpp"
#include "recontab.hpp"
#include "script_run.hpp"
#include "sersum1.hpp"
#include "sersum2.hpp"
#include "shapegen.hpp"
#include "thrm_add.hpp"
#include "thrm_core.hpp"
#include "thrm_shift.hpp"
#include "thrm_similar.hpp"
#include "thrm_stretch.hpp"

namespace fuzz {
namespace {

// The FFT programs take N from 1 to 20 and work on 2^N points; above 14 a
// run takes too long for a test.
bool fft_size_refused(float N) { return N > 14.0f && N <= 20.0f; }
// The series sums add up to the number of terms typed, to 2^24 of them.
bool series_terms_refused(float terms) { return terms > 25.0f; }

struct FuzzedProgram {
  std::string_view name;
  void (*run)(console::Console&);
  SizeRefused refused;
};

const FuzzedProgram programs[] = {
    {harmtab1::info.name, harmtab1::run, no_size_refused},
    {harmtab2::info.name, harmtab2::run, no_size_refused},
    {harmtab3::info.name, harmtab3::run, no_size_refused},
    {sersum1::info.name, sersum1::run, series_terms_refused},
    {sersum2::info.name, sersum2::run, series_terms_refused},
    {recontab::info.name, recontab::run, no_size_refused},
    {shapegen::info.name, shapegen::run, no_size_refused},
    {opclock_a::info.name, opclock_a::run, no_size_refused},
    {opclock_b::info.name, opclock_b::run, no_size_refused},
    {thrm_core::info.name, thrm_core::run, no_size_refused},
    {thrm_add::info.name, thrm_add::run, no_size_refused},
    {thrm_shift::info.name, thrm_shift::run, no_size_refused},
    {thrm_stretch::info.name, thrm_stretch::run, no_size_refused},
    {thrm_similar::info.name, thrm_similar::run, no_size_refused},
    {dirtime_a::info.name, dirtime_a::run, no_size_refused},
    {dirtime_b::info.name, dirtime_b::run, no_size_refused},
    {radixtri_a::info.name, radixtri_a::run, fft_size_refused},
    {radixtri_b::info.name, radixtri_b::run, no_size_refused},
    {radixtri_c::info.name, radixtri_c::run, fft_size_refused},
    {radixcos_a::info.name, radixcos_a::run, no_size_refused},
    {radixcos_b::info.name, radixcos_b::run, no_size_refused},
    {radixinv::info.name, radixinv::run, fft_size_refused},
    {radixlab::info.name, radixlab::run, fft_size_refused},
};

unsigned long environment_number(const char* name, unsigned long otherwise) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return otherwise;
  return std::strtoul(text, nullptr, 10);
}

// Clock readings that rise by random steps, now and then past midnight.
std::vector<double> random_clock(std::mt19937& random) {
  std::vector<double> seconds;
  double now = std::uniform_real_distribution<double>(0.0, 86400.0)(random);
  for (int reading = 0; reading < 40; ++reading) {
    now += std::uniform_real_distribution<double>(0.0, 3.0)(random);
    if (now >= 86400.0) now -= 86400.0;
    seconds.push_back(now);
  }
  return seconds;
}

// What is wrong with a screen as the transcript writes it, or "".
std::string screen_fault(const console::Snapshot& snapshot) {
  const std::string text = snapshot.text_rows();
  int rows = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) return "a row without its line end";
    ++rows;
    int characters = 0;
    for (std::size_t i = at; i < end; ++i) {
      const unsigned char byte = static_cast<unsigned char>(text[i]);
      if (byte < 32 || byte == 127) return "a control character in row " + std::to_string(rows);
      if ((byte & 0xC0) != 0x80) ++characters;  // the first byte of a character
    }
    if (characters > 80) return "row " + std::to_string(rows) + " of " + std::to_string(characters) + " characters";
    at = end + 1;
  }
  if (rows > 25) return std::to_string(rows) + " rows";
  if (snapshot.cursor_row < 1 || snapshot.cursor_row > 25 || snapshot.cursor_column < 1 ||
      snapshot.cursor_column > 81)
    return "the cursor at row " + std::to_string(snapshot.cursor_row) + ", column " +
           std::to_string(snapshot.cursor_column);
  return "";
}

void PrintTo(const FuzzedProgram& program, std::ostream* out) { *out << program.name; }

class RandomKeys : public ::testing::TestWithParam<FuzzedProgram> {};

TEST_P(RandomKeys, EndWithADocumentedStatusAndWholeScreens) {
  const FuzzedProgram& program = GetParam();
  const unsigned long runs = environment_number("FOURIER_LAB_FUZZ_RUNS", 200);
  const unsigned long seed = environment_number("FOURIER_LAB_FUZZ_SEED", 13);
  unsigned long program_number = 0;
  while (programs[program_number].name != program.name) ++program_number;
  int failures = 0;
  for (unsigned long run = 0; run < runs && failures < 5; ++run) {
    std::seed_seq seeds{seed, program_number, run};
    std::mt19937 random(seeds);
    const std::vector<std::string> keys = random_key_script(random, program.refused);
    console::ScriptDevice device;
    for (const std::string& key : keys) device.press(key);
    device.set_clock(random_clock(random));
    const std::string where = std::string(program.name) + ", seed " + std::to_string(seed) + ", run " +
                              std::to_string(run) + ", keys " + quoted(keys);
    console::testing::ScriptRun ran;
    try {
      ran = console::testing::run_script(program.run, device);
    } catch (...) {
      ADD_FAILURE() << "an exception escaped: " << where;
      ++failures;
      continue;
    }
    const int status = ran.result.status;
    if (status != 0 && status != 1 && status != 3) {
      ADD_FAILURE() << "status " << status << " (" << ran.result.message << "): " << where;
      ++failures;
    }
    for (std::size_t shown = 0; shown < ran.snapshots.size(); ++shown) {
      if (const std::string fault = screen_fault(ran.snapshots[shown]); !fault.empty()) {
        ADD_FAILURE() << "screen " << shown << ": " << fault << ": " << where;
        ++failures;
        break;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, RandomKeys, ::testing::ValuesIn(programs),
                         [](const ::testing::TestParamInfo<FuzzedProgram>& info) {
                           std::string name(info.param.name);
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace fuzz
