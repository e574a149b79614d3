// A storm of random gestures on the real window, on whatever platform the
// toolkit is given (offscreen, or an X server with or without a window
// manager): texts (long, failing, empty, blank and huge ones among them) and
// Enter while drawings run, left and right drags, a short drag followed at
// once by a new text typed where the keyboard focus is, wheel bursts,
// resizes (also behind an error box), minimise and restore, error boxes
// dismissed late by a click or a key, Ctrl+S, Ctrl+O and Ctrl+Shift+C with
// their dialogs answered (into a folder of the storm's), Ctrl+0, Alt+Left and Alt+Right, zoom
// bands (some cancelled by Esc), Up and Down in the expression box, rests of
// the pointer that show the readout, all fed through the toolkit's input so
// that they wait in the program's queue and reach the window from inside the
// pumps of running passes, at any depth. Then a text with no expression and
// the last text must each be drawn and tabulated exactly as corvale-cli does
// it, "exit" typed into the box must close the window, and the storage pool
// must be clean: no misuse, no block left.
//
// window_storm [SECONDS [SEED]]: SEED picks the sequence of gestures (the
// pumps' timing still varies from run to run); without one it is drawn from
// the clock. The seed and a one-line summary go to standard output; a failure
// prints the seed and the last gestures; every gesture also goes to standard
// error as it is made.

#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/window/main_window.h"
#include "debug_options/checked_pool.h"
#include "file_dialogs.h"
#include "form_widgets.h"
#include "message_boxes.h"
#include "platform/user/user.h"
#include "platform/winapi/window_text.h"
#include "reference_pass.h"
#include "scratch_state_home.h"
#include "user_input.h"

namespace {

namespace app = plotwork_test_main;
using clock_type = std::chrono::steady_clock;

constexpr const char* final_text = "sin(x) cos(x) x*x/4";
constexpr const char* parse_error_prefix = "Не удаётся распознать \"";
// While a save's dialog has the keyboard, a text typed for the box goes into its name field, as
// a user's would; a name such as "1/x" names a folder that is not there.
constexpr const char* save_error_prefix = "Не удаётся сохранить график в \"";
// Texts with no expression to draw: the field must still be the one corvale-cli draws.
constexpr const char* texts_without_expressions[] = {"", "((", "   ", "(x"};
// A drawing long enough that a drag and a new text reach it while it runs.
constexpr const char* long_drawing = "integral(sin(intvar*x),0,x,100000) tg(x)";
// A box a click or a key was meant to dismiss is given this long to go.
constexpr auto box_grace = std::chrono::seconds(5);
// Keys typed into the box are given this long to reach it.
constexpr auto keys_grace = std::chrono::seconds(8);
// How long the window may take, once the storm ends, to come back calm for the final texts:
// a picture for a file or the clipboard of the storm's longest drawing, drawn twice for a
// copy, under the sanitizers on a loaded machine.
constexpr auto calm_grace = std::chrono::seconds(120);

// A folder of the storm's own for the pictures it saves, gone with the storm.
class scratch_pictures {
 public:
  scratch_pictures()
      : folder_(std::filesystem::temp_directory_path() /
                ("corvale_storm_pictures_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  scratch_pictures(const scratch_pictures&) = delete;
  scratch_pictures& operator=(const scratch_pictures&) = delete;
  ~scratch_pictures() { std::filesystem::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

 private:
  std::filesystem::path folder_;
};

// The last gestures, for the report of a failure.
class gesture_log {
 public:
  void add(std::string line) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(clock_type::now() - start_);
    lines_.push_back(std::to_string(ms.count()) + " ms  " + std::move(line));
    // As it happens too, so that a crash report follows the gestures that led to it.
    std::fprintf(stderr, "%s\n", lines_.back().c_str());
    if (lines_.size() > kept) {
      lines_.pop_front();
    }
  }
  void print(std::FILE* out) const {
    for (const std::string& line : lines_) {
      std::fprintf(out, "  %s\n", line.c_str());
    }
  }

 private:
  static constexpr std::size_t kept = 60;
  clock_type::time_point start_ = clock_type::now();
  std::deque<std::string> lines_;
};

struct storm_counts {
  int texts = 0;
  int drags = 0;
  int wheels = 0;
  int resizes = 0;
  int minimised = 0;
  int boxes = 0;
  int typed_after_drags = 0;
  int resizes_behind_boxes = 0;
  int hovers = 0;
  int readouts = 0;  // rests that ended with the readout shown
};

class gesture_storm {
 public:
  gesture_storm(std::uint64_t seed, double seconds)
      : random_(seed),
        deadline_(clock_type::now() + std::chrono::duration_cast<clock_type::duration>(
                                          std::chrono::duration<double>(seconds))) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &timer_,
                     [this] { copy_pending_ = false; });
    timer_.setSingleShot(true);
    timer_.start(50);
  }

  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  const gesture_log& log() const { return log_; }
  const storm_counts& counts() const { return counts_; }
  bool finished() const { return phase_ == phase::exit_typed; }

