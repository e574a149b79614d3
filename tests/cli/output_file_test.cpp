#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "run_cli.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* old_contents = "OLD\n";

using cli_output_file = scratch_folder_test;

struct failing_render {
  const char* name;
  std::string file;  // in the test's folder
  cli_environment environment;
  std::string message;  // how the message starts after "corvale-cli: "
};

// A render that fails after its output is named leaves the old file whole, or
// no file where there was none, and no temporary beside it.
TEST_F(cli_output_file, FailedRenderLeavesTheOldFileOrNone) {
  const fs::path alone = folder / "alone";  // a copy of the program without the SVG writer
  fs::create_directories(alone);
  fs::copy_file(CORVALE_CLI, alone / "corvale-cli");
  const cli_environment past_a_kib{.file_size_kib = 1, .killed_past_file_size = false};
  const failing_render cases[] = {
      {"svg writer missing",
       "old.svg",
       {.program = (alone / "corvale-cli").string()},
       "cannot load the SVG writer: "},
      {"svg writer without memory",
       "old.svg",
       {.address_space_kib = 10000},
       "cannot load the SVG writer: "},
      {"png past the file size", "old.png", past_a_kib, "cannot write " + path("old.png")},
      {"svg past the file size", "old.svg", past_a_kib, "cannot write " + path("old.svg")},
  };
  for (const failing_render& c : cases) {
    for (const bool old_file : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (old_file ? ", over an old file" : ", a new file"));
      const std::string out = path(c.file);
      if (old_file) {
        write_file(out, old_contents);
      }
      const cli_result r =
          run_cli({"render", "--size", "600x600", "--out", out, "sin(x)"}, c.environment);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err.rfind("corvale-cli: " + c.message, 0), 0u) << r.err;
      if (old_file) {
        EXPECT_TRUE(contents_of(out) == old_contents) << "the old file changed";
        EXPECT_EQ(entries(), (std::vector<std::string>{"alone", c.file}));
      } else {
        EXPECT_EQ(entries(), std::vector<std::string>{"alone"});
      }
      fs::remove(out);
    }
  }
}

// Killed inside a write, the program cannot tidy up: its temporary may stay,
// hidden beside the target, but the target is the old file. The kernel sends
// SIGXFSZ from within the write that passes the file size limit, so the kill
// lands in the middle of the output on every run.
TEST_F(cli_output_file, KilledInsideAWriteLeavesTheOldFile) {
  for (const char* file : {"old.png", "old.svg"}) {
    SCOPED_TRACE(file);
    const std::string out = path(file);
    write_file(out, old_contents);
    const cli_result r = run_cli({"render", "--size", "600x600", "--out", out, "sin(x)"},
                                 cli_environment{.file_size_kib = 1});
    EXPECT_EQ(r.status, 128 + SIGXFSZ) << r.err;
    EXPECT_TRUE(contents_of(out) == old_contents) << "the old file changed";
    for (const std::string& name : entries()) {
      EXPECT_TRUE(name == file || name.starts_with("." + std::string(file) + ".")) << name;
    }
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
}

// However the writers interleave, the file is one of theirs, whole: its bytes
// are those that one of them writes alone.
TEST_F(cli_output_file, ParallelRendersToOneFileLeaveOneWholePicture) {
  constexpr int writers = 16;
  const std::string text = "sin(x) 1/x tg(x) sin(1/x)";
  for (const char* file : {"p.png", "p.svg"}) {
    SCOPED_TRACE(file);
    const std::string format = fs::path(file).extension().string().substr(1);
    std::vector<std::string> sizes;
    std::vector<std::string> alone;
    for (int i = 0; i < writers; ++i) {
      sizes.push_back(std::to_string(400 + 20 * i) + "x300");
      const cli_result r =
          run_cli({"render", "--size", sizes.back(), "--out", "-", "--format", format, text});
      ASSERT_EQ(r.status, 0) << r.err;
      alone.push_back(r.out);
    }
    for (int round = 0; round < 5; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      std::vector<cli_result> results(writers);
      {
        std::vector<std::jthread> threads;
        for (int i = 0; i < writers; ++i) {
          threads.emplace_back([&, i] {
            results[i] = run_cli({"render", "--size", sizes[i], "--out", path(file), text});
          });
        }
      }
      for (const cli_result& r : results) {
        EXPECT_EQ(r.status, 0) << r.err;
      }
      const std::string written = contents_of(path(file));
      EXPECT_NE(std::find(alone.begin(), alone.end(), written), alone.end())
          << written.size() << " bytes that no writer wrote alone";
      EXPECT_EQ(entries(), std::vector<std::string>{file});
    }
    fs::remove(path(file));
  }
}

}  // namespace
