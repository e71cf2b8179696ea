// End-to-end runs of abacor-cli in a temporary data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/support/CliRunner.h"
#include "io/support/TempDir.h"

namespace abacor {
namespace {

using nlohmann::json;

// Each test gets its own temporary folder, but the runs within one test share its "data" folder.
// What one run saves is therefore loaded by the next, while memory and history start afresh with
// each process.
class AbacorCliTest : public ::testing::Test {
 protected:
  TempDir dir;

  // Runs the CLI with the data folder, the arguments and optional standard input.
  CliRun run(const std::vector<std::string>& args, const std::string& input = "") {
    return runCli(dir, dir.file("data"), args, input);
  }
  // The lines typed as keys (--keys), one JSON object each.
  std::vector<json> jsonRun(const std::vector<std::string>& lines) { return jsonRunAs({"--keys"}, lines); }
  // The lines as formula text.
  std::vector<json> textRun(const std::vector<std::string>& lines) { return jsonRunAs({}, lines); }
  // Passes the lines as arguments of a single process, so format, memory, history and the last
  // answer carry over from one line to the next. A wrong exit status is reported with the error
  // output, and the objects are still returned for the caller's checks.
  std::vector<json> jsonRunAs(std::vector<std::string> args, const std::vector<std::string>& lines) {
    args.push_back("--json");
    args.insert(args.end(), lines.begin(), lines.end());
    CliRun r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.objects();
  }
};

TEST_F(AbacorCliTest, EvaluationErrorsAndMemory) {
  auto out = jsonRun({"2+3*4", "sin30", "1/0", "(1+2", "2^3^2", "5<Ctrl+S>", "<Ctrl+R>"});
  ASSERT_EQ(out.size(), 7u);
  // The set of fields is the same for results and errors; fields that do not apply are null and
  // not left out.
  for (const auto& o : out) EXPECT_EQ(o.size(), 19u) << o.dump();
  EXPECT_EQ(out[0]["formula"], "2+3×4");
  EXPECT_EQ(out[0]["digits"], "14");
  EXPECT_EQ(out[0]["value"], "14");
  EXPECT_EQ(out[0]["state"], "RESULT");
  EXPECT_EQ(out[0]["exponent"], nullptr);
  EXPECT_EQ(out[1]["digits"], "0.5");
  EXPECT_EQ(out[2]["state"], "ERROR");
  EXPECT_EQ(out[2]["errorType"], 2);
  EXPECT_EQ(out[2]["errorName"], "Math error");
  EXPECT_EQ(out[2]["errorMessage"], "Division by zero.");
  // Tokens count from 0: in 1÷0 the division sign is token 1.
  EXPECT_EQ(out[2]["errorIndex"], 1);
  EXPECT_EQ(out[2]["callout"], "Division by zero");
  EXPECT_EQ(out[2]["value"], nullptr);
  EXPECT_EQ(out[2]["digits"], " ");
  EXPECT_EQ(out[3]["formula"], "(1+2");
  // A missing closing parenthesis at the end is accepted.
  EXPECT_EQ(out[3]["value"], "3");
  // Powers group from the right: 2^(3^2) = 2^9 = 512, where grouping from the left would give 64.
  EXPECT_EQ(out[4]["value"], "512");
  EXPECT_EQ(out[5]["formula"], "5→M");
  EXPECT_EQ(out[5]["memory"], "5");
  EXPECT_EQ(out[5]["status"].get<std::string>().substr(0, 1), "M");
  EXPECT_EQ(out[6]["formula"], "M");
  EXPECT_EQ(out[6]["value"], "5");
  EXPECT_EQ(out[6]["answer"], "5");
  // Seven calculations plus the empty entry that waits for the next formula make eight, and the
  // seventh is shown.
  EXPECT_EQ(out[6]["history"], "7/8");
}

TEST_F(AbacorCliTest, SyntaxErrorsPointAtTheirToken) {
  auto out = jsonRun({"2*(3+)", "1.2.3+1", "5<Ctrl+P><Ctrl+P>", "<Ctrl+C>"});
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0]["errorName"], "Syntax error");
  // The tokens are 2, ×, (, 3, + and ), so index 5 is the parenthesis that came where an operand
  // was due.
  EXPECT_EQ(out[0]["errorIndex"], 5);
  EXPECT_EQ(out[1]["errorType"], 1);
  // The malformed number 1.2.3 is one token, the first.
  EXPECT_EQ(out[1]["errorIndex"], 0);
  // M+ on a shown result replaces its assignment: 5 + 5.
  EXPECT_EQ(out[2]["memory"], "10");
  EXPECT_EQ(out[3]["memory"], "0");
  EXPECT_EQ(out[3]["status"].get<std::string>().substr(0, 1), " ");

