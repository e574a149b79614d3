#include "qt/controls.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <algorithm>
#include <limits>

#include "platform/gdi/font_description.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/edit_menus.h"
#include "qt/message_queue.h"
#include "qt/no_text_drag.h"
#include "qt/steady_scroll_bar.h"
#include "qt/widget_text.h"

namespace user::detail {
namespace {

// Tab stops of a multi-line edit stand every 8 average character widths.
constexpr int tab_stop_characters = 8;

bool has_frame(DWORD style, DWORD ex_style) {
  return (style & WS_BORDER) || (ex_style & WS_EX_CLIENTEDGE);
}

Qt::ScrollBarPolicy scroll_bar(bool shown) {
  return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

void set_tab_stops(QPlainTextEdit& lines) {
  lines.setTabStopDistance(tab_stop_characters * QFontMetricsF(lines.font()).averageCharWidth());
}

QWidget* make_multi_line_edit(const QString& text, DWORD style, DWORD ex_style, QWidget& parent) {
  auto* lines = new QPlainTextEdit(&parent);
  use_steady_scroll_bars(*lines);
  lines->setReadOnly(style & ES_READONLY);
  lines->setFrameShape(has_frame(style, ex_style) ? QFrame::StyledPanel : QFrame::NoFrame);
  lines->setVerticalScrollBarPolicy(scroll_bar(style & WS_VSCROLL));
  lines->setHorizontalScrollBarPolicy(scroll_bar(style & WS_HSCROLL));
  const bool wraps = !(style & (ES_AUTOHSCROLL | WS_HSCROLL));
  lines->setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  lines->setUndoRedoEnabled(false);
  keep_from_dragging_text(*lines);
  open_menus_without_a_loop(*lines);
  lines->setPlainText(with_line_feeds(text));
  set_tab_stops(*lines);
  return lines;
}

// Scrolls sideways as the caret moves; a typed or set text has no length
// limit of its own.
QWidget* make_line_edit(const QString& text, DWORD style, DWORD ex_style, QWidget& parent) {
  auto* line = new QLineEdit(&parent);
  line->setMaxLength(std::numeric_limits<int>::max());
  line->setReadOnly(style & ES_READONLY);
  line->setFrame(has_frame(style, ex_style));
  line->setText(text);
  open_menus_without_a_loop(*line);
  return line;
}

QWidget* make_button(const QString& text, DWORD style, QWidget& parent) {
  auto* button = new QPushButton(text, &parent);
  button->setAutoDefault(false);
  button->setDefault(style & BS_DEFPUSHBUTTON);
  return button;
}

bool is_button_press(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      return true;
    default:
      return false;
  }
}

// A control takes the focus when its press is dispatched, as the built-in
// controls do. The toolkit gave it when it first saw the press, if the press
// went to the control then (input_address.h), and what waited in the queue
// before the press may have moved it since. Keys typed after the press follow.
void take_focus_on_press(HWND window, const QWidget& control) {
  if (control.isEnabled() && control.focusPolicy() != Qt::NoFocus) {
    SetFocus(window);
    note_focus_click(window);
  }
}

bool is_input_message(UINT message) {
  return (message >= WM_KEYDOWN && message <= WM_SYSKEYUP) ||
         (message >= WM_MOUSEMOVE && message <= WM_MOUSEHWHEEL) || message == WM_CONTEXTMENU;
}

// Positions in UTF-16 units; -1 as the start clears the selection, an end
// of -1 or beyond the text means its end, and a start after the end
// selects backwards.
void select_text(QWidget& widget, WPARAM wp, LPARAM lp) {
  const auto start = static_cast<int>(static_cast<std::intptr_t>(wp));
  const auto end = static_cast<int>(lp);
  if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
    const int length = static_cast<int>(line->text().size());
    if (start == -1) {
      line->deselect();
      return;
    }
    const int from = std::clamp(start, 0, length);
    const int to = end < 0 ? length : std::min(end, length);
    line->setSelection(from, to - from);
  } else if (auto* lines = qobject_cast<QPlainTextEdit*>(&widget)) {
    QTextCursor cursor = lines->textCursor();
    const int length = lines->document()->characterCount() - 1;
    if (start == -1) {
      cursor.clearSelection();
    } else {
      cursor.setPosition(std::clamp(start, 0, length));
      cursor.setPosition(end < 0 ? length : std::min(end, length), QTextCursor::KeepAnchor);
    }
    lines->setTextCursor(cursor);
  }
}

// A face standing in for the one asked for gets the largest em whose cell
// (ascent plus descent) fits the character height, as on the drawing
// surface: the layout assumes the named face's cell, which is its em.
void fit_substitute_cell(QFont& font, const QString& face, int height) {
  if (QFontInfo(font).family().compare(face, Qt::CaseInsensitive) == 0) {
    return;
  }
  for (int em = height; em > 1 && QFontMetricsF(font).height() > height;) {
    font.setPixelSize(--em);
  }
}

// The face asked for first, then the system's monospaced face, as the
// drawing surface matches it; the size is the character height in pixels.
QFont toolkit_font(const gdi::LOGFONTW& description) {
  const QString face = QString::fromUtf16(description.lfFaceName);
  const int height = std::max(1, std::abs(static_cast<int>(description.lfHeight)));
  QFont font;
  font.setFamilies({face, QStringLiteral("monospace")});
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(height);
  fit_substitute_cell(font, face, height);
  if (description.lfWeight != 0) {
    font.setWeight(QFont::Weight(std::clamp(static_cast<int>(description.lfWeight), 1, 1000)));
  }
  font.setItalic(description.lfItalic);
  font.setUnderline(description.lfUnderline);
  return font;
}

void set_font(QWidget& widget, WPARAM font_handle) {
  gdi::LOGFONTW description;
  if (!gdi::GetObjectW(reinterpret_cast<gdi::HGDIOBJ>(font_handle), sizeof description,
                       &description)) {
    return;
  }
  widget.setFont(toolkit_font(description));
  if (auto* lines = qobject_cast<QPlainTextEdit*>(&widget)) {
    set_tab_stops(*lines);
  }
}

}  // namespace

