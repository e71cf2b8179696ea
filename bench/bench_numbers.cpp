// Exact reading and printing against the C library, over the same fixed corpora:
// parseNumber vs strtod / from_chars, toExponential(x, 16) vs snprintf("%.16e").
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "support/AllocCounter.h"
#include "utils/CharConv.h"
#include "utils/NumUtil.h"

namespace {

// Measures reading doubles from text and printing them with 17 significant digits, ours against
// the C and C++ library routines. Corpora are built once from fixed seeds and shared by the
// competing benchmarks, so both sides see the same inputs in the same order. The timed loops walk
// a corpus with a wrapping index, while a scope object created just before the loop turns the
// allocation count into a counter when the function ends.
constexpr std::size_t CORPUS = 4096;

// Takes 64 random bits as a double and draws again when they spell an infinity or a NaN, about
// once in 2048 draws. Magnitudes therefore spread over the whole exponent range, with both signs,
// instead of crowding near one size.
double randomFinite(std::mt19937_64& rng) {
  for (;;) {
    const double x = abacor::bitCast<double>(rng());
    if (std::isfinite(x)) return x;
  }
}

// Calculator input: 1 to 12 significant digits, decimal exponents -10 to 12, written plain
// where that is short and with an exponent otherwise.
const std::vector<std::string>& typicalTexts() {
  static const std::vector<std::string> texts = [] {
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int> count(1, 12), exponent(-10, 12), digit(0, 9);
    std::vector<std::string> v;
    for (std::size_t i = 0; i < CORPUS; ++i) {
      // The first digit is never 0, so n is the true count of leading-to-last digits. Draws 0 and
      // 9 both give '1'.
      std::string digits(1, static_cast<char>('1' + digit(rng) % 9));
      const int n = count(rng);
      for (int k = 1; k < n; ++k) digits += static_cast<char>('0' + digit(rng));
      const int e = exponent(rng);
      // Here e is the decimal exponent of the first digit. The point goes after e + 1 digits and
      // at least one digit must follow it: 12345 with e = 2 gives 123.45, while e = 4 falls
      // through to 1.2345e4.
      if (e >= 0 && e < n - 1) {
        v.push_back(digits.substr(0, static_cast<std::size_t>(e + 1)) + "." + digits.substr(static_cast<std::size_t>(e + 1)));
      } else if (e < 0 && e > -5) {
        // Small negative exponents become leading zeros: digits 47 with e = -3 give 0.0047.
        v.push_back("0." + std::string(static_cast<std::size_t>(-e - 1), '0') + digits);
      } else {
        std::string text = digits.substr(0, 1);
        // Appends the digits from the second one on; a single digit gets no point, as in 7e12.
        if (n > 1) text.append(1, '.').append(digits, 1);
        v.push_back(text.append(1, 'e').append(std::to_string(e)));
      }
    }
    return v;
  }();
  return texts;
}

const std::vector<std::string>& seventeenDigitTexts() {
  static const std::vector<std::string> texts = [] {
    std::mt19937_64 rng(17);
    std::vector<std::string> v;
    char buf[40];
    for (std::size_t i = 0; i < CORPUS; ++i) {
      // Seventeen significant digits are enough to identify any double. The longest such text,
      // with a sign and a three-digit exponent, has 24 characters and fits buf.
      std::snprintf(buf, sizeof buf, "%.16e", randomFinite(rng));
      v.emplace_back(buf);
    }
    return v;
  }();
  return texts;
}

const std::vector<double>& wholeRange() {
  static const std::vector<double> values = [] {
    std::mt19937_64 rng(42);
    std::vector<double> v(CORPUS);
    for (auto& x : v) x = randomFinite(rng);
    return v;
  }();
  return values;
}

const std::vector<double>& typicalValues() {
  static const std::vector<double> values = [] {
    std::mt19937_64 rng(43);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 11);
    std::vector<double> v(CORPUS);
    // The top exponent is 11 because the mantissa adds up to one more power of ten: values run
    // from 1e-12 to about 1e12, all positive.
    for (auto& x : v) x = mantissa(rng) * std::pow(10.0, exponent(rng));
    return v;
  }();
  return values;
}