  // A list where one value is expected is an error of that line only.
  CliRun list = run({"--keys", "--json", "-(1,2)", "s-(1,2)", "1+1"});
  EXPECT_EQ(list.status, 0) << list.err;
  const std::vector<json> lines = list.objects();
  ASSERT_EQ(lines.size(), 3u) << list.err;
  EXPECT_EQ(lines[0]["errorName"], "Syntax error");
  EXPECT_EQ(lines[0]["errorIndex"], 0);
  EXPECT_EQ(lines[0]["callout"], "Too many arguments (2, expected 1)");
  // Here the sine key is token 0, which moves the minus sign with the two-value list to index 1.
  EXPECT_EQ(lines[1]["errorIndex"], 1);
  EXPECT_EQ(lines[2]["value"], "2");
  CliRun text = run({"--json", "-(1,2)", "1+1"});
  EXPECT_EQ(text.status, 0) << text.err;
  const std::vector<json> textLines = text.objects();
  ASSERT_EQ(textLines.size(), 2u) << text.err;
  EXPECT_EQ(textLines[0]["errorName"], "Syntax error");
  EXPECT_EQ(textLines[1]["value"], "2");

  CliRun people = run({"--keys", "1/0"});
  // Without --json the caret stands under the failing token, here one column in because the "1"
  // before it is one character wide.
  EXPECT_EQ(people.out, "1÷0\n ^\nMath error: Division by zero (token 1)\n");
}

TEST_F(AbacorCliTest, HistoryFormatsAndAngleUnits) {
  auto out =
      jsonRun({"1+1", "2+2", "<Up>", "<Down><Down>", "<F7>1/3", "<F6>2/3", "<F5>1e-5", "<F2>s(p/6)", "p"});
  ASSERT_EQ(out.size(), 9u);
  EXPECT_EQ(out[2]["formula"], "1+1");
  // After two results the position is 2/3, counting the empty entry; Up steps back to 1/3, and two
  // Downs lead to the empty entry at 3/3.
  EXPECT_EQ(out[2]["history"], "1/3");
  EXPECT_EQ(out[3]["formula"], "");
  EXPECT_EQ(out[3]["state"], "INPUT");
  EXPECT_EQ(out[3]["history"], "3/3");
  EXPECT_EQ(out[4]["format"], "SCIENTIFIC");
  // 1/3 with seven significant digits is 3.333333 × 10^-1; the exponent is reported in its own
  // field, with a sign and two digits.
  EXPECT_EQ(out[4]["digits"], "3.333333");
  EXPECT_EQ(out[4]["exponent"], "-01");
  EXPECT_EQ(out[4]["status"].get<std::string>().substr(18), "Sci:7 ");
  EXPECT_EQ(out[5]["format"], "FIXED");
  EXPECT_EQ(out[5]["digits"], "0.667");
  // F5 goes back to the last normal format.
  EXPECT_EQ(out[6]["format"], "NORMAL_1");
  EXPECT_EQ(out[6]["digits"], "1");
  EXPECT_EQ(out[6]["exponent"], "-05");
  EXPECT_EQ(out[7]["angleUnit"], "RADIAN");
  // F2 has switched to radians, so this is sin(π/6); the same formula in degrees would be close to
  // 0.009.
  EXPECT_EQ(out[7]["digits"], "0.5");
  EXPECT_EQ(out[8]["formula"], "π");
  EXPECT_EQ(out[8]["digits"], "3.14159265359");
}