 private:
  enum class phase { storm, text_without_expressions, last_text, exit_typed };

  void tick() {
    if (!w_.form) {
      w_ = find_form_widgets(app::prompt);
    }
    if (w_.form) {
      failed() ? abandon() : step();
    }
    timer_.start(phase_ == phase::storm ? std::exchange(pause_ms_, 0) + below(25) : 20);
  }

  void step() {
    if (being_minimised() || box_outlived_its_dismissal()) {
      return;
    }
    switch (phase_) {
      case phase::storm:
        // A user answers a file dialog before going on; keys typed now would go into it.
        if (open_file_dialog()) {
          reach_the_dialog();
          break;
        }
        if (waiting_for_keys()) {
          break;
        }
        if (clock_type::now() >= deadline_) {
          begin_text_without_expressions();
        } else if (long_drawing_started_) {
          drag_then_type_at_once();
        } else {
          dismiss_boxes_sometimes();
          random_gesture();
        }
        break;
      case phase::text_without_expressions:
        check_text_without_expressions();
        break;
      case phase::last_text:
        check_last_text();
        break;
      case phase::exit_typed:
        if (clock_type::now() > check_deadline_) {
          fail("exit typed into the box did not close the window");
        }
        break;
    }
  }

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool chance(int percent) { return below(100) < percent; }

  QPoint anywhere() {
    return {below(w_.form->width() + 200) - 100, below(w_.form->height() + 200) - 100};
  }
  QPoint in_form() {
    return {below(std::max(1, w_.form->width())), below(std::max(1, w_.form->height()))};
  }

  void random_gesture() {
    if (open_message_box() && chance(10)) {
      resize_behind_the_box();
      return;
    }
    switch (below(24)) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:
        type_random_text();
        break;
      case 5:
      case 6:
      case 7:
        left_drag();
        break;
      case 8:
      case 9:
        right_drag();
        break;
      case 10:
      case 11:
        wheel_burst();
        break;
      case 12:
      case 13:
        resize();
        break;
      case 14:
        minimise_or_restore();
        break;
      case 15:
      case 16:
        press_enter();
        break;
      case 17:
        start_a_long_drawing();
        break;
      case 18:
        view_gesture();
        break;
      case 19:
        recall_texts();
        break;
      case 20:
        hover();
        break;
      case 21:
        picture_gesture();
        break;
      default:
        hold_or_release_a_button();
        break;
    }
  }

  std::string random_text() {
    static const char* const texts[] = {
        "x",
        "sin(x) cos(x)",
        "x$",
        "Help",
        "help",
        "tg(x) trunc(x) 1/x",
        "1000000000.5*x",
        "x*x/4 sqrt(x) ln(x)",
        "integral(cos(intvar),0,x,100)",
        "(x",
        "x, sin(x)",
        "x x+1 x+2 x+3 x+4 x+5",
        "",
        "((",
        "   ",
        " sin(x)  ",
    };
    switch (below(10)) {
      case 0:
      case 1:
      case 2:
        return "integral(sin(intvar*x),0,1," + std::to_string(1000 + below(60000)) + ") x";
      case 3:
        if (chance(5)) {  // a huge text that fails to parse at its very end
          std::string huge;
          for (int i = 0; i < 150000; ++i)
            huge += "x+";
          return huge + "$";
        }
        return "integral(sin(intvar),0,x," + std::to_string(1000 + below(40000)) + ")";
      default:
        return texts[below(std::size(texts))];
    }
  }

  void type_random_text() {
    const std::string text = random_text();
    ++counts_.texts;
    if (text.size() > 60) {
      log_.add("paste " + (text.size() > 100 ? std::to_string(text.size()) + " characters" : text) +
               ", Enter");
      w_.expression->setText(QString::fromStdString(text));  // as a paste would
      input_.key(w_.form, Qt::Key_Return);
      return;
    }
    log_.add("type " + text + ", Enter");
    type_command(text);
  }

  // As a user replaces the text: the box clicked, Ctrl+A, Backspace, the
  // text, Enter, each key typed where the keyboard focus is.
  void type_command(const std::string& text) {
    let_go("to type");
    if (input_.real_x() && hidden()) {
      log_.add("restore, to type");  // the server sends no keys to a hidden window
      input_.restore(w_.form);
    }
    input_.click_to_type(w_.expression,
                         QPoint(w_.expression->width() / 2, w_.expression->height() / 2));
    input_.key(w_.form, Qt::Key_A, true);
    input_.key(w_.form, Qt::Key_Backspace);
    for (const char c : text) {
      input_.type(w_.form, c);
    }
    input_.key(w_.form, Qt::Key_Return);
  }

