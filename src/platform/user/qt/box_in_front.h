#pragma once
// An open message box (or file dialog) stays in front of the window it
// belongs to, as a window manager keeps a modal box on the desktop the
// program was written for.
// Whenever that window is activated while the box is open (a click on it,
// which the toolkit answers itself where no window manager does; the window
// restored; the program moving the focus there), the box is raised over it
// and takes the activation and the keyboard back. Of several boxes of one
// window the one opened last does.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace user::detail {

class box_in_front : public QObject {
 public:
  // Watches the owner for as long as this object lives.
  box_in_front(QWidget& box, QWidget& owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool is_the_front_box() const;

  QPointer<QWidget> box_;
  QPointer<QWidget> owner_;
};

}  // namespace user::detail