TEST_F(AbacorCliTest, TheColourSchemeKeyPersists) {
  // Two separate processes: the first switches the scheme and saves it, the second presses no
  // scheme key and can know the choice only from the data folder.
  auto first = jsonRun({"<F12>"});
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]["colorScheme"], "solarized-light");
  auto second = jsonRun({"1"});
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0]["colorScheme"], "solarized-light");
  // Memory and history are not stored between runs.
  EXPECT_EQ(second[0]["history"], "1/2");
}

TEST_F(AbacorCliTest, UnknownChordsAndUsageErrors) {
  CliRun r = run({"--keys", "--json", "1+1", "<Foo>2", "<Ctrl+>", "3"});
  // A line with an unknown chord is reported and left out, yet the lines after it still run. Of
  // four lines two give objects, and the "2" behind <Foo> is not calculated.
  EXPECT_EQ(r.status, 2);
  auto out = r.objects();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1]["value"], "3");
  EXPECT_NE(r.err.find("<Foo>"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("<Ctrl+>"), std::string::npos) << r.err;

  EXPECT_EQ(run({"--bogus"}).status, 2);
  EXPECT_EQ(run({"--data-dir"}).status, 2);
}

TEST_F(AbacorCliTest, LinesFromStandardInput) {
  CliRun r = run({"--keys", "--json"}, "6*7\n\n<Ctrl+R>\n");
  EXPECT_EQ(r.status, 0) << r.err;
  auto out = r.objects();
  // In key mode the empty line also gives an object, which repeats the display after 6*7; text
  // mode skips such lines.
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0]["value"], "42");
  // An empty line presses no key, and Enter only while a formula is being edited.
  EXPECT_EQ(out[1]["state"], "RESULT");
  EXPECT_EQ(out[1]["history"], "1/2");
  // Nothing was stored in this run, so recalling the memory gives 0.
  EXPECT_EQ(out[2]["value"], "0");
  EXPECT_EQ(r.out.find("> "), std::string::npos);
}

TEST_F(AbacorCliTest, VerboseWritesTheLogToStandardError) {
  CliRun quiet = run({"--keys", "1"});
  EXPECT_EQ(quiet.err, "");
  CliRun verbose = run({"--keys", "--verbose", "1"});
  EXPECT_EQ(verbose.status, 0);
  EXPECT_NE(verbose.err.find("AppController initialized."), std::string::npos) << verbose.err;
  // The log may add to standard error only; results on standard output must stay the same.
  EXPECT_EQ(verbose.out, quiet.out);
}

TEST_F(AbacorCliTest, LinesAreFormulaTextWithChordsWhereTheyStand) {
  auto out = textRun({"sqrt(2)^2", "sin(30)+cos(60)", "2pi", "5!/3!", "max(3,7)", "2e", "<F7>1/3",
                      "5<Ctrl+S>", "M*2", "<F5>A:=2.5e-3", "A×10\u207F3"});
  ASSERT_EQ(out.size(), 11u);
  const char* digits[] = {"2", "1", "6.28318530718", "20", "7", "5.43656365692"};
  // Covers the lines before <F7>, which still use the normal format. After it the digits are
  // scientific until <F5>, so "M*2" is checked by its value, which does not depend on the format.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(out[i]["digits"], digits[i]) << out[i].dump();
  EXPECT_EQ(out[0]["formula"], "\u221A(2)^2");
  EXPECT_EQ(out[6]["format"], "SCIENTIFIC");
  EXPECT_EQ(out[6]["digits"], "3.333333");
  EXPECT_EQ(out[7]["memory"], "5");
  EXPECT_EQ(out[8]["value"], "10");
  // A holds 2.5e-3 from the line before, and 0.0025 × 10^3 = 2.5.
  EXPECT_EQ(out[10]["value"], "2.5");

  // In key mode the same letters are keys: s is the sine key.
  EXPECT_EQ(jsonRun({"s30"})[0]["digits"], "0.5");
  // As text, s is a name that has to be known, so the line is refused before anything is
  // calculated.
  EXPECT_EQ(run({"--json", "s30"}).out, "{\"inputError\":\"Unknown name \\\"s\\\" at column 1.\"}\n");
}