  // A long drawing, then (at a later tick, once it runs) a short left drag in
  // the field and a new text typed at once: the keys must reach the box.
  void start_a_long_drawing() {
    if (open_message_box()) {
      return;
    }
    log_.add(std::string("type ") + long_drawing + ", Enter");
    type_command(long_drawing);
    long_drawing_started_ = true;
    long_drawing_since_ = clock_type::now();
  }

  void drag_then_type_at_once() {
    if (open_message_box()) {
      long_drawing_started_ = false;  // something queued before it failed; another time
      return;
    }
    const app::plot_state& s = *app::window().state;
    const bool running =
        s.doing_graph && winapi::strings::get_text(app::window().expression.handle) == long_drawing;
    if (!running && clock_type::now() - long_drawing_since_ < keys_grace) {
      return;
    }
    long_drawing_started_ = false;
    if (!running) {
      log_.add("the long drawing never ran; no drag this time");
      return;
    }
    static const char* const next_texts[] = {"cos(x)", "x*x/4 sin(x)", "tg(x)", "-x"};
    const std::string text = next_texts[below(std::size(next_texts))];
    const QPoint from = in_field();
    const QPoint to = from + QPoint(below(41) - 20, below(41) - 20);
    input_.press(w_.form, Qt::LeftButton, from);
    input_.move(w_.form, to);
    input_.release(w_.form, Qt::LeftButton, to);
    log_.add("short left drag " + text_of(from) + " " + text_of(to) + ", at once type " + text +
             ", Enter");
    type_command(text);
    ++counts_.drags;
    ++counts_.typed_after_drags;
    expected_box_text_ = text;
    keys_deadline_ = clock_type::now() + keys_grace;
  }

  // After a drag and a text typed at once, nothing more until the keys have
  // reached the box.
  bool waiting_for_keys() {
    if (expected_box_text_.empty()) {
      return false;
    }
    const std::string text = winapi::strings::get_text(app::window().expression.handle);
    if (text == expected_box_text_) {
      expected_box_text_.clear();
      return false;
    }
    if (clock_type::now() > keys_deadline_) {
      fail(
          "the keys typed right after a short drag during a long drawing never reached the "
          "box: it holds " +
          text.substr(0, 60) + ", not " + expected_box_text_ + "; " + where_the_keyboard_is() +
          (app::window().state->doing_graph ? ", a pass runs" : ", no pass runs"));
    }
    return true;
  }

  // For a report of lost keys: where the toolkit and the server send them.
  std::string where_the_keyboard_is() const {
    const QWidget* focused = user_input::focus(w_.form);
    const QWidget* active = QApplication::activeWindow();
    return std::string("the keyboard focus is at ") + focused->metaObject()->className() + " in " +
           (focused->window() == w_.form ? "the window" : "another window") +
           ", the active window is " +
           (active == w_.form ? "the window"
            : active          ? "another"
                              : "none") +
           (input_.keys_go_to(w_.form) ? ", the server sends keys to the window"
                                       : ", the server sends keys elsewhere") +
           (user::GetCapture() != 0 ? ", the capture is held" : "") +
           (user::dismissed_box_waits() ? ", a dismissed box's loop still waits below" : "") +
           other_windows_shown();
  }

