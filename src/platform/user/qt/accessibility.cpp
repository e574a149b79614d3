/*
 * Describes a form to assistive technology as a window whose children are its controls, followed
 * by its picture if it has one. The toolkit gets a form's interface from the installed factory,
 * while the picture's interface is registered directly when the program first describes a picture.
 * The picture's name, description and area sit in an anchor object, a child of the form: the
 * setter writes them and the interface reads them on each query, so later calls need no new
 * interface.
 */
#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "platform/user/user.h"
#include "qt/form_widget.h"
#include "qt/window_table.h"

namespace user::detail {
namespace {

constexpr const char* picture_anchor_name = "accessible picture";

// The name, description and place (client coordinates) of a form's picture,
// kept in a child of the form so that the toolkit forgets the picture's
// interface when the form goes.
class picture_anchor final : public QObject {
 public:
  using QObject::QObject;
  QString name;
  QString description;
  QRect area;
};

// The anchor class declares no Q_OBJECT, so findChild cannot search for it by type: the name finds
// the object and the cast confirms it. Null until a picture has been added.
picture_anchor* picture_of(const QWidget& form) {
  return dynamic_cast<picture_anchor*>(
      form.findChild<QObject*>(picture_anchor_name, Qt::FindDirectChildrenOnly));
}

// The picture within a form, which has no widget of its own.
class picture_accessible final : public QAccessibleInterface {
 public:
  explicit picture_accessible(picture_anchor& anchor) : anchor_(anchor) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return &anchor_; }
  QWindow* window() const override { return form().windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&form());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name          ? anchor_.name
           : t == QAccessible::Description ? anchor_.description
                                           : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  // Screen coordinates, worked out on each call so that they follow the form. An area at (10, 20)
  // of 100 by 50, in a form whose client origin is at (300, 200), gives (310, 220), still 100 by
  // 50.
  QRect rect() const override {
    return QRect(form().mapToGlobal(anchor_.area.topLeft()), anchor_.area.size());
  }
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !form().isVisible();
    return s;
  }

 private:
  // The unchecked cast holds because add_picture, which makes the anchors, always gives them a
  // form as parent.
  QWidget& form() const { return *static_cast<QWidget*>(anchor_.parent()); }

  picture_anchor& anchor_;  // which owns this interface through the toolkit's cache
};

// A form: a window whose children are its controls and, once the program
// has placed one, its picture, last.
class form_accessible final : public QAccessibleWidget {
 public:
  explicit form_accessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

  int childCount() const override { return controls() + (picture() != nullptr); }
  QAccessibleInterface* child(int index) const override {
    // The anchor is no widget, so the base class does not count it. With three controls and a
    // picture, childCount is 4 and index 3 is the picture; without one, the query for a null
    // object gives null.
    if (index == controls()) {
      return QAccessible::queryAccessibleInterface(picture());
    }
    return QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // The object is tested for null first, or an interface without an object would match a picture
    // that is absent.
    if (child && child->object() && child->object() == picture()) {
      return controls();
    }
    return QAccessibleWidget::indexOfChild(child);
  }

 private:
  int controls() const { return QAccessibleWidget::childCount(); }
  picture_anchor* picture() const { return picture_of(*widget()); }
};

// Null for anything but a form leaves that object to the toolkit's other factories.
QAccessibleInterface* describe_form(const QString&, QObject* object) {
  auto* form = dynamic_cast<form_widget*>(object);
  return form ? new form_accessible(form) : nullptr;
}

picture_anchor& add_picture(QWidget& form) {
  auto* anchor = new picture_anchor(&form);
  anchor->setObjectName(picture_anchor_name);
  // The toolkit's cache takes ownership and files the interface under its anchor, where
  // queryAccessibleInterface finds it later.
  QAccessible::registerAccessibleInterface(new picture_accessible(*anchor));
  return *anchor;
}

}  // namespace

void install_form_accessibility() {
  QAccessible::installFactory(describe_form);
}

}  // namespace user::detail

namespace user {

BOOL set_accessible_text(HWND window, const WCHAR* name, const WCHAR* description) {
  const detail::window_record* record = detail::find_window(window);
  if (!record || !record->widget) {
    return FALSE;
  }
  record->widget->setAccessibleName(QString::fromUtf16(name));
  record->widget->setAccessibleDescription(QString::fromUtf16(description));
  return TRUE;
}

BOOL set_accessible_picture(HWND form, const RECT& area, const WCHAR* name,
                            const WCHAR* description) {
  const detail::window_record* record = detail::find_window(form);
  if (!record || record->kind != detail::window_kind::form || !record->widget) {
    return FALSE;
  }
  detail::picture_anchor* picture = detail::picture_of(*record->widget);
  if (!picture) {
    picture = &detail::add_picture(*record->widget);
  }
  picture->name = QString::fromUtf16(name);
  picture->description = QString::fromUtf16(description);
  // The right and bottom edges are exclusive: left 10 and right 110 make a width of 100.
  picture->area = QRect(area.left, area.top, area.right - area.left, area.bottom - area.top);
  return TRUE;
}

}  // namespace user