TEST_F(AbacorCliTest, AnUnreadableLinePrintsTheReadersErrorTypesNothingAndExitsWithOne) {
  CliRun people = run({"sine(30)", "1+1"});
  EXPECT_EQ(people.status, 1);
  EXPECT_EQ(people.out, "sine(30)\n^\nUnknown name \"sine\" at column 1.\n1+1\n= 2\n");

  // Columns count the whole line, chords included; the chord before the error is not pressed.
  CliRun json = run({"--json", "<F7>2+sine", "3"});
  EXPECT_EQ(json.status, 1);
  auto out = json.objects();
  ASSERT_EQ(out.size(), 2u);
  // <F7> takes columns 1 to 4, "2" is column 5 and "+" column 6, so the unknown name starts at
  // column 7.
  EXPECT_EQ(out[0], json::parse(R"({"inputError": "Unknown name \"sine\" at column 7."})"));
  // The format is still normal because a line is read to its end before its first key is pressed.
  // The refused line leaves no history entry either, hence 1/2 after "3".
  EXPECT_EQ(out[1]["format"], "NORMAL_1");
  EXPECT_EQ(out[1]["history"], "1/2");

  CliRun input = run({"--json"}, "sqrt(16)\n2 $\n\n");
  EXPECT_EQ(input.status, 1);
  out = input.objects();
  ASSERT_EQ(out.size(), 2u);  // the blank line is skipped
  EXPECT_EQ(out[0]["value"], "4");
  EXPECT_EQ(out[1]["inputError"], "Unexpected character \"$\" at column 3.");
}

// Typed as text and as keys (Shift+5 is the percentage key), as a pocket calculator reads them.
TEST_F(AbacorCliTest, Percentages) {
  // A percentage that ends a sum or difference refers to the left operand: 50+10% = 50 + 5 = 55
  // and 50-10% = 45. Elsewhere it is a plain hundredth, so in 50+10%*2 the product 0.1 × 2 = 0.2
  // comes first and gives 50.2.
  const std::vector<std::string> lines{"50+10%", "5%", "200*5%", "(50+10)%", "50-10%", "50+10%*2"};
  const char* digits[] = {"55", "0.05", "10", "0.6", "45", "50.2"};
  for (const auto& out : {textRun(lines), jsonRun(lines)}) {
    ASSERT_EQ(out.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(out[i]["state"], "RESULT") << out[i].dump();
      EXPECT_EQ(out[i]["digits"], digits[i]) << out[i].dump();
    }
  }
  // Between two operands the text's "%" stays the modulo.
  EXPECT_EQ(textRun({"7%3"})[0]["digits"], "1");
}

TEST_F(AbacorCliTest, ComplexResultsAreShownAndKeptInAns) {
  CliRun people = run({"i", "2i+3", "i*i", "(1+i)^2"});
  EXPECT_EQ(people.status, 0) << people.err;
  // The real part is shown first whatever the typed order, a zero part is dropped, and i×i comes
  // out as the plain real -1.
  EXPECT_EQ(people.out, "i\n= i\n2i+3\n= 3+2i\ni\u00D7i\n= -1\n(1+i)^2\n= 2i\n");
  auto out = textRun({"2i+3", "Ans*2", "<F7>i/4"});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0]["value"], "3+2i");
  EXPECT_EQ(out[0]["answer"], "3+2i");
  EXPECT_EQ(out[1]["digits"], "6+4i");
  EXPECT_EQ(out[2]["digits"], "2.500000e-01i");
  // For a complex result the exponent is written within the digits, so the separate field stays
  // null.
  EXPECT_EQ(out[2]["exponent"], nullptr);
}

