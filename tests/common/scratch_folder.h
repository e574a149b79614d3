#pragma once
// A fixture with an empty folder of its own for each test, so that whatever
// the code under test leaves in it (a temporary, a half-written file) shows.
// The folder is named after the test and the process, so that two runs of a
// suite at once (two checkouts, a repeated test) do not share it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class scratch_folder_test : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string path(const std::string& name) const { return (folder / name).string(); }

  // The names in a folder, sorted.
  static std::vector<std::string> entries(const std::filesystem::path& in) {
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(in)) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> entries() const { return entries(folder); }

  static void write_file(const std::string& file, const std::string& contents) {
    std::ofstream(file, std::ios::binary) << contents;
  }

  static std::string contents_of(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }

  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) /
      ("corvale_" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
       "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
       std::to_string(getpid()));
};