std::optional<window_kind> builtin_kind(const QString& class_name) {
  if (class_name.compare(QStringLiteral("Edit"), Qt::CaseInsensitive) == 0) {
    return window_kind::edit;
  }
  if (class_name.compare(QStringLiteral("Button"), Qt::CaseInsensitive) == 0) {
    return window_kind::button;
  }
  return std::nullopt;
}

QWidget* make_control(window_kind kind, const QString& text, DWORD style, DWORD ex_style,
                      QWidget& parent) {
  if (kind == window_kind::button) {
    return make_button(text, style, parent);
  }
  return (style & ES_MULTILINE) ? make_multi_line_edit(text, style, ex_style, parent)
                                : make_line_edit(text, style, ex_style, parent);
}

LRESULT control_procedure(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  const window_record* record = find_window(window);
  if (!record || !record->widget) {
    return 0;
  }
  if (is_input_message(message)) {
    if (is_button_press(message)) {
      take_focus_on_press(window, *record->widget);
    }
    deliver_input(window, message);
    return 0;
  }
  switch (message) {
    case EM_SETSEL:
      select_text(*record->widget, wp, lp);
      return 0;
    case WM_SETFONT:
      set_font(*record->widget, wp);
      return 0;
    default:
      return DefWindowProcA(window, message, wp, lp);
  }
}

void report_clicks(const window_record& button) {
  auto* push_button = qobject_cast<QPushButton*>(button.widget.data());
  if (!push_button) {
    return;
  }
  const HWND handle = button.handle;
  QObject::connect(push_button, &QPushButton::clicked, push_button, [handle] {
    if (const window_record* record = find_window(handle)) {
      SendMessageW(record->parent, WM_COMMAND, MAKEWPARAM(record->id, BN_CLICKED),
                   static_cast<LPARAM>(handle));
    }
  });
}

}  // namespace user::detail