TEST_F(AbacorCliTest, NamesPeopleTypeAndTheExponentKeysText) {
  // The order matters for "ans", which repeats the 2 of ABS(-2) before it. Function names are
  // accepted in either case, and an e directly before digits enters a power of ten: e5 is 100000
  // and 2+e-3 is 2.001.
  auto out =
      textRun({"exp(1)", "cbrt(27)", "nCr(5,2)", "nPr(5,2)", "SIN(30)", "ABS(-2)", "ans", "e5", "2+e-3"});
  const char* digits[] = {"2.71828182846", "3", "10", "20", "0.5", "2", "2", "100000", "2.001"};
  ASSERT_EQ(out.size(), std::size(digits));
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i]["digits"], digits[i]) << out[i].dump();
  EXPECT_EQ(jsonRun({"e5"})[0]["digits"], "100000");
  CliRun log = run({"log(100)"});
  // The name log is refused with a hint at the alternatives, not given a base silently.
  EXPECT_EQ(log.status, 1);
  EXPECT_NE(
      log.out.find("Unknown name \"log\" at column 1: use lg (base 10), ln (base e) or logN(base, x).\n"),
      std::string::npos)
      << log.out;
}

// A fresh draw in [0, 1) with at most three decimals at every reading, two in one formula.
TEST_F(AbacorCliTest, Rand3DrawsAtEveryReading) {
  const std::vector<std::string> lines(20, "rand3");
  std::set<std::string> seen;
  for (const auto& o : textRun(lines)) {
    const std::string digits = o["digits"];
    // The pattern admits 0 and up to three decimals after "0.", but not 1, the excluded upper end.
    EXPECT_TRUE(std::regex_match(digits, std::regex("0(\\.[0-9]{1,3})?"))) << digits;
    seen.insert(digits);
  }
  // Two draws may well coincide, so the test asks just for more than one distinct value among
  // twenty.
  EXPECT_GT(seen.size(), 1u);
  auto twice = textRun({"rand3-rand3", "A=rand3", "A-A"});
  // The difference of two fresh draws is not checked, as it can be anything, even 0; A-A has to be
  // 0 because reading A does not draw again.
  EXPECT_EQ(twice[2]["digits"], "0");  // a stored draw is a number
}

TEST_F(AbacorCliTest, TextModeSkipsBlankLinesAndAnUnusableDataFolderIsAUsageError) {
  CliRun r = run({}, "2+2\n\n  \n3\n");
  EXPECT_EQ(r.out, "2+2\n= 4\n3\n= 3\n");
  // Folders cannot be created under /proc, not even by root, so this fails whoever runs the test.
  CliRun proc = runCli(dir, "/proc/abacor-test/x", {"1"}, "");
  EXPECT_EQ(proc.status, 2);
  EXPECT_EQ(proc.out, "");
  EXPECT_NE(proc.err.find("/proc/abacor-test/x"), std::string::npos) << proc.err;
  // A regular file in place of the data folder has to be refused in the same way.
  const std::string file = dir.file("plain");
  std::ofstream(file) << "x";
  EXPECT_EQ(runCli(dir, file, {"1"}, "").status, 2);
}

TEST_F(AbacorCliTest, HelpAndVersionGoToStandardOutput) {
  CliRun help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  for (const char* part : {"Usage: abacor-cli", "--keys", "--json", "--data-dir", "<Ctrl+S>",
                           "Examples:", "exp (eⁿ), cbrt (³√)"})
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  CliRun version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  // rfind with position 0 tests for a prefix, which leaves the version number itself open.
  EXPECT_EQ(version.out.rfind("abacor-cli ", 0), 0u) << version.out;
}

}  // namespace
}  // namespace abacor