  // The windows other than the form that are shown, as ", also shown: QFileDialog "title"".
  std::string other_windows_shown() const {
    std::string shown;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
      if (top != w_.form && top->isVisible()) {
        shown += std::string(shown.empty() ? ", also shown:" : ",") + " " +
                 top->metaObject()->className() + " \"" + top->windowTitle().toStdString() + "\"" +
                 (top->isActiveWindow() ? " (active)" : "");
      }
    }
    return shown;
  }

  QPoint in_field() const {
    const app::main_window& mw = app::window();
    const gdi::POINT size = mw.state->dp.buf_size;
    const QPoint corner = mw.under_func ? QPoint(0, mw.buf_pos.y) : QPoint(mw.buf_pos.x, 0);
    return corner + QPoint(std::max(1, size.x) / 2, std::max(1, size.y) / 2);
  }

  void press_enter() {
    log_.add("Enter");
    input_.key(w_.form, Qt::Key_Return);
  }

  // Up and Down in the expression box, a few times, and now and then Enter on what they showed.
  void recall_texts() {
    std::string keys = "keys";
    for (int i = below(6); i >= 0; --i) {
      const bool up = chance(60);
      QTest::keyClick(w_.expression, up ? Qt::Key_Up : Qt::Key_Down);
      keys += up ? " Up" : " Down";
    }
    if (chance(30)) {
      QTest::keyClick(w_.expression, Qt::Key_Return);
      keys += " Enter";
    }
    log_.add(keys + " in the expression box");
  }

  // Under X a right press on a box opens its context menu once the press is
  // taken from the queue, which in a drawing can be after keys typed at once;
  // the open menu then takes every key until it is closed. A user sees the
  // menu and closes it first; the storm, typing in the same moment, cannot:
  // there its right drags start over the field, where the field's own drag is.
  QPoint drag_start(Qt::MouseButton button) {
    QPoint from = in_form();
    for (int tries = 0; button == Qt::RightButton && input_.real_x() && tries < 20 &&
                        w_.form->childAt(from) != nullptr;
         ++tries) {
      from = in_form();
    }
    return from;
  }

  // While a button is held the server sends every click to the window that
  // got its press, and the window took the keyboard with that press: a user
  // lets go before clicking elsewhere or typing.
  void let_go(const char* why) {
    if (held_ == Qt::NoButton) {
      return;
    }
    input_.release(w_.form, held_, in_form());
    held_ = Qt::NoButton;
    log_.add(std::string("release the held button, ") + why);
  }

  void drag(Qt::MouseButton button, const char* name) {
    ++counts_.drags;
    let_go("to drag again");
    const QPoint from = drag_start(button);
    input_.press(w_.form, button, from);
    std::string path = std::string(name) + " drag from " + text_of(from);
    for (int i = below(6); i >= 0; --i) {
      const QPoint p = anywhere();
      input_.move(w_.form, p);
      path += " " + text_of(p);
    }
    if (chance(70)) {
      input_.release(w_.form, button, anywhere());
      path += ", released";
    } else {
      held_ = button;  // released by a later gesture, or never
    }
    log_.add(path);
  }

  void left_drag() { drag(Qt::LeftButton, "left"); }
  void right_drag() { drag(Qt::RightButton, "right"); }

  void hold_or_release_a_button() {
    if (held_ != Qt::NoButton) {
      const QPoint p = anywhere();
      input_.move(w_.form, p);
      input_.release(w_.form, held_, p);
      log_.add("move to " + text_of(p) + ", release the held button");
      held_ = Qt::NoButton;
    } else {
      const QPoint p = anywhere();
      input_.move(w_.form, p);
      log_.add("move to " + text_of(p));
    }
  }

  // Ctrl+S, Ctrl+O or Ctrl+Shift+C; the dialogs are answered by pictures_.
  // A user saves or copies again once the last save or copy is done, and not
  // while a box or a dialog would refuse the keys or the window is hidden.
  void picture_gesture() {
    if (picture_pending() || open_message_box() || open_file_dialog() || hidden()) {
      return;
    }
    switch (below(3)) {
      case 0:
        log_.add("Ctrl+S");
        QTest::keyClick(w_.expression, Qt::Key_S, Qt::ControlModifier);
        break;
      case 1:
        log_.add("Ctrl+O");
        QTest::keyClick(w_.expression, Qt::Key_O, Qt::ControlModifier);
        break;
      default:
        log_.add("Ctrl+Shift+C");
        copy_pending_ = true;
        QTest::keyClick(w_.expression, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    }
  }

  // A save answered whose file is not there yet, or a copy not yet on the
  // clipboard. A picture drawn for either can take as long as a long drawing.
  bool picture_pending() {
    if (save_pending_ && std::filesystem::exists(saved_.back())) {
      save_pending_ = false;
    }
    return save_pending_ || copy_pending_;
  }

  // A save goes to a new file of the storm's folder, PNG or SVG; an open takes one saved
  // before, or is cancelled when there is none yet.
  QString choose_picture(const QFileDialog& dialog) {
    if (dialog.acceptMode() == QFileDialog::AcceptSave) {
      const std::string file =
          pictures_.path("storm-" + std::to_string(saved_.size()) + (chance(50) ? ".png" : ".svg"));
      saved_.push_back(file);
      save_pending_ = true;
      // A path the dialog refuses gets Esc from the answerer: then no save comes.
      QObject::connect(&dialog, &QDialog::rejected, &timer_, [this] {
        save_pending_ = false;
        log_.add("the save dialog was cancelled");
      });
      log_.add("the save dialog answered: " + file);
      return QString::fromStdString(file);
    }
    std::vector<std::string> written;
    std::copy_if(saved_.begin(), saved_.end(), std::back_inserter(written),
                 [](const std::string& f) { return std::filesystem::exists(f); });
    if (written.empty()) {
      log_.add("the open dialog cancelled: nothing saved yet");
      return {};
    }
    const std::string& file =
        written[static_cast<std::size_t>(below(static_cast<int>(written.size())))];
    log_.add("the open dialog answered: " + file);
    return QString::fromStdString(file);
  }

  // Ctrl+0, Alt+Left, Alt+Right, or a zoom band released, left held or cancelled by Esc.
  void view_gesture() {
    switch (below(4)) {
      case 0:
        log_.add("Ctrl+0");
        QTest::keyClick(w_.expression, Qt::Key_0, Qt::ControlModifier);
        break;
      case 1:
      case 2: {
        const bool back = below(2) == 0;
        log_.add(back ? "Alt+Left" : "Alt+Right");
        QTest::keyClick(w_.expression, back ? Qt::Key_Left : Qt::Key_Right, Qt::AltModifier);
        break;
      }
      default:
        zoom_band();
        break;
    }
  }

  void zoom_band() {
    let_go("to draw a band");
    const QPoint from = in_form();
    const QPoint to = anywhere();
    QTest::mousePress(w_.form, Qt::LeftButton, Qt::ControlModifier, from);
    QTest::mouseMove(w_.form, to);
    std::string path = "zoom band from " + text_of(from) + " to " + text_of(to);
    if (chance(20)) {
      QTest::keyClick(w_.form, Qt::Key_Escape);
      path += ", Esc";
    }
    // The band goes through the toolkit's input (Ctrl held on the press), so
    // only there can a later gesture let go of it; under X it is always released.
    if (input_.real_x() || chance(80)) {
      QTest::mouseRelease(w_.form, Qt::LeftButton, Qt::ControlModifier, to);
      path += ", released";
    } else {
      held_ = Qt::LeftButton;
    }
    log_.add(path);
  }

  // The pointer rests long enough for the readout to show, over the field or anywhere else,
  // while a drawing may be running; no gesture comes until the rest is over.
  void hover() {
    if (held_ != Qt::NoButton) {
      return;  // a drag goes on: no rest
    }
    ++counts_.hovers;
    // Mostly in the right third, where the field is in either layout.
    const int width = std::max(3, w_.form->width());
    const QPoint p =
        chance(80) ? QPoint(width - 1 - below(width / 3), below(std::max(1, w_.form->height())))
                   : in_form();
    QTest::mouseMove(w_.form, p);
    log_.add("rest at " + text_of(p));
    pause_ms_ = 600;
    QTimer::singleShot(590, w_.form, [this] {
      const auto tops = QApplication::topLevelWidgets();
      counts_.readouts += std::any_of(tops.begin(), tops.end(), [](const QWidget* t) {
        return t->isVisible() && t->windowType() == Qt::ToolTip;
      });
    });
  }

  void wheel_burst() {
    ++counts_.wheels;
    const QPoint at = in_form();
    const int notches = 1 + below(8);
    const bool up = chance(50);
    for (int i = 0; i < notches; ++i) {
      input_.wheel(w_.form, at, up);
    }
    log_.add("wheel " + std::to_string(notches) + (up ? " up at " : " down at ") + text_of(at));
  }

  // As a user drags the window's frame: not while the window is hidden.
  void resize() {
    if (hidden()) {
      return;
    }
    ++counts_.resizes;
    const QSize size(200 + below(900), 150 + below(650));
    log_.add("resize to " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
    w_.form->resize(size);
  }

  void resize_behind_the_box() {
    ++counts_.resizes_behind_boxes;
    log_.add("behind the box:");
    resize();
  }

  void minimise_or_restore() {
    if (hidden()) {
      log_.add("restore");
      input_.restore(w_.form);
    } else {
      ++counts_.minimised;
      log_.add("minimise");
      w_.form->showMinimized();
      minimise_asked_at_ = clock_type::now();
    }
  }

  // Minimised as the toolkit has it, or, on X, not on the screen: the toolkit's
  // state can say otherwise while a window manager still hides the window
  // (a resize of a minimised window, a restore that crossed the minimise).
  bool hidden() const { return w_.form->isMinimized() || off_the_screen(); }
  bool off_the_screen() const {
    const QWindow* native = w_.form->windowHandle();
    return input_.real_x() && native && !native->isExposed();
  }

  // A window manager hides a window some time after it is asked to: a user
  // sees it go before doing anything else, or a restore could come first and
  // the window vanish under the keys typed next.
  bool being_minimised() {
    if (!input_.real_x() || !minimise_asked_at_) {
      return false;
    }
    // The toolkit says minimised at once; the server, once the window is unmapped.
    if (off_the_screen() || clock_type::now() - *minimise_asked_at_ > std::chrono::seconds(1)) {
      minimise_asked_at_.reset();
      return false;
    }
    return true;
  }

  // A user reads a box for a while; meanwhile the storm goes on behind it.
  void dismiss_boxes_sometimes() {
    if (open_message_box() && chance(30)) {
      dismiss_box();
    }
  }

  // As a user does: clicks on its button, or keys typed where the keyboard
  // focus is (one of Return, Space and Esc each time), one way for each box,
  // tried again every half second while the box stays.
  void dismiss_box() {
    QMessageBox* box = open_message_box();
    if (!box || box == dismissed_box_) {
      return;
    }
    ++counts_.boxes;
    const std::string text = box->text().toStdString();
    if (box->windowTitle() != "ERROR" ||
        !(text.starts_with(parse_error_prefix) || text.starts_with(save_error_prefix))) {
      fail("an error box nobody asked for: " + text);
    }
    save_pending_ &= !text.starts_with(save_error_prefix);
    dismissed_box_ = box;
    dismissed_by_keys_ = chance(75);
    dismissed_since_ = clock_type::now();
    dismissal_tries_.clear();
    try_to_dismiss(*box);
  }

  void try_to_dismiss(QMessageBox& box) {
    let_go("to reach the box");
    if (hidden()) {
      // A window manager hides the box with the window it belongs to: the
      // window comes back first, as a user brings it back to reach the box.
      log_.add("restore, to reach the box");
      input_.restore(w_.form);
      dismissal_tried_at_ = clock_type::now();
      return;
    }
    std::string how = "a click on its button";
    if (dismissed_by_keys_) {
      static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape};
      static const char* const names[] = {"Return", "Space", "Esc"};
      const int key = below(3);
      if (!dismissal_tries_.empty()) {
        // The key went elsewhere: a user clicks the box's text, where a
        // window manager gives it the focus, and types again.
        QWidget* text = box.findChild<QLabel*>();
        input_.click(text ? text : &box, QPoint(2, 2));
        how = "a click on its text, then ";
      } else {
        how.clear();
      }
      QWidget* target = user_input::focus(w_.form);
      how += std::string(names[key]) + " into " +
             (target->window() == &box ? "the box's " : "the window's ") +
             target->metaObject()->className();
      input_.key(w_.form, keys[key]);
    } else {
      QAbstractButton* ok = box.button(QMessageBox::Ok);
      input_.click(ok, ok->rect().center());
      how += " at " + text_of(ok->mapToGlobal(ok->rect().center()));
    }
    log_.add("dismiss the box \"" + box.text().toStdString().substr(0, 60) + "\" by " + how);
    dismissal_tries_ += (dismissal_tries_.empty() ? "" : ", ") + how;
    dismissal_tried_at_ = clock_type::now();
  }

  // A box being dismissed holds the storm up until it has gone, and must go
  // within a grace period.
  bool box_outlived_its_dismissal() {
    if (!dismissed_box_ || !dismissed_box_->isVisible()) {
      dismissed_box_ = nullptr;
      return false;
    }
    const auto now = clock_type::now();
    if (now - dismissed_since_ > box_grace) {
      fail("the box \"" + dismissed_box_->text().toStdString().substr(0, 60) + "\" stayed after " +
           dismissal_tries_);
    } else if (now - dismissal_tried_at_ > std::chrono::milliseconds(500)) {
      try_to_dismiss(*dismissed_box_);
    }
    return true;
  }

  // Buttons released, the window restored and given the keyboard, every box
  // dismissed, for a moment: a calm window for the final checks.
  bool calm_down() {
    const bool calm = window_calm();
    if (!calm) {
      calm_since_.reset();
    } else if (!calm_since_) {
      calm_since_ = clock_type::now();
    }
    // A window manager may still be moving the window or the keyboard: calm for a moment.
    return calm && clock_type::now() - *calm_since_ >= std::chrono::milliseconds(300);
  }

  bool window_calm() {
    let_go("to calm down");
    if (clock_type::now() > deadline_ + calm_grace) {
      fail("the window never calmed down for the final texts: " + where_the_keyboard_is() +
           (save_pending_ ? ", the save to " + saved_.back() + " never came" : "") +
           (copy_pending_ ? ", the copy never reached the clipboard" : ""));
      return false;
    }
    if (open_message_box()) {
      dismiss_box();  // first: a save or copy may wait behind it
      return false;
    }
    if (open_file_dialog()) {
      reach_the_dialog();  // the dialog answerer closes it
      return false;
    }
    if (picture_pending()) {
      return false;
    }
    const bool active = !input_.real_x() || QApplication::activeWindow() == w_.form;
    if (hidden() || !active || !input_.keys_go_to(w_.form)) {
      bring_back("to type");
      return false;
    }
    return true;
  }

  // A window manager hides a dialog with the window it belongs to: the window
  // comes back first, as a user brings it back to reach the dialog.
  void reach_the_dialog() {
    if (hidden()) {
      bring_back("to reach the dialog");
    }
  }

  // A window just minimised may not say so yet while its window manager
  // hides it: a user brings it back (again, now and then) to type or to
  // reach a dialog.
  void bring_back(const char* why) {
    const auto now = clock_type::now();
    if (now - brought_back_at_ > std::chrono::milliseconds(500)) {
      log_.add(std::string("bring the window back, ") + why);
      input_.restore(w_.form);
      brought_back_at_ = now;
    }
  }

  // A file dialog opened by a key still queued when a final text was typed
  // refuses that text's keys, as the window does behind any box; once the
  // answerer has closed the dialog a user types the text again.
  bool typed_behind_a_dialog(const std::string& text) {
    if (open_file_dialog()) {
      retype_ = true;
      return true;
    }
    if (std::exchange(retype_, false)) {
      log_.add("a file dialog took the keys; type again: \"" + text + "\"");
      type_command(text);
      check_deadline_ = clock_type::now() + std::chrono::seconds(20);
      return true;
    }
    return false;
  }

  void begin_text_without_expressions() {
    if (!calm_down()) {
      return;
    }
    unreadable_ = texts_without_expressions[below(std::size(texts_without_expressions))];
    log_.add("the text without expressions: \"" + unreadable_ + "\"");
    type_command(unreadable_);
    resized_behind_the_box_ = false;
    phase_ = phase::text_without_expressions;
    check_deadline_ = clock_type::now() + std::chrono::seconds(20);
  }

  // Its box (if it has one) stays open over a resize or two, then goes; the
  // field and the table are then the ones corvale-cli gives for the text.
  void check_text_without_expressions() {
    if (typed_behind_a_dialog(unreadable_)) {
      return;
    }
    if (open_message_box()) {
      if (!resized_behind_the_box_) {
        for (int i = below(2); i >= 0; --i) {
          resize_behind_the_box();
        }
        resized_behind_the_box_ = true;
      } else {
        dismiss_box();
      }
      return;
    }
    if (drawn_as_the_cli_does(unreadable_)) {
      log_.add("the text without expressions is drawn and tabulated as corvale-cli does it");
      begin_last_text();
      return;
    }
    if (clock_type::now() > check_deadline_) {
      fail("the text \"" + unreadable_ +
           "\" was never drawn and tabulated as corvale-cli does it: " + what_differs(unreadable_));
    }
  }

  void begin_last_text() {
    log_.add(std::string("the last text: ") + final_text);
    type_command(final_text);
    phase_ = phase::last_text;
    check_deadline_ = clock_type::now() + std::chrono::seconds(20);
  }

  // No pass runs, the box holds the text, and the field and the table are
  // the ones corvale-cli gives for that text and the view the storm left.
  static bool drawn_as_the_cli_does(const std::string& text) {
    const app::plot_state& s = *app::window().state;
    if (s.doing_graph || winapi::strings::get_text(app::window().expression.handle) != text) {
      return false;
    }
    const reference_result reference = reference_pass(text, s.dp, s.ratio);
    return pixels_of(s.buf) == reference.pixels &&
           winapi::strings::get_text(app::window().table.handle) == reference.table;
  }

  // The last request wins: once no pass runs, the field and the table are the
  // ones corvale-cli gives for the last text and the view the storm left.
  // Then "exit" typed into the box ends the program's loop.
  void check_last_text() {
    if (typed_behind_a_dialog(final_text)) {
      return;
    }
    if (open_message_box()) {
      dismiss_box();  // a text typed before the last one failed; the last waits behind its box
      return;
    }
    if (drawn_as_the_cli_does(final_text)) {
      log_.add("the last text is drawn and tabulated completely; type exit, Enter");
      type_command("exit");
      phase_ = phase::exit_typed;
      check_deadline_ = clock_type::now() + std::chrono::seconds(20);
      return;
    }
    if (clock_type::now() > check_deadline_) {
      fail("the last text was never drawn and tabulated as corvale-cli does it: " +
           what_differs(final_text));
    }
  }

  std::string what_differs(const std::string& expected) const {
    const app::plot_state& s = *app::window().state;
    const std::string text = winapi::strings::get_text(app::window().expression.handle);
    const std::string box = "the expression box holds " + text.substr(0, 60) + " (" +
                            std::to_string(text.size()) + " bytes); " + where_the_keyboard_is();
    if (s.doing_graph) {
      return "a pass still runs over " + std::to_string(func_lib::f80_parser::get_count(s.funcs)) +
             " expressions; " + box;
    }
    if (text != expected) {
      return box;
    }
    const reference_result reference = reference_pass(expected, s.dp, s.ratio);
    const std::vector<std::uint32_t> shown = pixels_of(s.buf);
    std::size_t differing = 0;
    if (shown.size() != reference.pixels.size()) {
      differing = shown.size();
    } else {
      for (std::size_t i = 0; i < shown.size(); ++i) {
        differing += shown[i] != reference.pixels[i];
      }
    }
    const bool table_same =
        winapi::strings::get_text(app::window().table.handle) == reference.table;
    return std::to_string(differing) + " pixels differ in a " + std::to_string(s.buf.sizex) + "x" +
           std::to_string(s.buf.sizey) + " picture (view " + std::to_string(s.dp.buf_size.x) + "x" +
           std::to_string(s.dp.buf_size.y) + "), the table " +
           (table_same ? "is the same" : "differs");
  }

  // After a failure: the boxes and dialogs go and the window is asked to
  // close, so that the program ends and reports (a close waits for them).
  void abandon() {
    while (QMessageBox* box = open_message_box()) {
      box->button(QMessageBox::Ok)->click();
    }
    while (QFileDialog* dialog = open_file_dialog()) {
      dialog->reject();
    }
    w_.form->close();
  }

  void fail(std::string why) {
    if (failure_.empty()) {
      failure_ = std::move(why);
      log_.add("FAILED: " + failure_);
    }
  }

  static std::string text_of(QPoint p) {
    return std::to_string(p.x()) + "," + std::to_string(p.y());
  }

  std::mt19937_64 random_;
  clock_type::time_point deadline_;
  clock_type::time_point check_deadline_;
  QTimer timer_;
  form_widgets w_;
  phase phase_ = phase::storm;
  Qt::MouseButton held_ = Qt::NoButton;
  int pause_ms_ = 0;  // added to the wait before the next gesture, once
  bool long_drawing_started_ = false;
  clock_type::time_point long_drawing_since_;
  std::string expected_box_text_;  // the text typed after a short drag, until it is in the box
  clock_type::time_point keys_deadline_;
  QPointer<QMessageBox> dismissed_box_;  // the box being dismissed, until it has gone
  bool dismissed_by_keys_ = false;
  clock_type::time_point dismissed_since_;
  clock_type::time_point dismissal_tried_at_;
  std::string dismissal_tries_;
  std::string unreadable_;  // the text without expressions of the final checks
  bool resized_behind_the_box_ = false;
  clock_type::time_point brought_back_at_;
  std::optional<clock_type::time_point> minimise_asked_at_;
  std::optional<clock_type::time_point>
      calm_since_;  // since the window last looked calm  // until the window is minimised
  bool retype_ = false;
  bool save_pending_ = false;  // the last save answered is not yet written
  bool copy_pending_ = false;  // the last copy asked for is not yet on the clipboard  // a final
                               // text was typed while a file dialog was open
  user_input input_;
  scratch_pictures pictures_;
  std::vector<std::string> saved_;  // the files the save dialogs were given
  file_dialog_answerer dialogs_{[this](const QFileDialog& d) { return choose_picture(d); }};
  gesture_log log_;
  storm_counts counts_;
  std::string failure_;
};

