// The history of submitted texts: walking it as a shell does, and the file
// it is kept in between sessions.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/window/history_file.h"
#include "app/window/text_history.h"
#include "scratch_folder.h"

namespace {

namespace app = plotwork_test_main;
using app::text_history;

// Both ends are included: numbered(3, 5) gives "3*x", "4*x" and "5*x".
std::vector<std::string> numbered(int from, int to) {
  std::vector<std::string> texts;
  for (int i = from; i <= to; ++i) {
    texts.push_back(std::to_string(i) + "*x");
  }
  return texts;
}

std::vector<std::string> as_vector(const std::deque<std::string>& d) {
  return {d.begin(), d.end()};
}

// The argument of older is the text now in the box. It is saved on the first step of a walk alone,
// so "cos(x) edited" is lost while "tg(" comes back at the end. The refused step at the oldest
// text does not move the walk: the next newer gives "cos(x)".
TEST(text_history, up_walks_back_to_the_oldest_and_down_returns_to_the_text_being_edited) {
  text_history h(std::vector<std::string>{"sin(x)", "cos(x)"});
  EXPECT_EQ(h.newer(), std::nullopt) << "no walk under way";
  EXPECT_EQ(h.older("tg("), "cos(x)");
  EXPECT_EQ(h.older("cos(x) edited"), "sin(x)") << "only the text the walk began from is kept";
  EXPECT_EQ(h.older("sin(x)"), std::nullopt) << "the oldest stays";
  EXPECT_EQ(h.newer(), "cos(x)");
  EXPECT_EQ(h.newer(), "tg(");
  EXPECT_EQ(h.newer(), std::nullopt);
  EXPECT_EQ(h.older("tg( again"), "cos(x)") << "a new walk from the newest";
}

TEST(text_history, an_empty_history_has_nothing_to_show) {
  text_history h;
  EXPECT_EQ(h.older("x"), std::nullopt);
  EXPECT_EQ(h.newer(), std::nullopt);
}

// Repeats are dropped only next to each other, so the five submissions leave three entries and "x"
// appears twice.
TEST(text_history, a_text_repeating_the_newest_is_kept_once_and_a_submission_ends_the_walk) {
  text_history h;
  for (const char* text : {"x", "x", "sin(x)", "x", "x"}) {
    h.add(text);
  }
  EXPECT_EQ(as_vector(h.entries()), (std::vector<std::string>{"x", "sin(x)", "x"}));
  EXPECT_EQ(h.older("a"), "x");
  EXPECT_EQ(h.older("x"), "sin(x)");
  // The walk stands on the middle entry here. Had the submission not ended it, the next step back
  // would give the oldest text, "x", instead of the newest.
  h.add("sin(x)");
  EXPECT_EQ(h.older("b"), "sin(x)") << "the walk starts again at the newest";
  EXPECT_EQ(h.newer(), "b");
  h.end_walk();
  EXPECT_EQ(h.newer(), std::nullopt);
}

// The limit holds on both ways in. Of 1500 texts given to the constructor the first 500 go, and
// two additions to a full history push out texts 1 and 2.
TEST(text_history, keeps_the_newest_thousand_texts) {
  text_history read(numbered(1, 1500));
  EXPECT_EQ(as_vector(read.entries()), numbered(501, 1500));
  text_history added(numbered(1, 1000));
  added.add("1001*x");
  added.add("1002*x");
  EXPECT_EQ(as_vector(added.entries()), numbered(3, 1002));
  EXPECT_EQ(added.older(""), "1002*x");
}

// The text as submitted, and the single line that stands for it in the file.
struct escape_case {
  std::string text;
  std::string line;
};

class history_escapes : public ::testing::TestWithParam<escape_case> {};

TEST_P(history_escapes, every_text_is_one_line_and_reads_back_as_it_was) {
  EXPECT_EQ(app::escaped_text(GetParam().text), GetParam().line);
  EXPECT_EQ(app::unescaped_text(GetParam().line), GetParam().text);
}

// The row with a backslash before an n shows why backslashes are doubled: written as it is, the
// pair would read back as a line end.
INSTANTIATE_TEST_SUITE_P(
    texts, history_escapes,
    ::testing::Values(escape_case{"sin(x) cos(x)", "sin(x) cos(x)"}, escape_case{"x\ny", "x\\ny"},
                      escape_case{"x\r\ny\n", "x\\r\\ny\\n"}, escape_case{"a\\nb", "a\\\\nb"},
                      escape_case{"\\", "\\\\"}, escape_case{"Таблица\n", "Таблица\\n"}));

// Neither the backslash before t nor the one at the end of the line starts a known escape, so both
// are kept and no character is lost.
TEST(history_escapes, an_unknown_or_cut_escape_stays_as_it_is) {
  EXPECT_EQ(app::unescaped_text("a\\tb\\"), "a\\tb\\");
}

class history_file_test : public scratch_folder_test {
 protected:
  // Two folders deep in the scratch folder, and neither level exists until a test or write_history
  // makes it.
  std::string history() const { return path("state/corvale/history"); }
};

TEST_F(history_file_test, a_missing_file_is_an_empty_history) {
  EXPECT_TRUE(app::read_history(history()).empty());
}

// The line end inside the second text is written as an escape, so four texts give exactly four
// lines, in the order of the deque.
TEST_F(history_file_test, what_is_written_reads_back_and_the_folder_is_made_private) {
  const std::deque<std::string> texts{"sin(x)", "x\ny", "a\\b", "2x"};
  app::write_history(history(), texts);
  EXPECT_EQ(contents_of(history()), "sin(x)\nx\\ny\na\\\\b\n2x\n");
  EXPECT_EQ(app::read_history(history()), as_vector(texts));
  struct stat made;
  ASSERT_EQ(stat(path("state/corvale").c_str(), &made), 0);
  // The mask leaves out the file type bits that st_mode also carries.
  EXPECT_EQ(made.st_mode & 0777, 0700u);
  EXPECT_EQ(entries(folder / "state/corvale"), std::vector<std::string>{"history"})
      << "no temporary left";
}

// The last text counts even though no line end follows it.
TEST_F(history_file_test, blank_lines_hold_no_text) {
  std::filesystem::create_directories(folder / "state/corvale");
  write_file(history(), "x\n\n\nsin(x)\nlast without a line end");
  EXPECT_EQ(app::read_history(history()),
            (std::vector<std::string>{"x", "sin(x)", "last without a line end"}));
}

// A plain file takes the name of the parent folder, so making the folder fails with "Not a
// directory", whatever the permissions of the user running the test.
TEST_F(history_file_test, a_write_that_cannot_be_made_names_the_place_and_keeps_the_old_file) {
  write_file(path("state"), "a file where the state folder should be");
  try {
    app::write_history(history(), {"x"});
    FAIL() << "written";
  } catch (const app::history_file_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "cannot make the folder " + path("state/corvale") + ": Not a directory");
  }
  EXPECT_EQ(contents_of(path("state")), "a file where the state folder should be");
}

