/*
 * Checks the text a checked_pool prints: the report of its blocks and misuses, and the message for
 * a misuse as it happens. Each test has a pool of its own, so counts start from zero and can be
 * compared exactly. Reports go through a temporary file and come back as a string, while misuse
 * messages are captured from stdout and stderr. Tracebacks are checked by their number of indented
 * lines, not by the addresses in them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "debug_options/checked_pool.h"

namespace debug_options {
namespace {

// Gives the report as a string. print_report wants a C stream, so it writes to a temporary file,
// which the system removes when it is closed.
std::string report_of(const checked_pool& pool) {
  std::FILE* file = std::tmpfile();
  pool.print_report(file);
  // C requires a repositioning between writing and reading the same stream, and reading has to
  // begin at the start anyway.
  std::rewind(file);
  std::string text;
  // The character stays an int until it has been compared, because EOF lies outside the range of
  // unsigned char values that fgetc gives.
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    text.push_back(static_cast<char>(c));
  }
  std::fclose(file);
  return text;
}

// Counts lines by prefix, so deeper indentation matches too: two spaces alone would count both
// block lines and the traceback lines, which start with four.
int lines_starting_with(const std::string& text, const std::string& prefix) {
  std::istringstream lines(text);
  int count = 0;
  for (std::string line; std::getline(lines, line);) {
    count += line.starts_with(prefix) ? 1 : 0;
  }
  return count;
}

TEST(checked_pool_report, says_so_when_nothing_is_allocated) {
  checked_pool pool;
  EXPECT_EQ(report_of(pool), "checked pool: no blocks still allocated\n");
  // The released block may still sit in the quarantine, but the report treats it as gone.
  pool.deallocate(pool.allocate(8, 8));
  EXPECT_EQ(report_of(pool), "checked pool: no blocks still allocated\n");
}

TEST(checked_pool_report, lists_exactly_the_blocks_still_allocated) {
  checked_pool pool;
  const block_handle kept_small = pool.allocate(123, 8);
  const block_handle released = pool.allocate(999, 8);
  const block_handle kept_large = pool.allocate(4567, 16);
  pool.deallocate(released);

  const std::string report = report_of(pool);
  // The total is the sum of the requested sizes: 123 + 4567 = 4690.
  EXPECT_TRUE(report.starts_with("checked pool: 2 blocks still allocated, 4690 bytes\n")) << report;
  // Two spaces and a digit pick out a block's own line; traceback lines have a space in that third
  // place.
  EXPECT_EQ(lines_starting_with(report, "  1"), 1) << report;
  EXPECT_EQ(lines_starting_with(report, "  4"), 1) << report;
  EXPECT_NE(report.find("  123 bytes at "), std::string::npos) << report;
  EXPECT_NE(report.find("  4567 bytes at "), std::string::npos) << report;
  EXPECT_EQ(report.find(" 999 bytes"), std::string::npos) << report;  // addresses may hold 999
  pool.deallocate(kept_small);
  pool.deallocate(kept_large);
}

TEST(checked_pool_report, counts_every_misuse_by_kind_even_when_it_was_caught) {
  checked_pool pool;
  pool.configure({.stack_trace_depth = 0, .errors_to_stdout = false});
  const block_handle b = pool.allocate(16, 8);
  pool.deallocate(b);
  ::testing::internal::CaptureStderr();
  // Two reads and one release of the same stale handle make the 3 misuses expected below. Catching
  // an exception does not take its misuse off the count.
  for (int i = 0; i < 2; ++i) {
    EXPECT_THROW(pool.dereference(b), accessing_deallocated_storage);
  }
  EXPECT_THROW(pool.deallocate(b), freeing_deallocated_storage);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(pool.misuses(), 3u);
  EXPECT_FALSE(pool.clean()) << "no block is left, but the run was not clean";
  EXPECT_EQ(report_of(pool),
            "checked pool: 3 misuses were raised: 2 ACCESSING_DEALLOCATED_STORAGE, "
            "1 FREEING_DEALLOCATED_STORAGE\n"
            "checked pool: no blocks still allocated\n");
}

// The parameter is the configured traceback depth.
class checked_pool_report_depth : public ::testing::TestWithParam<int> {};

// Tracebacks follow frame pointers, which the test runner's library lacks:
// the frames counted must be our own.
[[gnu::noinline]] block_handle allocate_through(checked_pool& pool, int calls) {
  // Each level adds a frame: a start at 4 gives five frames of this function, more than the
  // greatest depth tested, 3. The traceback therefore ends before it reaches the runner's frames.
  block_handle b = calls == 0 ? pool.allocate(8, 8) : allocate_through(pool, calls - 1);
  asm volatile("" ::: "memory");  // keeps the call from becoming a jump
  return b;
}

TEST_P(checked_pool_report_depth, prints_the_allocation_traceback_to_the_configured_depth) {
  checked_pool pool;
  pool.configure({.stack_trace_depth = GetParam()});
  const block_handle b = allocate_through(pool, 4);
  const std::string report = report_of(pool);
  EXPECT_TRUE(report.starts_with("checked pool: 1 block still allocated, 8 bytes\n")) << report;
  // Depth 0 must print the block line with no traceback line under it.
  EXPECT_EQ(lines_starting_with(report, "    "), GetParam()) << report;
  pool.deallocate(b);
}

INSTANTIATE_TEST_SUITE_P(depths, checked_pool_report_depth, ::testing::Values(0, 1, 3));

// Chooses the stream on which the pool is told to print its errors.
struct message_case {
  bool errors_to_stdout;
};

class checked_pool_misuse_message : public ::testing::TestWithParam<message_case> {
 protected:
  // Runs a misuse and returns what the pool printed on (stdout, stderr).
  template <class Error, class Misuse>
  std::pair<std::string, std::string> printed_by(Misuse&& misuse) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // This check does not leave the function on failure, so both captures below are always ended.
    EXPECT_THROW(misuse(), Error);
    std::string err = ::testing::internal::GetCapturedStderr();
    std::string out = ::testing::internal::GetCapturedStdout();
    // After the swap the first text is the one from the configured stream, so the tests need not
    // know which stream that is.
    if (!GetParam().errors_to_stdout) {
      std::swap(out, err);
    }
    return {out, err};  // (where it should go, where it should not)
  }
};

TEST_P(checked_pool_misuse_message, names_the_error_and_where_the_block_came_from) {
  checked_pool pool;
  pool.configure({.stack_trace_depth = 2, .errors_to_stdout = GetParam().errors_to_stdout});
  const block_handle b = pool.allocate(24, 8);
  pool.deallocate(b);

  const auto [access, access_elsewhere] =
      printed_by<accessing_deallocated_storage>([&] { pool.dereference(b); });
  EXPECT_NE(access.find("DEBUG_OPTIONS.D_POOL.ACCESSING_DEALLOCATED_STORAGE"), std::string::npos);
  EXPECT_NE(access.find("the block of 24 bytes was allocated at:\n"), std::string::npos);
  // One line for each frame of the configured depth of 2.
  EXPECT_EQ(lines_starting_with(access, "    "), 2) << access;
  EXPECT_EQ(access_elsewhere, "");

  const auto [release, release_elsewhere] =
      printed_by<freeing_deallocated_storage>([&] { pool.deallocate(b); });
  EXPECT_NE(release.find("DEBUG_OPTIONS.D_POOL.FREEING_DEALLOCATED_STORAGE"), std::string::npos);
  EXPECT_NE(release.find("the block of 24 bytes was allocated at:\n"), std::string::npos);
  EXPECT_EQ(release_elsewhere, "");

  // A null handle belongs to no block, so the message has no place of allocation to show.
  const auto [null, null_elsewhere] =
      printed_by<runtime::constraint_error>([&] { pool.dereference(block_handle{}); });
  EXPECT_NE(null.find("CONSTRAINT_ERROR"), std::string::npos);
  EXPECT_EQ(null.find("allocated at"), std::string::npos);
  EXPECT_EQ(null_elsewhere, "");
}

// A quarantined block keeps its slot and the slot its record, however many
// blocks come after it.
TEST_P(checked_pool_misuse_message, still_names_the_block_while_its_memory_is_held) {
  checked_pool pool;
  pool.configure({.stack_trace_depth = 1, .errors_to_stdout = GetParam().errors_to_stdout});
  // With the default quarantine these 40 bytes stay held after the release, and the slot is not
  // free for reuse.
  const block_handle stale = pool.allocate(40, 8);
  pool.deallocate(stale);
  std::vector<block_handle> later;
  for (int i = 0; i < 200; ++i) {
    later.push_back(pool.allocate(72, 8));
    // Stops at the first reuse, since the record checked below would then describe another block.
    ASSERT_NE(later.back().slot, stale.slot);
  }

  const auto [message, elsewhere] =
      printed_by<accessing_deallocated_storage>([&] { pool.dereference(stale); });
  // The later blocks have 72 bytes, so a text with 40 can only come from the stale block's own
  // record.
  EXPECT_NE(message.find("the block of 40 bytes was allocated at:\n"), std::string::npos)
      << message;
  for (const block_handle& b : later) {
    pool.deallocate(b);
  }
}

// Each message test runs once for stdout and once for stderr.
INSTANTIATE_TEST_SUITE_P(streams, checked_pool_misuse_message,
                         ::testing::Values(message_case{true}, message_case{false}));

}  // namespace
}  // namespace debug_options