std::uint64_t seed_from(int argc, char** argv) {
  if (argc > 2) {
    return std::strtoull(argv[2], nullptr, 10);
  }
  return static_cast<std::uint64_t>(clock_type::now().time_since_epoch().count()) % 1000000007u;
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
  const std::uint64_t seed = seed_from(argc, argv);
  std::printf("window storm: seed %llu, %.0f s\n", static_cast<unsigned long long>(seed), seconds);
  std::fflush(stdout);
  debug_options::configure_d_pool();
  QApplication application(argc, argv);
  const scratch_state_home home;
  const auto started = clock_type::now();
  gesture_storm storm(seed, seconds);
  app::run();
  const double took = std::chrono::duration<double>(clock_type::now() - started).count();

  std::string failure = storm.failure();
  if (failure.empty() && !storm.finished()) {
    failure = "the window closed before exit was typed";
  }
  if (failure.empty() && !debug_options::d_pool.clean()) {
    failure = "the storage pool is not clean";
  }
  debug_options::d_pool.print_report(stdout);
  const storm_counts& c = storm.counts();
  std::printf(
      "window storm: seed %llu, %.1f s: %d texts, %d drags (%d then typing at once), %d wheel "
      "bursts, %d resizes (%d behind a box), %d minimised, %d boxes dismissed, %d rests (%d "
      "readouts): %s\n",
      static_cast<unsigned long long>(seed), took, c.texts, c.drags, c.typed_after_drags, c.wheels,
      c.resizes, c.resizes_behind_boxes, c.minimised, c.boxes, c.hovers, c.readouts,
      failure.empty() ? "passed" : "FAILED");
  if (!failure.empty()) {
    std::printf("FAILED (seed %llu): %s\nthe last gestures:\n",
                static_cast<unsigned long long>(seed), failure.c_str());
    storm.log().print(stdout);
    return 1;
  }
  return 0;
}