// Unlike a missing file, a path that exists but cannot be read raises an error instead of passing
// for an empty history.
TEST_F(history_file_test, a_history_that_is_a_folder_cannot_be_read_or_written) {
  std::filesystem::create_directories(history());
  EXPECT_THROW(app::read_history(history()), app::history_file_error);
  EXPECT_THROW(app::write_history(history(), {"x"}), app::history_file_error);
  EXPECT_TRUE(std::filesystem::is_directory(history()));
}

// One environment and the path expected from it; no path means that there is no place for a
// history.
struct path_case {
  const char* state_home;  // null: unset
  const char* home;
  std::optional<std::string> path;
};

class history_path : public ::testing::TestWithParam<path_case> {
 protected:
  // A null value has to remove the variable, as setenv needs a string; an empty value stays set,
  // which is a case of its own.
  static void set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
};

TEST_P(history_path, follows_the_xdg_rules) {
  set("XDG_STATE_HOME", GetParam().state_home);
  set("HOME", GetParam().home);
  EXPECT_EQ(app::history_path(), GetParam().path);
}

// An absolute state folder wins, even without a home. Unset, empty or relative, it gives way to
// .local/state under the home, and with neither there is no path.
INSTANTIATE_TEST_SUITE_P(
    environments, history_path,
    ::testing::Values(path_case{"/s", "/h", "/s/corvale/history"},
                      path_case{nullptr, "/h", "/h/.local/state/corvale/history"},
                      path_case{"", "/h", "/h/.local/state/corvale/history"},
                      path_case{"relative", "/h", "/h/.local/state/corvale/history"},
                      path_case{nullptr, nullptr, std::nullopt},
                      path_case{"/s", nullptr, "/s/corvale/history"}));

}  // namespace
