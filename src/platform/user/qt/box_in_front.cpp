/*
 * Filters the owner's events and answers its activation by raising the box and giving it the
 * keyboard. With several boxes on one owner, each has its own filter, and the check for the front
 * box lets one of them act.
 */
#include "qt/box_in_front.h"

#include <QEvent>

#include "qt/keyboard_focus.h"

namespace user::detail {

box_in_front::box_in_front(QWidget& box, QWidget& owner) : box_(&box), owner_(&owner) {
  owner.installEventFilter(this);
}

bool box_in_front::eventFilter(QObject* watched, QEvent* event) {
  if (watched == owner_ && event->type() == QEvent::WindowActivate && box_ && box_->isVisible() &&
      is_the_front_box()) {
    box_->raise();
    give_focus(box_->focusWidget() ? *box_->focusWidget() : *box_);
  }
  // The owner still handles its activation itself.
  return false;
}

// The owner's children are in creation order: the last visible dialog opened last.
bool box_in_front::is_the_front_box() const {
  const QList<QWidget*> children = owner_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if ((*it)->windowType() == Qt::Dialog && (*it)->isVisible()) {
      return *it == box_;
    }
  }
  return false;
}

}  // namespace user::detail
