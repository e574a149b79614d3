#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "png_reader.h"
#include "run_cli.h"

namespace {

using arguments = std::vector<std::string>;

TEST(cli_faults, OutputThatCannotBeWrittenFails) {
  for (const arguments& args :
       {arguments{"eval", "1 2 3"}, arguments{"table", "x"}, arguments{"help"}, arguments{"--help"},
        arguments{"render", "--out", "-", "x"}}) {
    const cli_result r = run_cli(args, cli_environment{.output_file = "/dev/full"});
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_EQ(r.err, "corvale-cli: cannot write standard output\n") << args[0];
  }
}

TEST(cli_faults, UnreadableStandardInputFails) {
  for (const arguments& args :
       {arguments{"eval", "-"}, arguments{"table", "-"}, arguments{"render", "--out", "-", "-"}}) {
    const cli_result r = run_cli(args, cli_environment{.input_file = ::testing::TempDir()});
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_EQ(r.out, "") << args[0];
    EXPECT_EQ(r.err.rfind("corvale-cli: cannot read standard input: ", 0), 0u) << r.err;
  }
}

// One LF or CR LF at the end goes, as a shell drops it from a command's
// output; every other byte stays and is parsed.
TEST(cli_faults, StandardInputLosesOneFinalLineEnd) {
  struct row {
    std::string input;
    int status;
    std::string out;
  };
  const std::string x_line = "x\t0\t0000:0000000000000000\n";
  for (const row& c : {
           row{"x\n", 0, x_line},
           row{"x\r\n", 0, x_line},
           row{"\n", 0, ""},
           row{"x\n\n", 2, x_line},
           row{"x\n\r\n", 2, x_line},
           row{"x\r", 2, x_line},
           row{"x\n ", 2, x_line},
       }) {
    const cli_result r = run_cli({"eval", "-"}, c.input);
    EXPECT_EQ(r.status, c.status) << testing::PrintToString(c.input);
    EXPECT_EQ(r.out, c.out) << testing::PrintToString(c.input);
  }
  const cli_result table = run_cli({"table", "-"}, "x\r\n");
  EXPECT_EQ(table.out, "x\r\n  -1\t-1\r\n  0\t0\r\n  1\t1\r\n\r\n");
}

// The picture alone needs 256 MiB.
TEST(cli_faults, PictureWithoutMemoryFailsAndLeavesNoFile) {
  const std::string path = ::testing::TempDir() + "corvale_no_memory_test.png";
  std::filesystem::remove(path);
  const cli_result r = run_cli({"render", "--size", "8192x8192", "--out", path, "x"},
                               cli_environment{.address_space_kib = 200000});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "corvale-cli: out of memory for a 8192x8192 picture\n");
  EXPECT_FALSE(std::filesystem::exists(path));
}

// 700,000 expressions need more memory than the limit gives: the parse runs
// out, which is no parse error of the text. The font configuration, which
// table and render read, has had its memory by then: read beside the parse,
// it crashed when the parse took the last of it.
TEST(cli_faults, MemoryRunningOutWhileParsingIsReported) {
  std::string text;
  for (int i = 0; i < 700000; ++i) {
    text += "x ";
  }
  const std::string path = ::testing::TempDir() + "corvale_parse_memory_test.png";
  std::filesystem::remove(path);
  for (const arguments& args :
       {arguments{"eval", "-"}, arguments{"table", "-"}, arguments{"render", "--out", path, "-"}}) {
    const cli_result r = run_cli(args, cli_environment{.input = text, .address_space_kib = 40000});
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_EQ(r.out, "") << args[0];
    EXPECT_EQ(r.err, "corvale-cli: out of memory\n") << args[0];
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

// A chain of a million terms would take about 700 MB; under a budget of 32 MB
// the parse is refused as when memory runs out. Whatever it had taken is back
// in the pool by then: a block left or a misuse would add the pool's report
// and status 3. Within the budget the same commands answer.
TEST(cli_faults, TextPastTheMemoryBudgetFailsAsOutOfMemory) {
  std::string chain = "x";
  for (int i = 1; i < 1000000; ++i) {
    chain += "+x";
  }
  const std::string path = ::testing::TempDir() + "corvale_budget_test.png";
  std::filesystem::remove(path);
  const std::vector<std::string> budget = {"CORVALE_MEMORY_BUDGET=32M"};
  for (const arguments& args :
       {arguments{"eval", "-"}, arguments{"table", "-"}, arguments{"render", "--out", path, "-"}}) {
    const cli_result r = run_cli(args, cli_environment{.input = chain, .variables = budget});
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_TRUE(r.out.empty()) << args[0] << " wrote " << r.out.size() << " bytes";
    EXPECT_EQ(r.err, "corvale-cli: out of memory\n") << args[0];
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  const cli_result small =
      run_cli({"eval", "-"}, cli_environment{.input = "x+x", .variables = budget});
  EXPECT_EQ(small.status, 0) << small.err;
  EXPECT_EQ(small.out.substr(0, 4), "x+x\t");
}

// Under a limit on the address space the fonts load on the main thread, and
// a stack limit of 1 GB, which each thread would reserve, leaves no room for
// one anyway: the picture is the same.
TEST(cli_faults, NoThreadToBeHadLeavesThePictureAsItIs) {
  const arguments args = {"render", "--size", "160x120", "--scale", "40", "--out", "-", "sin(x)"};
  const cli_result threaded = run_cli(args);
  const cli_result alone =
      run_cli(args, cli_environment{.address_space_kib = 300000, .stack_kib = 1000000});
  ASSERT_EQ(threaded.status, 0) << threaded.err;
  EXPECT_EQ(alone.status, 0) << alone.err;
  EXPECT_EQ(alone.err, "");
  const rgb_picture expected = read_png_bytes(threaded.out);
  ASSERT_EQ(expected.width, 160);
  EXPECT_EQ(read_png_bytes(alone.out), expected);
}

}  // namespace
