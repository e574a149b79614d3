// Recalling texts in the real window on the toolkit's offscreen platform:
// Up and Down in the expression box, pressed as a user presses them, walk
// through the texts an earlier session kept and this one submitted. Each
// part runs in a process of its own, a first session with a history file as
// its suite sets it up.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/window/main_window.h"
#include "form_widgets.h"
#include "platform/winapi/message_loop.h"
#include "platform/winapi/window_text.h"
#include "reference_pass.h"
#include "scratch_state_home.h"

namespace {

namespace app = plotwork_test_main;
namespace fs = std::filesystem;

// What an earlier session kept: a text with a line end in it among them.
constexpr const char* earlier_session = "sin(x)\n1/x\\nx\ntg(x)\n";

const scratch_state_home& home() {
  static const scratch_state_home h;
  return h;
}

// The lines of standard error that are the program's own, not the toolkit's.
std::string own_lines(const std::string& said) {
  std::istringstream lines(said);
  std::string own;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("corvale: ")) {
      own += line + "\n";
    }
  }
  return own;
}

std::string contents_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

app::plot_state& state() {
  static app::plot_state s;
  return s;
}

// The state folder as the suite wants it, then the window started once.
const form_widgets& program() {
  static const form_widgets widgets = [] {
    const std::string suite = ::testing::UnitTest::GetInstance()->current_test_suite()->name();
    if (suite == "recall_failing") {
      std::ofstream(home().folder / "corvale") << "a file where the folder should be";
    } else if (suite == "recall_unreadable") {
      fs::create_directories(home().history());
    } else {
      fs::create_directories(home().history().parent_path());
      std::ofstream(home().history(), std::ios::binary) << earlier_session;
    }
    app::start(state());
    winapi::forms::show_form(app::window().form);
    const form_widgets w = find_form_widgets(app::prompt);
    pump();
    return w;
  }();
  return widgets;
}

class recall : public ::testing::Test {
 protected:
  void SetUp() override { w = program(); }

  std::string box_text() const {
    return winapi::strings::get_text(app::window().expression.handle);
  }

  // One key in the expression box, dispatched; what the box holds then.
  std::string press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(w.expression, key, modifiers);
    pump();
    return box_text();
  }

  void run_command(const QString& text) {
    type_and_enter(w.expression, text);
    pump();
  }

  form_widgets w;
};

using recall_failing = recall;

// What the start said: the history is read before the window shows.
class recall_unreadable : public recall {
 protected:
  void SetUp() override {
    ::testing::internal::CaptureStderr();
    recall::SetUp();
    said_at_start = own_lines(::testing::internal::GetCapturedStderr());
  }

  std::string said_at_start;
};

TEST_F(recall, texts_of_an_earlier_session_come_back_with_up_and_the_start_text_with_down) {
  ASSERT_EQ(box_text(), "x");
  EXPECT_EQ(press(Qt::Key_Up, Qt::ShiftModifier), "x") << "with a modifier Up is the box's own";
  EXPECT_EQ(press(Qt::Key_Up), "tg(x)");
  EXPECT_EQ(press(Qt::Key_Up), "1/x\nx");
  EXPECT_EQ(press(Qt::Key_Up), "sin(x)");
  EXPECT_EQ(press(Qt::Key_Up), "sin(x)") << "the oldest stays";
  EXPECT_EQ(press(Qt::Key_Down), "1/x\nx");
  EXPECT_EQ(press(Qt::Key_Down), "tg(x)");
  EXPECT_EQ(press(Qt::Key_Down), "x");
  EXPECT_EQ(press(Qt::Key_Down), "x");

  press(Qt::Key_Up);
  QTest::keyClick(w.expression, Qt::Key_Return);
  pump();
  EXPECT_EQ(pixels_of(state().buf), reference_pass("tg(x)", {}).pixels)
      << "the recalled text drawn";
  EXPECT_EQ(contents_of(home().history()), earlier_session) << "no text twice in a row";
}

