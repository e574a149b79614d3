// The picture keys of the real window on the toolkit's offscreen platform:
// Ctrl+S saves, Ctrl+O opens, Ctrl+Shift+C copies, each through the toolkit's
// input and, for the first two, its file dialog answered by typing a path.
// Run at the pixel ratio of the screen (ctest runs it at 1 and at 2).

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/picture.h"
#include "app/window/command_line.h"
#include "app/window/main_window.h"
#include "app/window/picture_commands.h"
#include "debug_options/checked_pool.h"
#include "file_dialogs.h"
#include "float_80/bits.h"
#include "form_widgets.h"
#include "message_boxes.h"
#include "picture_files/record_reader.h"
#include "platform/gdi/gdi.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi/form_geometry.h"
#include "platform/winapi/message_loop.h"
#include "platform/winapi/window_text.h"
#include "reference_pass.h"
#include "scratch_folder.h"
#include "started_window.h"

namespace {

namespace app = plotwork_test_main;
using picture_files::picture_format;

// The picture's pixels as 0x00RRGGBB, top row first, as an image file holds them.
std::vector<std::uint32_t> field_rows(const winapi::bitmaps::tbitmap& b) {
  const std::vector<std::uint32_t> bottom_up = pixels_of(b);
  std::vector<std::uint32_t> rows;
  for (int y = b.sizey - 1; y >= 0; --y) {
    const auto row = bottom_up.begin() + static_cast<std::ptrdiff_t>(y) * b.sizex;
    rows.insert(rows.end(), row, row + b.sizex);
  }
  return rows;
}

std::vector<std::uint32_t> image_rows(const QImage& image) {
  std::vector<std::uint32_t> rows;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      rows.push_back(image.pixel(x, y) & 0xFFFFFF);
  return rows;
}

// What corvale-cli render writes for the field's text and view.
std::string rendered(const std::string& text, picture_format format) {
  app::drawing_report report;
  return app::render_picture({.text = text,
                              .view = state().dp,
                              .ratio = state().ratio,
                              .format = format,
                              .process_messages = {}},
                             report);
}

class picture_keys : public scratch_folder_test {
 protected:
  void SetUp() override {
    scratch_folder_test::SetUp();
    w = program();
    back_to_the_start_up_layout_and_view();
    run_command("x");
  }

  void run_command(const QString& text) {
    type_and_enter(w.expression, text);
    pump();
  }

  void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(w.expression, key, modifiers);
    pump();
  }

  // A pan by a few pixels, then a wheel notch up about a point off the centre.
  void pan_and_zoom() {
    QTest::mousePress(w.form, Qt::LeftButton, {}, {400, 150});
    QTest::mouseMove(w.form, {433, 129});
    QTest::mouseRelease(w.form, Qt::LeftButton, {}, {433, 129});
    pump();
    const QPoint at{371, 88};
    QWheelEvent wheel(at, w.form->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.form, &wheel);
    pump();
  }

  std::string box_text() const { return w.expression->text().toStdString(); }

  form_widgets w;
};

struct save_case {
  const char* name;
  const char* text;
  picture_format format;
};

class picture_keys_save : public picture_keys, public ::testing::WithParamInterface<save_case> {};

