/*
 * Checks the values, error lines and exit statuses of corvale-cli's eval command, and the text of
 * its help command. A text is passed as an argument or, when it is very long or holds odd bytes,
 * through standard input with "-" in its place. Results are compared down to the bits of the
 * 80-bit number. An expression that fails in evaluation still leaves status 0, a text that cannot
 * be parsed gives 2, and a usage error gives 64.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "run_cli.h"

namespace {

// Ends with the opening quote, so a test appends the rest it expects and the closing part.
const std::string unparsed = "Не удаётся распознать \"";

TEST(cli_eval, PrintsTextValueAndBits) {
  const cli_result r = run_cli({"eval", "pi 2^3^2"});
  EXPECT_EQ(r.status, 0);
  // The power groups from the right: 2^(3^2) = 512, not 8^2 = 64. The bits are sign and exponent,
  // then the 64-bit mantissa; 512 = 2^9 has the exponent 3FFF + 9 = 4008.
  EXPECT_EQ(r.out,
            "pi\t3.14159265358979323851\t4000:C90FDAA22168C235\n"
            "2^3^2\t512\t4008:8000000000000000\n");
  EXPECT_EQ(r.err, "");
}

TEST(cli_eval, ReadsXWithTheLiteralReader) {
  struct row {
    const char* x;
    const char* line;
  };
  // 0.1 shows the nearest extended value, not a double widened later. A power that is too large
  // gives inf, and with a zero in front of it a NaN rather than 0.
  for (const row& c : {row{"0.1", "x\t0.100000000000000000001\t3FFB:CCCCCCCCCCCCCCCD\n"},
                       row{"-2.5", "x\t-2.5\tC000:A000000000000000\n"},
                       row{"1e5000", "x\tinf\t7FFF:8000000000000000\n"},
                       row{"0e5000", "x\t-nan\tFFFF:C000000000000000\n"}}) {
    const cli_result r = run_cli({"eval", "--x", c.x, "x"});
    EXPECT_EQ(r.status, 0) << c.x;
    EXPECT_EQ(r.out, c.line) << c.x;
  }
}

TEST(cli_eval, FailedEvaluationsNameTheirException) {
  const cli_result r = run_cli({"eval", "--x", "-3", "x^2 ln(0) ,, sin(1,2) 1/0"});
  EXPECT_EQ(r.status, 0);
  // Each failed expression has its own line and the following ones are still evaluated. Division
  // by zero is no failure here but gives inf.
  EXPECT_EQ(r.out,
            "x^2\tERROR\tARGUMENT_ERROR\n"
            "ln(0) ,\tERROR\tCONSTRAINT_ERROR\n"
            ",\tERROR\tFUNC_LIB.F80_PARSER.INVALID_EXPRESSION\n"
            "sin(1,2)\tERROR\tFUNC_LIB.F80_PARSER.INVALID_EXPRESSION\n"
            "1/0\tinf\t7FFF:8000000000000000\n");
}

TEST(cli_eval, ParseErrorsKeepTheExpressionsBefore) {
  struct row {
    const char* text;
    const char* out;
    std::string err;
  };
  // In "1 (2" the text ends before the bracket closes, so the quoted rest is empty. The last
  // exponent is one more than a signed 32-bit number holds and is a parse error, not inf.
  for (const row& c : {row{"x$", "x\t0\t0000:0000000000000000\n", unparsed + "$\"!\n"},
                       row{"Help", "", unparsed + "Help\"!\n"},
                       row{"1 (2", "1\t1\t3FFF:8000000000000000\n", unparsed + "\"!\n"},
                       row{"x ", "x\t0\t0000:0000000000000000\n", unparsed + " \"!\n"},
                       row{"1e2147483648", "", unparsed + "1e2147483648\"!\n"}}) {
    const cli_result r = run_cli({"eval", c.text});
    EXPECT_EQ(r.status, 2) << c.text;
    EXPECT_EQ(r.out, c.out) << c.text;
    EXPECT_EQ(r.err, c.err) << c.text;
  }
}

TEST(cli_eval, UsageErrors) {
  for (const auto& args :
       std::vector<std::vector<std::string>>{{},
                                             {"plot"},
                                             {"eval"},
                                             {"eval", "x", "y"},
                                             {"eval", "--x"},
                                             {"eval", "--x", "1x", "x"},
                                             {"eval", "--x", "", "x"},
                                             {"eval", "--x", "1e9999999999", "x"},
                                             {"help", "x"}}) {
    const cli_result r = run_cli(args);
    // The first row has no arguments, so args[0] may not be read for it.
    EXPECT_EQ(r.status, 64) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("corvale-cli: "), std::string::npos);
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line";
  }
}

std::string repeated(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) {
    r += s;
  }
  return r;
}

// Any text from standard input gives output or a clear parse error, never a crash or a leak.
TEST(cli_eval, HostileTextsFromStandardInput) {
  // The fixed seed gives the same noise in each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string noise(1 << 20, '\0');
  for (char& c : noise) {
    c = static_cast<char>(random());
  }
  const std::vector<std::string> texts = {
      std::string("x\0x", 3),
      "\xff\xfe sin(x)",
      "\x01\x02\x7f",
      repeated("(", 200000) + "1" + repeated(")", 200000),
      repeated("-", 200000) + "1",
      "1" + repeated("+1", 300000),
      repeated("sin(x) ", 100000),
      "integral(integral(integral(intvar,0,1,10),0,1,10),0,1,10)",
      noise,
  };
  for (const std::string& text : texts) {
    const cli_result r = run_cli({"eval", "-"}, text);
    // Either status is accepted, as the aim is that the program ends in an orderly way; a crash
    // would show as some other status.
    EXPECT_TRUE(r.status == 0 || r.status == 2)
        << "status " << r.status << " for " << text.substr(0, 20);
    if (r.status == 2) {
      EXPECT_EQ(r.err.rfind(unparsed, 0), 0u);
    }
  }
}

// Long chains of one operator, whose exact values tell a term lost, taken
// twice or combined in another order.
TEST(cli_eval, LongChainsFromStandardInputGiveTheirExactValues) {
  const int terms = 300000;
  std::string sum = "1";
  std::string difference = "0";
  std::string product = "1";
  std::string quotient = "1";
  for (int k = 1; k < terms; ++k) {
    // The sum runs from 1 to 300000 and is 300000 * 300001 / 2 = 45000150000. The difference takes
    // away 1 to 299999, which gives -44999850000.
    sum += "+" + std::to_string(k + 1);
    difference += "-" + std::to_string(k);
    product += "*-1";
    // Of the 299999 divisions 150000 halve and 149999 double, so 0.5 remains and the value stays
    // in range all the way. The 299999 factors of -1 likewise leave -1.
    quotient += k % 2 == 1 ? "/2" : "/.5";
  }
  struct row {
    std::string text;
    const char* value;
  };
  for (const row& c : {row{sum, "\t45000150000\t4022:A7A37CBF00000000\n"},
                       row{difference, "\t-44999850000\tC022:A7A3338100000000\n"},
                       row{product, "\t-1\tBFFF:8000000000000000\n"},
                       row{quotient, "\t0.5\t3FFE:8000000000000000\n"}}) {
    const cli_result r = run_cli({"eval", "-"}, c.text);
    EXPECT_EQ(r.status, 0) << c.text.substr(0, 12);
    EXPECT_TRUE(r.out.starts_with(c.text)) << c.text.substr(0, 12);
    // The limit on the start keeps substr from throwing when the output is shorter than the text.
    EXPECT_EQ(r.out.substr(std::min(r.out.size(), c.text.size())), c.value);
    EXPECT_EQ(r.err, "");
  }
}

TEST(cli_eval, DeepNestingFailsWithTheParseMessage) {
  const cli_result r = run_cli({"eval", "-"}, repeated("(", 2001) + "1" + repeated(")", 2001));
  // Status 2 is required here, where the hostile texts above may also give 0.
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind(unparsed, 0), 0u);
}

TEST(cli_help, PrintsTheHelpTextExactly) {
  const cli_result r = run_cli({"help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("(\tОткрывающая скобочка\r\n)\tЗакрывающая скобочка\r\n*\t", 0), 0u);
  const std::string tail =
      "x\tПеременная\r\n\r\n"
      "ЛКМ+движение мышкой по графику - перетащить график\r\n"
      "ПКМ+движение мышкой по графику - перетащить поле вывода графика\r\n"
      "Поворот колеса над графиком - масштабировать график\r\n";
  // Keeps the subtraction below from wrapping round when the output is too short.
  ASSERT_GE(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
  int lines = 0;
  // Steps over both characters of the line break found, so the next search starts behind it.
  for (std::size_t at = 0; (at = r.out.find("\r\n", at)) != std::string::npos; at += 2) {
    ++lines;
  }
  EXPECT_EQ(lines, 31 + 1 + 3);  // every entry but the blank, an empty line, the mouse
  EXPECT_EQ(r.out.find(" \tПустой символ"), std::string::npos);
}

}  // namespace