TEST_F(recall, texts_submitted_are_written_for_the_next_session_and_an_edit_waits_below) {
  for (const char* text : {"2*x", "2*x", "help", "", "x/2"}) {
    run_command(text);
  }
  EXPECT_EQ(contents_of(home().history()), std::string(earlier_session) + "2*x\nhelp\nx/2\n");

  type_text(w.expression, "+sin(");
  pump();
  ASSERT_EQ(box_text(), "x/2+sin(");
  EXPECT_EQ(press(Qt::Key_Up), "x/2");
  EXPECT_EQ(press(Qt::Key_Up), "help");
  EXPECT_EQ(press(Qt::Key_Down), "x/2");
  EXPECT_EQ(press(Qt::Key_Down), "x/2+sin(");
}

// Keys pressed during a long drawing are dispatched from inside its pump: Up recalls while
// the pass runs, and the Enter after it restarts the pass with the recalled text.
TEST_F(recall, a_text_recalled_during_a_long_drawing_is_drawn_by_the_enter_after_it) {
  const std::string long_text = "integral(sin(intvar*x),0,1,100000) x";
  bool pressed_while_drawing = false;
  QTimer::singleShot(50, w.form, [&] {
    pressed_while_drawing = state().doing_graph;
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}) {
      QTest::keyClick(w.expression, key);
    }
  });
  run_command(QString::fromStdString(long_text));
  EXPECT_TRUE(pressed_while_drawing);
  EXPECT_FALSE(state().doing_graph);
  EXPECT_EQ(box_text(), "tg(x)");
  EXPECT_EQ(pixels_of(state().buf), reference_pass("tg(x)", {}).pixels);
  EXPECT_EQ(contents_of(home().history()), std::string(earlier_session) + long_text + "\ntg(x)\n");
}

// The read-only table box scrolls with them.
TEST_F(recall, up_and_down_in_the_table_box_stay_its_own) {
  run_command("help");
  w.table->setFocus();
  const QScrollBar* bar = w.table->verticalScrollBar();
  ASSERT_EQ(bar->value(), 0);
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(w.table, Qt::Key_Down);
  }
  pump();
  const int scrolled = bar->value();
  EXPECT_GT(scrolled, 0);
  QTest::keyClick(w.table, Qt::Key_Up);
  pump();
  EXPECT_LT(bar->value(), scrolled);
  EXPECT_EQ(box_text(), "help");
}

TEST_F(recall_failing, a_write_that_fails_costs_one_line_and_the_session_goes_on) {
  ::testing::internal::CaptureStderr();
  run_command("sin(x)");
  run_command("cos(x)");
  const std::string said = own_lines(::testing::internal::GetCapturedStderr());
  EXPECT_EQ(said, "corvale: cannot make the folder " + (home().folder / "corvale").string() +
                      ": Not a directory; the texts are kept for this session only\n");
  EXPECT_EQ(pixels_of(state().buf), reference_pass("cos(x)", {}).pixels);
  EXPECT_EQ(press(Qt::Key_Up), "cos(x)");
  EXPECT_EQ(press(Qt::Key_Up), "sin(x)");
  EXPECT_EQ(contents_of(home().folder / "corvale"), "a file where the folder should be");
}

TEST_F(recall_unreadable, a_history_that_cannot_be_read_is_said_once_and_left_alone) {
  EXPECT_EQ(said_at_start, "corvale: cannot read " + home().history().string() +
                               ": Is a directory; the texts are kept for this session only\n");
  ::testing::internal::CaptureStderr();
  run_command("x/3");
  EXPECT_EQ(own_lines(::testing::internal::GetCapturedStderr()), "");
  EXPECT_TRUE(fs::is_directory(home().history()));
  EXPECT_TRUE(fs::is_empty(home().history()));
  EXPECT_EQ(press(Qt::Key_Up), "x/3") << "kept for the session";
}

}  // namespace