// The bytes of the file are those corvale-cli render writes for the field's view and
// ratio, and its record holds that view bit for bit.
TEST_P(picture_keys_save, ctrl_s_writes_what_render_writes_for_the_field_after_gestures) {
  run_command(GetParam().text);
  pan_and_zoom();
  ASSERT_NE(state().dp.shiftx, 0.0L);
  ASSERT_NE(state().dp.scale, 100.0L);
  const std::string file = path(GetParam().name);
  const file_dialog_answerer answerer({QString::fromStdString(file)});
  press(Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(answerer.seen().size(), 1u);
  EXPECT_EQ(answerer.seen()[0].title, "Сохранить график");
  EXPECT_TRUE(answerer.seen()[0].name_field_focused);
  EXPECT_TRUE(contents_of(file) == rendered(GetParam().text, GetParam().format));
  const picture_files::picture_record record = picture_files::read_record(file);
  EXPECT_TRUE(same_bits(record.view, state().dp));
  EXPECT_EQ(record.ratio.value(), state().ratio.value());
  EXPECT_EQ(record.text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(formats, picture_keys_save,
                         ::testing::Values(save_case{"a.png", "sin(x) x*x/4", picture_format::png},
                                           save_case{"b.SVG", "sin(x) x*x/4", picture_format::svg},
                                           save_case{"c.svg", "tg(x)", picture_format::svg}),
                         [](const ::testing::TestParamInfo<save_case>& row) {
                           return std::string(row.param.name).substr(0, 1);
                         });

// The field shows the text last drawn; an edit not yet submitted is no part of its picture.
TEST_F(picture_keys, ctrl_s_saves_the_drawn_text_and_a_name_without_extension_as_png) {
  run_command("cos(x)");
  QTest::keyClicks(w.expression, "+1");
  const file_dialog_answerer answerer({QString::fromStdString(path("plain"))});
  press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(entries(), (std::vector<std::string>{"plain.png"}));
  EXPECT_TRUE(contents_of(path("plain.png")) == rendered("cos(x)", picture_format::png));
}

TEST_F(picture_keys, a_cancelled_dialog_writes_nothing) {
  const file_dialog_answerer answerer;
  press(Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(answerer.seen().size(), 1u);
  EXPECT_TRUE(entries().empty());
}

// The save draws the complete picture for the file during the drawing's pump; the
// running pass goes on and ends with the picture the command line draws.
TEST_F(picture_keys, ctrl_s_during_a_long_drawing_saves_the_complete_picture) {
  const char* const slow = "integral(sin(intvar*x),0,1,20000) tg(x)";
  const file_dialog_answerer answerer({QString::fromStdString(path("during.png"))});
  bool during = false;
  QTimer::singleShot(40, w.form, [&] {
    during = state().doing_graph;
    QTest::keyClick(w.expression, Qt::Key_S, Qt::ControlModifier);
  });
  run_command(slow);
  ASSERT_TRUE(during);
  ASSERT_EQ(answerer.seen().size(), 1u);
  EXPECT_TRUE(contents_of(path("during.png")) == rendered(slow, picture_format::png));
  EXPECT_EQ(
      field_rows(state().buf),
      image_rows(QImage::fromData(QByteArray::fromStdString(rendered(slow, picture_format::png)))));
  EXPECT_EQ(debug_options::d_pool.misuses(), 0u);
}

// The window goes on answering while a save draws its picture: a timer fires while the SVG
// is written into its temporary, and the file is then still the whole picture.
TEST_F(picture_keys, the_window_answers_while_a_save_draws) {
  const char* const slow = "integral(sin(intvar*x),0,1,20000) tg(x)";
  run_command(slow);
  const std::string file = path("answering.svg");
  const file_dialog_answerer answerer({QString::fromStdString(file)});
  bool answered_while_drawing = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const std::vector<std::string> names = entries();
    answered_while_drawing |= std::any_of(names.begin(), names.end(), [](const std::string& n) {
      return n.starts_with(".answering.svg.");
    });
  });
  watch.start(5);
  QTest::keyClick(w.expression, Qt::Key_S, Qt::ControlModifier);
  pump();
  watch.stop();
  ASSERT_EQ(answerer.seen().size(), 1u);
  EXPECT_TRUE(answered_while_drawing);
  EXPECT_TRUE(contents_of(file) == rendered(slow, picture_format::svg));
}

// Saves and copies asked for while a picture is drawn for a file wait for it instead of
// drawing inside its pump: the files are written in the order asked, never one while an
// earlier one is still being drawn, and three copies asked meanwhile come to one.
TEST_F(picture_keys, saves_and_copies_asked_during_a_save_wait_their_turn) {
  const char* const slow = "integral(sin(intvar*x),0,1,20000) tg(x)";
  run_command(slow);
  const std::string first = path("first.svg");
  const std::string second = path("second.png");
  const file_dialog_answerer answerer(
      {QString::fromStdString(first), QString::fromStdString(second)});
  int clipboard_changes = 0;
  QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, w.form,
                   [&] { ++clipboard_changes; });
  bool asked = false;
  bool second_while_first_drawn = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const std::vector<std::string> names = entries();
    const bool first_drawn = std::any_of(names.begin(), names.end(), [](const std::string& n) {
      return n.starts_with(".first.svg.");
    });
    second_while_first_drawn |= first_drawn && std::filesystem::exists(second);
    if (first_drawn && !asked) {
      asked = true;
      QTest::keyClick(w.expression, Qt::Key_S, Qt::ControlModifier);
      for (int i = 0; i < 3; ++i) {
        QTest::keyClick(w.expression, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
      }
    }
  });
  watch.start(5);
  press(Qt::Key_S, Qt::ControlModifier);
  watch.stop();
  ASSERT_TRUE(asked);
  ASSERT_EQ(answerer.seen().size(), 2u);
  EXPECT_FALSE(second_while_first_drawn);
  EXPECT_TRUE(contents_of(first) == rendered(slow, picture_format::svg));
  EXPECT_TRUE(contents_of(second) == rendered(slow, picture_format::png));
  EXPECT_EQ(clipboard_changes, 1);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->data("image/png").toStdString() == rendered(slow, picture_format::png));
}