// Reports heap allocations per iteration, counted from the first timed iteration on.
class AllocScope {
 public:
  // The count is read here, so the object must be created after the warm-up and right before the
  // timed loop; anything allocated in between would be charged to the calls.
  explicit AllocScope(benchmark::State& state) : state_(state), start_(abacor::bench::allocationCount()) {}
  ~AllocScope() {
    const auto allocs = abacor::bench::allocationCount() - start_;
    // A run that ends without iterations reports 0 instead of dividing by zero.
    state_.counters["allocs/call"] =
        state_.iterations() ? static_cast<double>(allocs) / static_cast<double>(state_.iterations()) : 0;
  }

 private:
  benchmark::State& state_;
  std::uint64_t start_;
};

// Runs one reader over a corpus. The untimed first pass lets one-time set-up in the reader happen
// before allocations are counted.
template <typename Read>
void readTexts(benchmark::State& state, const std::vector<std::string>& texts, Read read) {
  for (std::size_t i = 0; i < CORPUS; ++i) benchmark::DoNotOptimize(read(texts[i]));  // warm up
  std::size_t i = 0;
  AllocScope allocs(state);
  // The mask wraps the index without a division, which works only while the corpus size is a power
  // of two.
  for (auto _ : state) benchmark::DoNotOptimize(read(texts[i++ & (CORPUS - 1)]));
}

double parseOurs(const std::string& s) { return abacor::NumUtil::parseNumber(s); }
double parseStrtod(const std::string& s) { return std::strtod(s.c_str(), nullptr); }
// Takes the text as a begin and end pointer, where strtod relies on the terminator. The 0 is what
// comes back if the call leaves v unset.
double parseFromChars(const std::string& s) {
  double v = 0;
  abacor::doubleFromChars(s.data(), s.data() + s.size(), v);
  return v;
}

void BM_parseNumber_typical(benchmark::State& state) { readTexts(state, typicalTexts(), parseOurs); }
void BM_strtod_typical(benchmark::State& state) { readTexts(state, typicalTexts(), parseStrtod); }
void BM_from_chars_typical(benchmark::State& state) { readTexts(state, typicalTexts(), parseFromChars); }
void BM_parseNumber_17digits(benchmark::State& state) { readTexts(state, seventeenDigitTexts(), parseOurs); }
void BM_strtod_17digits(benchmark::State& state) { readTexts(state, seventeenDigitTexts(), parseStrtod); }
BENCHMARK(BM_parseNumber_typical);
BENCHMARK(BM_strtod_typical);
BENCHMARK(BM_from_chars_typical);
BENCHMARK(BM_parseNumber_17digits);
BENCHMARK(BM_strtod_17digits);

void printOurs(benchmark::State& state, const std::vector<double>& values) {
  std::string out;
  out.reserve(64);
  // Nothing is cleared between these calls, so out grows to hold the texts of the whole corpus.
  // The timed loop then clears and refills it within that capacity, and growth of the string never
  // shows up as an allocation.
  for (double x : values) abacor::NumUtil::appendExponential(out, x, 16);  // warm up
  std::size_t i = 0;
  AllocScope allocs(state);
  for (auto _ : state) {
    out.clear();
    abacor::NumUtil::appendExponential(out, values[i++ & (CORPUS - 1)], 16);
    benchmark::DoNotOptimize(out.data());
  }
}

void printSnprintf(benchmark::State& state, const std::vector<double>& values) {
  char buf[64];
  std::size_t i = 0;
  AllocScope allocs(state);
  for (auto _ : state) {
    std::snprintf(buf, sizeof buf, "%.16e", values[i++ & (CORPUS - 1)]);
    benchmark::DoNotOptimize(buf);
  }
}

void BM_toExponential16(benchmark::State& state) { printOurs(state, wholeRange()); }
void BM_snprintf_e16(benchmark::State& state) { printSnprintf(state, wholeRange()); }
void BM_toExponential16_typical(benchmark::State& state) { printOurs(state, typicalValues()); }
void BM_snprintf_e16_typical(benchmark::State& state) { printSnprintf(state, typicalValues()); }
BENCHMARK(BM_toExponential16);
BENCHMARK(BM_snprintf_e16);
BENCHMARK(BM_toExponential16_typical);
BENCHMARK(BM_snprintf_e16_typical);

}  // namespace
