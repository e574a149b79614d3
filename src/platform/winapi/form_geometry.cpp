// Sizes and points of forms.

#include "platform/winapi/form_geometry.h"

#include "platform/user/constants.h"
#include "platform/user/user.h"

namespace winapi::forms {
namespace {

// A window manager that keeps moving the goal gets no more passes than this.
constexpr int max_client_size_passes = 16;

int width_of(const user::RECT& r) {
  return r.right - r.left;
}

int height_of(const user::RECT& r) {
  return r.bottom - r.top;
}

void move_horizontal_edge(user::RECT& r, WPARAM edge, const tsize_rule& rule, int dx) {
  switch (edge) {
    case user::WMSZ_LEFT:
      r.left = r.right - (rule.cx + dx);
      break;
    case user::WMSZ_RIGHT:
      r.right = r.left + (rule.cx + dx);
      break;
    case user::WMSZ_TOPLEFT:
    case user::WMSZ_BOTTOMLEFT:
      r.left = r.right - (rule.sx + dx);
      break;
    case user::WMSZ_TOPRIGHT:
    case user::WMSZ_BOTTOMRIGHT:
      r.right = r.left + (rule.sx + dx);
      break;
    default:
      break;
  }
}

void move_vertical_edge(user::RECT& r, WPARAM edge, const tsize_rule& rule, int dy) {
  switch (edge) {
    case user::WMSZ_TOP:
      r.top = r.bottom - (rule.cy + dy);
      break;
    case user::WMSZ_BOTTOM:
      r.bottom = r.top + (rule.cy + dy);
      break;
    case user::WMSZ_TOPLEFT:
    case user::WMSZ_TOPRIGHT:
      r.top = r.bottom - (rule.sy + dy);
      break;
    case user::WMSZ_BOTTOMLEFT:
    case user::WMSZ_BOTTOMRIGHT:
      r.bottom = r.top + (rule.sy + dy);
      break;
    default:
      break;
  }
}

}  // namespace

void set_client_size(HWND handle, user::SIZE new_size) {
  user::RECT previous{};
  for (int pass = 0; pass < max_client_size_passes; ++pass) {
    user::RECT client;
    user::GetClientRect(handle, &client);
    const int dx = new_size.cx - width_of(client);
    const int dy = new_size.cy - height_of(client);
    const bool stuck = pass > 0 && width_of(client) == width_of(previous) &&
                       height_of(client) == height_of(previous);
    if ((dx == 0 && dy == 0) || stuck) {
      return;
    }
    previous = client;
    user::RECT window;
    user::GetWindowRect(handle, &window);
    user::MoveWindow(handle, window.left - dx / 2, window.top - dy / 2, width_of(window) + dx,
                     height_of(window) + dy, user::TRUE);
  }
}

gdi::POINT lparam_to_point(HWND handle, LPARAM lp) {
  gdi::POINT point = user::unpacked_point(lp);
  user::ScreenToClient(handle, &point);
  return point;
}

user::SIZE get_screen_size() {
  return user::SIZE{user::GetSystemMetrics(user::SM_CXSCREEN),
                    user::GetSystemMetrics(user::SM_CYSCREEN)};
}

thandler_result hold_size(tmessage& m, tsizer sizer) {
  if (m.lp == 0) {
    return {0, true};
  }
  user::RECT client;
  user::RECT window;
  user::GetClientRect(m.handle, &client);
  user::GetWindowRect(m.handle, &window);
  const int dx = width_of(window) - width_of(client);
  const int dy = height_of(window) - height_of(client);
  auto& proposed = *reinterpret_cast<user::RECT*>(m.lp);
  const tsize_rule rule = sizer(width_of(proposed) - dx, height_of(proposed) - dy);
  move_horizontal_edge(proposed, m.wp, rule, dx);
  move_vertical_edge(proposed, m.wp, rule, dy);
  return {0, true};
}

}  // namespace winapi::forms