// A text typed once the open dialog is answered wins over the picture opened, even when a
// drawing started behind the dialog (by a resize) still runs as it is answered: the opened
// picture comes first, then the text.
TEST_F(picture_keys, a_text_typed_after_the_open_dialog_is_answered_is_drawn_last) {
  const char* const slow = "integral(sin(intvar*x),0,1,20000) tg(x)";
  const std::string file = path("opened.png");
  write_file(file, rendered("sin(x)", picture_format::png));
  run_command(slow);
  enum class stage { dialog, drawing_behind, typed } now = stage::dialog;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    QFileDialog* dialog = open_file_dialog();
    if (now == stage::dialog && dialog) {
      w.form->resize(w.form->width() + 7, w.form->height());
      now = stage::drawing_behind;
    } else if (now == stage::drawing_behind && dialog && state().doing_graph) {
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      name->setText(QString::fromStdString(file));
      QTest::keyClick(name, Qt::Key_Return);  // the dialog is answered and gone
      ASSERT_EQ(open_file_dialog(), nullptr);
      type_and_enter(w.expression, "-x");
      now = stage::typed;
    }
  });
  user.start(5);
  press(Qt::Key_O, Qt::ControlModifier);
  user.stop();
  ASSERT_EQ(now, stage::typed);
  EXPECT_EQ(box_text(), "-x");
  EXPECT_FALSE(state().doing_graph);
  EXPECT_EQ(
      field_rows(state().buf),
      image_rows(QImage::fromData(QByteArray::fromStdString(rendered("-x", picture_format::png)))));
}

// A drawing started behind a box (by a resize) and cut short when the box is dismissed is
// drawn again whole once the box's caller, here a failed save, has gone on.
TEST_F(picture_keys, a_drawing_behind_a_dismissed_box_is_drawn_whole_after_it) {
  const char* const slow = "integral(sin(intvar*x),0,1,20000) tg(x)";
  run_command(slow);
  const file_dialog_answerer answerer({QString::fromStdString(path("missing/x.png"))});
  enum class stage { box, drawing_behind, dismissed } now = stage::box;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    QMessageBox* box = open_message_box();
    if (now == stage::box && box) {
      w.form->resize(w.form->width() + 7, w.form->height());
      now = stage::drawing_behind;
    } else if (now == stage::drawing_behind && box && state().doing_graph) {
      box->button(QMessageBox::Ok)->click();
      now = stage::dismissed;
    }
  });
  user.start(5);
  press(Qt::Key_S, Qt::ControlModifier);
  user.stop();
  ASSERT_EQ(now, stage::dismissed);
  EXPECT_FALSE(state().doing_graph);
  EXPECT_EQ(
      field_rows(state().buf),
      image_rows(QImage::fromData(QByteArray::fromStdString(rendered(slow, picture_format::png)))));
}

