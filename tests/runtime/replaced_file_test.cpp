#include "runtime/replaced_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using runtime::replaced_file;
using runtime::replaced_file_error;

using replaced_file_test = scratch_folder_test;

TEST_F(replaced_file_test, TheOldFileStaysWholeUntilTheNewOneIsCommitted) {
  write_file(path("p.png"), "OLD");
  replaced_file file(path("p.png"));
  std::fputs("NEW", file.stream());
  ASSERT_EQ(std::fflush(file.stream()), 0);
  EXPECT_EQ(contents_of(path("p.png")), "OLD");
  EXPECT_EQ(entries().size(), 2u) << "the temporary beside it";
  file.commit();
  EXPECT_EQ(contents_of(path("p.png")), "NEW");
  EXPECT_EQ(entries(), std::vector<std::string>{"p.png"});
}

// The temporary's name adds to the target's; a name of the longest length still has one.
TEST_F(replaced_file_test, TheLongestNameCanBeReplaced) {
  const std::string name = std::string(251, 'n') + ".png";
  write_file(path(name), "OLD");
  replaced_file file(path(name));
  std::fputs("NEW", file.stream());
  file.commit();
  EXPECT_EQ(contents_of(path(name)), "NEW");
  EXPECT_EQ(entries(), std::vector<std::string>{name});
}

TEST_F(replaced_file_test, WithoutACommitNothingChanges) {
  write_file(path("old.png"), "OLD");
  for (const char* name : {"old.png", "new.png"}) {
    replaced_file file(path(name));
    std::fputs("NEW", file.stream());
  }
  EXPECT_EQ(contents_of(path("old.png")), "OLD");
  EXPECT_EQ(entries(), std::vector<std::string>{"old.png"});
}

// The temporary becomes the file: it must have the mode a file created there would.
TEST_F(replaced_file_test, ANewFileHasTheModeTheUmaskGives) {
  const mode_t saved = umask(027);
  {
    replaced_file file(path("p.png"));
    file.commit();
  }
  umask(saved);
  struct stat status;
  ASSERT_EQ(stat(path("p.png").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// The file a link points to is replaced, beside itself; the link stays.
TEST_F(replaced_file_test, ALinkKeepsPointingAtTheReplacedFile) {
  fs::create_directories(folder / "pictures");
  write_file(path("pictures/p.png"), "OLD");
  fs::create_symlink("pictures/p.png", folder / "link.png");
  replaced_file file(path("link.png"));
  std::fputs("NEW", file.stream());
  file.commit();
  EXPECT_TRUE(fs::is_symlink(folder / "link.png"));
  EXPECT_EQ(contents_of(path("link.png")), "NEW");
  EXPECT_EQ(entries(folder / "pictures"), std::vector<std::string>{"p.png"});
}

// A pipe has no contents to keep; replacing it would take it from its reader.
TEST_F(replaced_file_test, APipeIsWrittenDirectly) {
  ASSERT_EQ(mkfifo(path("pipe.png").c_str(), 0600), 0);
  const int reader = open(path("pipe.png").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  {
    replaced_file file(path("pipe.png"));
    std::fputs("NEW", file.stream());
    file.commit();
  }
  char received[8] = {};
  EXPECT_EQ(read(reader, received, sizeof received), 3);
  close(reader);
  EXPECT_EQ(std::string(received), "NEW");
  EXPECT_TRUE(fs::is_fifo(folder / "pipe.png"));
  EXPECT_EQ(entries(), std::vector<std::string>{"pipe.png"});
}

TEST_F(replaced_file_test, NoPlaceToWriteCannotBeOpened) {
  fs::create_directories(folder / "taken.png");
  for (const std::string& target : {path("missing/p.png"), path("taken.png")}) {
    try {
      replaced_file file(target);
      ADD_FAILURE() << target << " opened";
    } catch (const replaced_file_error& e) {
      EXPECT_EQ(std::string(e.what()), "cannot open " + target + " for writing");
    }
  }
  EXPECT_EQ(entries(), std::vector<std::string>{"taken.png"});
}

// Writes past the file size limit fail (with the signal ignored) when the
// commit flushes them: the old file stays and the temporary goes.
TEST_F(replaced_file_test, AFailedWriteLeavesTheOldFile) {
  write_file(path("p.png"), "OLD");
  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string message;
  try {
    replaced_file file(path("p.png"));
    std::fputs("more than sixteen bytes, which stay buffered until the commit", file.stream());
    file.commit();
  } catch (const replaced_file_error& e) {
    message = e.what();
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(message, "cannot write " + path("p.png"));
  EXPECT_EQ(contents_of(path("p.png")), "OLD");
  EXPECT_EQ(entries(), std::vector<std::string>{"p.png"});
}

}  // namespace
