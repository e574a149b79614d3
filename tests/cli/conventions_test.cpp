/*
 * Runs corvale-cli as a user would and checks its exit status, standard output and standard error
 * against fixed expectations. Most tests loop over a table of argument lists, so a new case is
 * usually one more row. The statuses expected are 0 for success, 2 for a text that cannot be
 * evaluated and 64 for a wrong command line. The last test instead compares two runs with each
 * other, through the PNG reader.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "png_reader.h"
#include "run_cli.h"

namespace {

using arguments = std::vector<std::string>;

TEST(cli_conventions, HelpAndVersionGoToStandardOutput) {
  const cli_result help = run_cli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  // rfind from position 0 can match only at the very start, so this tests a prefix: the usage line
  // must come first.
  EXPECT_EQ(help.out.rfind("usage: corvale-cli eval [--x VALUE] TEXT\n", 0), 0u) << help.out;
  // The spaces in the last entry make it match only a separate "--", not the start of an option
  // such as --out.
  for (const char* word : {"table", "render", "--out -", "--size WxH", " -- "}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
  const cli_result h = run_cli({"-h"});
  EXPECT_EQ(h.status, 0);
  EXPECT_EQ(h.out, help.out);

  const cli_result version = run_cli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("corvale-cli ") + CORVALE_VERSION + "\n");
  EXPECT_EQ(version.err, "");
}

// Options come in any order, around the text; "--" makes the next argument
// the text even when it looks like an option.
TEST(cli_conventions, OptionsInAnyOrderAndTheEndOfOptions) {
  struct row {
    arguments args;
    int status;
    const char* out;
  };
  // Without --x the variable is 0, which is why -x gives -0 here. The third field of eval shows
  // the bits of the value: 2 and -2 differ only in the sign, 4000 against C000. In the first table
  // row, a width of 200 at scale 200 spans one unit around 0, and the output has lines for -0.5
  // and 0 but none for 0.5.
  for (const row& c : {
           row{{"eval", "--", "--x"}, 0, "--x\t0\t0000:0000000000000000\n"},
           row{{"eval", "--x", "2", "--", "-x"}, 0, "-x\t-2\tC000:8000000000000000\n"},
           row{{"eval", "x", "--x", "2"}, 0, "x\t2\t4000:8000000000000000\n"},
           row{{"eval", "-x"}, 0, "-x\t-0\t8000:0000000000000000\n"},
           row{{"eval", "--", "--"}, 2, ""},  // the text "--", which lacks its operand
           row{{"table", "x", "--scale", "200", "--size", "200x10"},
               0,
               "x\r\n  -0.5\t-0.5\r\n  0\t0\r\n\r\n"},
           row{{"table", "--center", "1,0", "--", "--x"},
               0,
               "--x\r\n  0\t0\r\n  1\t1\r\n  2\t2\r\n\r\n"},
       }) {
    const cli_result r = run_cli(c.args);
    EXPECT_EQ(r.status, c.status) << c.args.back() << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args.back();
  }
}

// Covers options given twice (even with the same value), options the command does not have, a
// missing value, an extra argument and a missing text. For instance, --out is known to render but
// unknown to table.
TEST(cli_conventions, UsageErrorsNameTheOption) {
  struct row {
    arguments args;
    const char* message;
  };
  for (const row& c : {
           row{{"eval", "--x", "1", "--x", "2", "x"}, "--x given twice"},
           row{{"eval", "x", "--x", "1", "--x", "1"}, "--x given twice"},
           row{{"table", "--size", "10x10", "x", "--size", "10x10"}, "--size given twice"},
           row{{"table", "--scale", "1", "--scale", "2", "x"}, "--scale given twice"},
           row{{"render", "--center", "0,0", "--center", "1,1", "--out", "a.png", "x"},
               "--center given twice"},
           row{{"render", "--out", "a.png", "--out", "b.png", "x"}, "--out given twice"},
           row{{"eval", "--y", "1", "x"}, "unknown option --y"},
           row{{"table", "--out", "a.png", "x"}, "unknown option --out"},
           row{{"eval", "x", "--x"}, "--x needs a value"},
           row{{"eval", "--", "x", "y"}, "unexpected argument y"},
           row{{"eval", "--"}, "usage: corvale-cli eval"},
       }) {
    const cli_result r = run_cli(c.args);
    EXPECT_EQ(r.status, 64) << c.message;
    EXPECT_EQ(r.out, "");
    // Only the start of the message is fixed, so what follows it may change without breaking a
    // row.
    EXPECT_EQ(r.err.rfind(std::string("corvale-cli: ") + c.message, 0), 0u) << r.err;
    // The first line break must also be the last character. An empty err would pass this check
    // too, as npos equals size() - 1 when the size is 0, so the prefix check above is the one that
    // catches it.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
  }
}

// A view the pass cannot draw is the option's fault, said before anything is drawn: a scale
// must be positive and finite, a centre finite, a side within what the command draws. The
// literal reader gives infinity past the range of numbers and NaN for 0e5000.
TEST(cli_conventions, ViewsOutsideTheirRangeAreUsageErrors) {
  // Each view is exactly one option and its value, since the checks below read view[0] and
  // view[1].
  struct row {
    arguments view;
    const char* table;   // the message of table, or "" when it accepts the view
    const char* render;  // the message of render
  };
  const char* const scale = "--scale: must be a positive finite number: ";
  const char* const center = "--center: each coordinate must be a finite number: ";
  // The word nan is refused as not being a number at all, while 0e5000 is read and then fails the
  // range check. A side of 0 is where the commands differ: table accepts 0x10, render needs at
  // least 1.
  for (const row& c : {
           row{{"--scale", "0"}, scale, scale},
           row{{"--scale", "-0"}, scale, scale},
           row{{"--scale", "-1"}, scale, scale},
           row{{"--scale", "1e-5000"}, scale, scale},
           row{{"--scale", "1e5000"}, scale, scale},
           row{{"--scale", "-1e5000"}, scale, scale},
           row{{"--scale", "0e5000"}, scale, scale},
           row{{"--scale", "nan"}, "--scale: not a number: ", "--scale: not a number: "},
           row{{"--center", "1e5000,0"}, center, center},
           row{{"--center", "0,-1e5000"}, center, center},
           row{{"--center", "0e5000,0"}, center, center},
           row{{"--size", "0x10"}, "", "--size: each side must be a whole number from 1 to 8192: "},
           row{{"--size", "8193x10"},
               "--size: each side must be a whole number from 0 to 8192: ",
               "--size: each side must be a whole number from 1 to 8192: "},
       }) {
    for (const bool render : {false, true}) {
      // render must have an --out, and sending it to standard output means that a picture drawn by
      // mistake would show up in r.out.
      arguments args = render ? arguments{"render", "--out", "-"} : arguments{"table"};
      args.insert(args.end(), c.view.begin(), c.view.end());
      args.push_back("x");
      const std::string message = render ? c.render : c.table;
      const cli_result r = run_cli(args);
      SCOPED_TRACE(args[0] + " " + c.view[0] + " " + c.view[1]);
      if (message.empty()) {
        EXPECT_EQ(r.status, 0) << r.err;
      } else {
        EXPECT_EQ(r.status, 64);
        EXPECT_TRUE(r.out.empty()) << "nothing drawn";
        // The whole of standard error is compared here, with the value repeated as it was typed:
        // --scale -0 must end in "number: -0" and a line break.
        EXPECT_EQ(r.err, "corvale-cli: " + message + c.view[1] + "\n");
      }
    }
  }
}

TEST(cli_conventions, RenderToStandardOutputWritesTheSamePicture) {
  const std::string path = ::testing::TempDir() + "corvale_conventions_test.png";
  // Both runs share these arguments, so they differ only in where the picture goes.
  const arguments view = {"--size", "120x90", "--scale", "30", "sin(x) 1/x"};
  arguments to_file = {"render", "--out", path};
  arguments to_output = {"render", "--out", "-"};
  to_file.insert(to_file.end(), view.begin(), view.end());
  to_output.insert(to_output.end(), view.begin(), view.end());

  const cli_result file = run_cli(to_file);
  const cli_result output = run_cli(to_output);
  // These stop the test at once, because reading a picture makes no sense after a failed run.
  ASSERT_EQ(file.status, 0) << file.err;
  ASSERT_EQ(output.status, 0) << output.err;
  EXPECT_EQ(file.out, "");
  const rgb_picture expected = read_png(path);
  // The file is removed before the next assertion, which would otherwise leave it behind on
  // failure.
  std::remove(path.c_str());
  // Fixing the width first keeps two empty pictures from passing as equal. The comparison after it
  // is of decoded pictures, not of the bytes of the files.
  ASSERT_EQ(expected.width, 120);
  EXPECT_EQ(read_png_bytes(output.out), expected);
}

}  // namespace