// A write that fails (here past the file size limit, as a full disk or a quota fails it)
// leaves the old file as it was and no temporary, and its box names the file and the cause.
TEST_F(picture_keys, a_failed_save_keeps_the_old_file_and_names_file_and_cause) {
  const std::string file = path("old.png");
  write_file(file, "old contents");
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  small.rlim_cur = 1000;
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const message_box_closer closer;
  const file_dialog_answerer answerer({QString::fromStdString(file)});
  press(Qt::Key_S, Qt::ControlModifier);
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);
  ASSERT_EQ(answerer.seen().size(), 1u);
  EXPECT_TRUE(answerer.seen()[0].replacement_confirmed);
  EXPECT_EQ(contents_of(file), "old contents");
  EXPECT_EQ(entries(), (std::vector<std::string>{"old.png"}));
  ASSERT_EQ(closer.seen().size(), 1u);
  EXPECT_EQ(closer.seen()[0].caption, "ERROR");
  EXPECT_EQ(closer.seen()[0].text.rfind("Не удаётся сохранить график в \"" + file + "\"!\n", 0), 0u)
      << closer.seen()[0].text;
  EXPECT_NE(closer.seen()[0].text.find("File too large"), std::string::npos)
      << closer.seen()[0].text;
}

TEST_F(picture_keys, a_save_into_a_missing_folder_names_the_file_and_the_cause) {
  const std::string file = path("missing/a.png");
  const message_box_closer closer;
  app::save_shown_picture(file);
  ASSERT_EQ(closer.seen().size(), 1u);
  EXPECT_EQ(closer.seen()[0].text.rfind("Не удаётся сохранить график в \"" + file + "\"!\n", 0), 0u)
      << closer.seen()[0].text;
  EXPECT_NE(closer.seen()[0].text.find("No such file or directory"), std::string::npos)
      << closer.seen()[0].text;
}

// Opened, a picture of the field's size comes back pixel for pixel: its text in the box
// and drawn at the recorded centre and scale.
TEST_F(picture_keys, ctrl_o_reopens_a_picture_pixel_for_pixel) {
  const std::string text = "sin(x)*x x*x/4-1";
  plotwork::tdrawing_params view;
  view.scale = 37.25L;
  view.shiftx = 0.3L;
  view.shifty = -1.0L / 3.0L;
  const std::string file = path("saved.png");
  app::save_picture(file, {.text = text, .view = view, .ratio = state().ratio});
  const file_dialog_answerer answerer({QString::fromStdString(file)});
  press(Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(answerer.seen().size(), 1u);
  EXPECT_EQ(answerer.seen()[0].title, "Открыть график");
  EXPECT_EQ(box_text(), text);
  EXPECT_TRUE(same_bits(state().dp, view));
  const QImage image(QString::fromStdString(file));
  ASSERT_EQ(image.width(), state().buf.sizex);
  EXPECT_EQ(field_rows(state().buf), image_rows(image));
  EXPECT_EQ(app::window().drawn_text, text);
}

struct unopenable {
  const char* name;
  const char* contents;  // nullptr: a plain PNG the toolkit wrote, with no record
  const char* cause;
};

class picture_keys_open_failure : public picture_keys,
                                  public ::testing::WithParamInterface<unopenable> {};

TEST_P(picture_keys_open_failure, gives_one_box_naming_the_file_and_changes_nothing) {
  run_command("cos(x)");
  pan_and_zoom();
  const plotwork::tdrawing_params view = state().dp;
  const std::vector<std::uint32_t> field = pixels_of(state().buf);
  const std::string file = path(GetParam().name);
  if (GetParam().contents) {
    write_file(file, GetParam().contents);
  } else {
    QImage plain(20, 10, QImage::Format_RGB32);
    plain.fill(Qt::white);
    ASSERT_TRUE(plain.save(QString::fromStdString(file), "PNG"));
  }
  const message_box_closer closer;
  app::open_picture(file);
  ASSERT_EQ(closer.seen().size(), 1u);
  EXPECT_EQ(closer.seen()[0].text,
            "Не удаётся открыть график \"" + file + "\"!\n" + file + GetParam().cause)
      << closer.seen()[0].text;
  EXPECT_EQ(box_text(), "cos(x)");
  EXPECT_TRUE(same_bits(state().dp, view));
  EXPECT_EQ(pixels_of(state().buf), field);
}

INSTANTIATE_TEST_SUITE_P(
    files, picture_keys_open_failure,
    ::testing::Values(unopenable{"plain.png", nullptr, " has no Corvale record"},
                      unopenable{"notes.png", "x*x\n", " is not a PNG or SVG picture"}),
    [](const ::testing::TestParamInfo<unopenable>& row) {
      return std::string(row.param.name).substr(0, 5);
    });

// Both formats at once, each the bytes the command line renders for the field.
TEST_F(picture_keys, ctrl_shift_c_puts_the_png_and_the_svg_on_the_clipboard) {
  run_command("sin(x) cos(x)");
  pan_and_zoom();
  press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->data("image/png").toStdString() ==
              rendered("sin(x) cos(x)", picture_format::png));
  EXPECT_TRUE(data->data("image/svg+xml").toStdString() ==
              rendered("sin(x) cos(x)", picture_format::svg));
  ASSERT_TRUE(data->hasImage());
  EXPECT_EQ(image_rows(qvariant_cast<QImage>(data->imageData())), field_rows(state().buf));
}

