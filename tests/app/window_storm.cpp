// A storm of random gestures on the real window, on the toolkit's offscreen
// platform: texts (long, failing and huge ones among them) and Enter while
// drawings run, left and right drags, wheel bursts, resizes, minimise and
// restore, error boxes dismissed late, Ctrl+0, Alt+Left and Alt+Right, zoom
// bands (some cancelled by Esc), all fed through the toolkit's input so
// that they wait in the program's queue and reach the window from inside the
// pumps of running passes, at any depth. Then the last text must be drawn
// and tabulated exactly as corvale-cli does it, a close request made while an
// error box is open must close the window once the box is dismissed, and the
// storage pool must be clean: no misuse, no block left.
//
// window_storm [SECONDS [SEED]]: SEED picks the sequence of gestures (the
// pumps' timing still varies from run to run); without one it is drawn from
// the clock. The seed and a one-line summary go to standard output; a failure
// prints the seed and the last gestures; every gesture also goes to standard
// error as it is made.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/window/main_window.h"
#include "debug_options/checked_pool.h"
#include "form_widgets.h"
#include "message_boxes.h"
#include "platform/user/user.h"
#include "platform/winapi/window_text.h"
#include "reference_pass.h"
#include "scratch_state_home.h"

namespace {

namespace app = plotwork_test_main;
using clock_type = std::chrono::steady_clock;

constexpr const char* final_text = "sin(x) cos(x) x*x/4";
constexpr const char* parse_error_prefix = "Не удаётся распознать \"";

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
    timer_.setSingleShot(true);
    timer_.start(50);
  }

  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  const gesture_log& log() const { return log_; }
  const storm_counts& counts() const { return counts_; }
  bool finished() const { return phase_ == phase::closing && closed_; }

 private:
  enum class phase { storm, last_text, box_then_close, closing };

  void tick() {
    if (!w_.form) {
      w_ = find_form_widgets(app::prompt);
    }
    if (w_.form) {
      failed() ? abandon() : step();
    }
    if (phase_ != phase::closing || !closed_) {
      timer_.start(phase_ == phase::storm ? std::exchange(pause_ms_, 0) + below(25) : 20);
    }
  }

  void step() {
    switch (phase_) {
      case phase::storm:
        if (clock_type::now() < deadline_) {
          dismiss_boxes_sometimes();
          random_gesture();
        } else {
          begin_last_text();
        }
        break;
      case phase::last_text:
        check_last_text();
        break;
      case phase::box_then_close:
        close_behind_the_box();
        break;
      case phase::closing:
        dismiss_box_after_the_close_request();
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
    switch (below(23)) {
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
        view_gesture();
        break;
      case 18:
        recall_texts();
        break;
      case 19:
        hover();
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
      QTest::keyClick(w_.expression, Qt::Key_Return);
      return;
    }
    log_.add("type " + text + ", Enter");
    type_command(text);
  }

  void type_command(const std::string& text) {
    type_and_enter(w_.expression, QString::fromStdString(text));
  }

  void press_enter() {
    log_.add("Enter");
    QTest::keyClick(w_.expression, Qt::Key_Return);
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

  void drag(Qt::MouseButton button, const char* name) {
    ++counts_.drags;
    const QPoint from = in_form();
    QTest::mousePress(w_.form, button, {}, from);
    std::string path = std::string(name) + " drag from " + text_of(from);
    for (int i = below(6); i >= 0; --i) {
      const QPoint p = anywhere();
      QTest::mouseMove(w_.form, p);
      path += " " + text_of(p);
    }
    if (chance(70)) {
      QTest::mouseRelease(w_.form, button, {}, anywhere());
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
      QTest::mouseMove(w_.form, p);
      QTest::mouseRelease(w_.form, held_, {}, p);
      log_.add("move to " + text_of(p) + ", release the held button");
      held_ = Qt::NoButton;
    } else {
      const QPoint p = anywhere();
      QTest::mouseMove(w_.form, p);
      log_.add("move to " + text_of(p));
    }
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
    const QPoint from = in_form();
    const QPoint to = anywhere();
    QTest::mousePress(w_.form, Qt::LeftButton, Qt::ControlModifier, from);
    QTest::mouseMove(w_.form, to);
    std::string path = "zoom band from " + text_of(from) + " to " + text_of(to);
    if (chance(20)) {
      QTest::keyClick(w_.form, Qt::Key_Escape);
      path += ", Esc";
    }
    if (chance(80)) {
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
    const int distance = chance(50) ? 120 : -120;
    for (int i = 0; i < notches; ++i) {
      QWheelEvent wheel(at, w_.form->mapToGlobal(at), QPoint(), QPoint(0, distance), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(w_.form, &wheel);
    }
    log_.add("wheel " + std::to_string(notches) + (distance > 0 ? " up at " : " down at ") +
             text_of(at));
  }

  void resize() {
    ++counts_.resizes;
    const QSize size(200 + below(900), 150 + below(650));
    log_.add("resize to " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
    w_.form->resize(size);
  }

  void minimise_or_restore() {
    if (w_.form->isMinimized()) {
      log_.add("restore");
      w_.form->showNormal();
    } else {
      ++counts_.minimised;
      log_.add("minimise");
      w_.form->showMinimized();
    }
  }

  // A user reads a box for a while; meanwhile the storm goes on behind it.
  void dismiss_boxes_sometimes() {
    if (open_message_box() && chance(30)) {
      dismiss_box();
    }
  }

  void dismiss_box() {
    QMessageBox* box = open_message_box();
    if (!box) {
      return;
    }
    ++counts_.boxes;
    const std::string text = box->text().toStdString();
    log_.add("dismiss the box \"" + text.substr(0, 60) + "\"");
    if (box->windowTitle() != "ERROR" || !text.starts_with(parse_error_prefix)) {
      fail("an error box nobody asked for: " + text);
    }
    box->button(QMessageBox::Ok)->click();
  }

  void begin_last_text() {
    if (held_ != Qt::NoButton) {
      QTest::mouseRelease(w_.form, held_, {}, in_form());
      held_ = Qt::NoButton;
    }
    if (w_.form->isMinimized()) {
      w_.form->showNormal();
    }
    while (open_message_box()) {
      dismiss_box();
    }
    log_.add(std::string("the last text: ") + final_text);
    type_command(final_text);
    phase_ = phase::last_text;
    last_text_deadline_ = clock_type::now() + std::chrono::seconds(20);
  }

  // The last request wins: once no pass runs, the field and the table are the
  // ones corvale-cli gives for the last text and the view the storm left.
  void check_last_text() {
    if (open_message_box()) {
      dismiss_box();  // a text typed before the last one failed; the last waits behind its box
      return;
    }
    const app::plot_state& s = *app::window().state;
    if (!s.doing_graph &&
        winapi::strings::get_text(app::window().expression.handle) == final_text) {
      const reference_result reference = reference_pass(final_text, s.dp);
      if (pixels_of(s.buf) == reference.pixels &&
          winapi::strings::get_text(app::window().table.handle) == reference.table) {
        log_.add("the last text is drawn and tabulated completely");
        type_command("x$");
        phase_ = phase::box_then_close;
        return;
      }
    }
    if (clock_type::now() > last_text_deadline_) {
      fail("the last text was never drawn and tabulated as corvale-cli does it: " +
           what_differs(s));
    }
  }

  static std::string what_differs(const app::plot_state& s) {
    const std::string text = winapi::strings::get_text(app::window().expression.handle);
    const std::string box = "the expression box holds " + text.substr(0, 60) + " (" +
                            std::to_string(text.size()) + " bytes)";
    if (s.doing_graph) {
      return "a pass still runs over " + std::to_string(func_lib::f80_parser::get_count(s.funcs)) +
             " expressions; " + box;
    }
    if (text != final_text) {
      return box;
    }
    const reference_result reference = reference_pass(final_text, s.dp);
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

  void close_behind_the_box() {
    if (!open_message_box()) {
      return;  // the text is still on its way
    }
    log_.add("close request while the box is open");
    w_.form->close();
    phase_ = phase::closing;
  }

  // The window is still there (had the request closed it, the loop would have
  // ended before this tick); once the box goes, the request is carried out.
  void dismiss_box_after_the_close_request() {
    dismiss_box();
    closed_ = true;
  }

  // After a failure: the boxes go and the window is asked to close, so that
  // the program ends and reports.
  void abandon() {
    while (QMessageBox* box = open_message_box()) {
      box->button(QMessageBox::Ok)->click();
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
  clock_type::time_point last_text_deadline_;
  QTimer timer_;
  form_widgets w_;
  phase phase_ = phase::storm;
  bool closed_ = false;
  Qt::MouseButton held_ = Qt::NoButton;
  int pause_ms_ = 0;  // added to the wait before the next gesture, once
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
    failure = "the window closed before the storm ended";
  }
  if (failure.empty() && !debug_options::d_pool.clean()) {
    failure = "the storage pool is not clean";
  }
  debug_options::d_pool.print_report(stdout);
  const storm_counts& c = storm.counts();
  std::printf(
      "window storm: seed %llu, %.1f s: %d texts, %d drags, %d wheel bursts, %d resizes, "
      "%d minimised, %d boxes dismissed, %d rests (%d readouts): %s\n",
      static_cast<unsigned long long>(seed), took, c.texts, c.drags, c.wheels, c.resizes,
      c.minimised, c.boxes, c.hovers, c.readouts, failure.empty() ? "passed" : "FAILED");
  if (!failure.empty()) {
    std::printf("FAILED (seed %llu): %s\nthe last gestures:\n",
                static_cast<unsigned long long>(seed), failure.c_str());
    storm.log().print(stdout);
    return 1;
  }
  return 0;
}
