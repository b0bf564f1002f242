// The programs that take sines and cosines of doubles (sersum1, sersum2 and
// recontab) round each result into a single-precision sum. This checks, for
// every argument they can reach, that moving the C library's double result
// by up to two units in its last place leaves every one of those sums the
// same float. A library whose double sine and cosine are within one unit of
// the true value is within two of this one, so every such library prints
// the same screens.
//
//   double_precision_check [--threads N]
//
// sersum1 reaches the odd K up to 2^25 and sersum2 every K up to 2^24 (their
// float counters stop there), each at the 16 angles X of the program, and
// the sums of all smaller numbers of terms are the prefixes of those runs.
// The arguments K X are exact products of two floats, the same double on
// every build. recontab's sums are one fixed computation.

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "odd_harmonics.hpp"
#include "sample_transform.hpp"

namespace {

// The double d and its neighbours up to two units away on either side;
// only d itself where it is the exact value (sin 0 = 0 and cos 0 = 1, which
// a library within one unit of the true value cannot miss).
struct Neighbours {
  double values[5];
  Neighbours(double d, bool exact) {
    values[0] = values[1] = values[2] = values[3] = values[4] = d;
    if (exact) return;
    values[1] = std::nextafter(d, -INFINITY);
    values[0] = std::nextafter(values[1], -INFINITY);
    values[3] = std::nextafter(d, INFINITY);
    values[4] = std::nextafter(values[3], INFINITY);
  }
};

bool same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The angles of the series programs: X from 0 by PI/8 while X <= 2 PI, in
// single precision.
std::vector<float> series_angles() {
  const float PI = 3.1415927f;
  const float TWO_PI = 2.0f * PI;
  const float DX = PI / 8.0f;
  std::vector<float> angles;
  for (float X = 0.0f; X <= TWO_PI; X = X + DX) angles.push_back(X);
  return angles;
}

struct Count {
  std::uint64_t steps = 0, sensitive = 0;
};

// sersum1's run at one angle, as the program sums it.
Count sine_series(float X) {
  Count count;
  float SUM = 0.0f;
  for (float K = 1.0f;;) {
    const double sine = std::sin(double{K} * double{X});
    const float next = static_cast<float>(double{SUM} + sine / double{K});
    for (double moved : Neighbours(sine, X == 0.0f).values) {
      if (!same(static_cast<float>(double{SUM} + moved / double{K}), next)) {
        if (++count.sensitive <= 10) std::printf("  sersum1: X = %a, K = %.0f\n", X, K);
        break;
      }
    }
    ++count.steps;
    SUM = next;
    const float after = K + 2.0f;
    if (after == K) break;
    K = after;
  }
  return count;
}

// sersum2's run at one angle.
Count cosine_series(float X) {
  Count count;
  float SUM = 0.5f;
  for (float K = 1.0f;;) {
    const double k = K;
    const double sign = static_cast<std::int64_t>(K) % 2 == 0 ? 1.0 : -1.0;
    const double cosine = std::cos(k * double{X});
    const float next = static_cast<float>(double{SUM} - (sign * cosine) / (4.0 * k * k - 1.0));
    for (double moved : Neighbours(cosine, X == 0.0f).values) {
      if (!same(static_cast<float>(double{SUM} - (sign * moved) / (4.0 * k * k - 1.0)), next)) {
        if (++count.sensitive <= 10) std::printf("  sersum2: X = %a, K = %.0f\n", X, K);
        break;
      }
    }
    ++count.steps;
    SUM = next;
    const float after = K + 1.0f;
    if (after == K) break;
    K = after;
  }
  return count;
}

// recontab's reconstruction from the transform of its test wave.
Count reconstruction() {
  const float PI = 3.1415927f;
  const float DX = PI / 8.0f;
  tutorial::Samples Y, YCOS, FCOS, FSIN;
  tutorial::build_odd_harmonics(DX, Y, YCOS);
  tutorial::transform_samples(Y, DX, 15, FCOS, FSIN);
  Count count;
  float Z[16] = {};
  for (int K = 0; K <= 15; ++K) {
    for (int I = 0; I <= 15; ++I) {
      const double A = static_cast<double>(K) * static_cast<double>(I) * static_cast<double>(DX);
      const double c = std::cos(A), s = std::sin(A);
      const float next = static_cast<float>(Z[I] + FCOS(K) * c + FSIN(K) * s);
      bool moves = false;
      for (double mc : Neighbours(c, A == 0.0).values)
        for (double ms : Neighbours(s, A == 0.0).values)
          moves = moves || !same(static_cast<float>(Z[I] + FCOS(K) * mc + FSIN(K) * ms), next);
      if (moves && ++count.sensitive <= 10) std::printf("  recontab: K = %d, I = %d\n", K, I);
      ++count.steps;
      Z[I] = next;
    }
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  int threads = 4;
  if (argc == 3 && std::strcmp(argv[1], "--threads") == 0) threads = std::max(1, std::atoi(argv[2]));
  const std::vector<float> angles = series_angles();
  // One job a program and angle.
  std::atomic<std::size_t> next{0};
  std::mutex lock;
  Count sine_total, cosine_total;
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (;;) {
        const std::size_t job = next.fetch_add(1);
        if (job >= 2 * angles.size()) break;
        const bool sine = job < angles.size();
        const Count c = sine ? sine_series(angles[job % angles.size()]) : cosine_series(angles[job % angles.size()]);
        std::lock_guard<std::mutex> guard(lock);
        Count& total = sine ? sine_total : cosine_total;
        total.steps += c.steps;
        total.sensitive += c.sensitive;
      }
    });
  }
  for (auto& w : workers) w.join();
  const Count recontab = reconstruction();
  std::printf("sersum1: %llu sums, %llu change with the sine moved by up to 2 units\n",
              static_cast<unsigned long long>(sine_total.steps), static_cast<unsigned long long>(sine_total.sensitive));
  std::printf("sersum2: %llu sums, %llu change with the cosine moved by up to 2 units\n",
              static_cast<unsigned long long>(cosine_total.steps),
              static_cast<unsigned long long>(cosine_total.sensitive));
  std::printf("recontab: %llu sums, %llu change with the cosine and sine moved by up to 2 units\n",
              static_cast<unsigned long long>(recontab.steps), static_cast<unsigned long long>(recontab.sensitive));
  return sine_total.sensitive + cosine_total.sensitive + recontab.sensitive == 0 ? 0 : 1;
}