// corvale FILE.png starts from the picture's record, exactly; options given override its view.
TEST_F(picture_keys, the_command_line_starts_from_a_pictures_record) {
  plotwork::tdrawing_params view;
  view.buf_size = {320, 310};
  view.scale = 41.5L;
  view.shiftx = -0.7L;
  view.shifty = 1.0L / 7.0L;
  const std::string file = path("start.svg");
  app::save_picture(file, {.text = "x*x 1/x",
                           .view = view,
                           .ratio = {},
                           .format = picture_format::svg,
                           .process_messages = {}});
  std::string arguments[] = {"corvale", file};
  char* argv[] = {arguments[0].data(), arguments[1].data()};
  const auto asked = app::read_command_line(2, argv);
  ASSERT_TRUE(std::holds_alternative<app::start_request>(asked));
  EXPECT_TRUE(same_bits(std::get<app::start_request>(asked).view, view));
  EXPECT_EQ(std::get<app::start_request>(asked).text, "x*x 1/x");
  std::string with_scale[] = {"corvale", "--scale", "50", file};
  char* argv_with_scale[] = {with_scale[0].data(), with_scale[1].data(), with_scale[2].data(),
                             with_scale[3].data()};
  const auto overridden = app::read_command_line(4, argv_with_scale);
  ASSERT_TRUE(std::holds_alternative<app::start_request>(overridden));
  EXPECT_EQ(std::get<app::start_request>(overridden).view.scale, 50.0L);
  EXPECT_TRUE(
      float_80::same_bits(std::get<app::start_request>(overridden).view.shiftx, view.shiftx));
}

TEST_F(picture_keys, the_command_line_refuses_a_picture_without_a_record_with_status_1) {
  const std::string file = path("plain.png");
  QImage plain(20, 10, QImage::Format_RGB32);
  plain.fill(Qt::white);
  ASSERT_TRUE(plain.save(QString::fromStdString(file), "PNG"));
  std::string arguments[] = {"corvale", file};
  char* argv[] = {arguments[0].data(), arguments[1].data()};
  ::testing::internal::CaptureStderr();
  const auto asked = app::read_command_line(2, argv);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "corvale: " + file + " has no Corvale record\n");
  ASSERT_TRUE(std::holds_alternative<int>(asked));
  EXPECT_EQ(std::get<int>(asked), 1);
}

}  // namespace
