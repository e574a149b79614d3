#pragma once
// The window-system operations under their Windows names, done over Qt 6
// Widgets. They give the effects the program relies on:
// - one message queue for the program. Every key, button, move and wheel
//   event that the toolkit delivers to one of our windows waits there as a
//   message and reaches its window only through DispatchMessageA; a built-in
//   control then receives the toolkit's own event, so editing works as in any
//   toolkit line edit. Size, paint and close requests of the window system
//   are queued as well; sent messages run at once;
// - the classes "Edit" (single-line, or multi-line read-only with CR LF line
//   ends) and "Button" (a click sends WM_COMMAND to its parent), and classes
//   the program registers with its own window procedure, whose windows are
//   top-level forms whose client pixels the drawing surface paints
//   (GetDC of drawing_window(handle));
// - a resize that comes from outside the program is first offered to the
//   form as WM_SIZING, with the proposed window rectangle, which the form's
//   procedure may change;
// - a stale handle is ignored: messages to it yield 0.
// Everything runs on the one thread that created the first window.

#include <cstddef>

#include "platform/user/types.h"

namespace user {

// Classes and windows. The instance handle names the program itself.
HINSTANCE GetModuleHandleA(const char* module_name);
ATOM RegisterClassA(const WNDCLASSA* window_class);
// The application icon resource of that name, or null.
HICON LoadIconA(HINSTANCE instance, const char* name);
HCURSOR LoadCursorA(HINSTANCE instance, const char* name);
// The menu argument of a child carries its id. Null when the class is
// unknown or the window system cannot be reached.
HWND CreateWindowExA(DWORD ex_style, const char* class_name, const char* window_name, DWORD style,
                     int x, int y, int width, int height, HWND parent, HMENU menu,
                     HINSTANCE instance, void* param);
HWND CreateWindowExW(DWORD ex_style, const WCHAR* class_name, const WCHAR* window_name, DWORD style,
                     int x, int y, int width, int height, HWND parent, HMENU menu,
                     HINSTANCE instance, void* param);
// Sends WM_DESTROY to the window, then to its children, and forgets them.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);

// Messages. Texts travel as UTF-16 in both forms of SendMessage: the program
// passes texts only through the wide one.
BOOL GetMessageA(MSG* msg, HWND window, UINT first, UINT last);
BOOL PeekMessageA(MSG* msg, HWND window, UINT first, UINT last, UINT remove);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
void PostQuitMessage(int exit_code);
BOOL PostMessageA(HWND window, UINT message, WPARAM wp, LPARAM lp);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wp, LPARAM lp);
LRESULT SendMessageW(HWND window, UINT message, WPARAM wp, LPARAM lp);
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wp, LPARAM lp);

// The time (milliseconds of the window system's clock) of the message taken
// from the queue last.
LONG GetMessageTime();

// Subclassing: GWLP_WNDPROC replaces the procedure that a window's messages
// go to, built-in controls' too, and yields the one it replaces (0, changing nothing, for
// a stale handle, another index or a null procedure); the new procedure hands what it leaves to
// the old one with CallWindowProcA.
LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value);
LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wp, LPARAM lp);

// The high bit is set while the key is held: VK_SHIFT, VK_CONTROL and
// VK_MENU as they were when the input message being dispatched was made,
// or now outside of one; other keys read as up.
SHORT GetKeyState(int virtual_key);

// Accelerators: a key press that matches an entry becomes WM_COMMAND with the
// entry's command in the low word, 1 in the high word and lParam 0, sent to
// the window given, and is not delivered as a key.
HACCEL CreateAcceleratorTableA(const ACCEL* entries, int count);
int TranslateAcceleratorA(HWND window, HACCEL table, MSG* msg);

// Visibility, focus, capture.
BOOL ShowWindow(HWND window, int command);
BOOL UpdateWindow(HWND window);
HWND SetFocus(HWND window);
HWND GetFocus();
HWND SetCapture(HWND window);
HWND GetCapture();
BOOL ReleaseCapture();

// Timers: every elapse milliseconds WM_TIMER with the timer's id in wParam
// is posted to the window, unless one of that timer's waits in the queue
// already; until KillTimer or the window's end. SetTimer with the id of a
// live timer of the window restarts it. The procedure must be null. Results:
// the id, or 0 for a stale handle or an id of 0.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR id);

// With TME_LEAVE, WM_MOUSELEAVE is posted once to the form when the pointer
// next leaves its client area, onto one of its controls as well; asked again
// for every leave. FALSE for a stale handle or a window that is not a form.
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);

// A tip (our own operation, as a tooltip control would give it): a small
// top-level window of one form that shows text at point (screen
// coordinates, clipped to the screen), above every other window, taking
// neither the focus nor the mouse; a screen reader announces its text. It
// stays until hide_tip, until the form hides or is minimised, or until a key
// is pressed in any of the program's windows, as tooltips go. Lines are
// separated by LF. FALSE for a stale handle or a window that is not a form.
BOOL show_tip(HWND form, POINT point, const WCHAR* text);
BOOL hide_tip(HWND form);

// A modal box with one OK button; while it is open the other windows take no
// input and keep painting.
int MessageBoxW(HWND owner, const WCHAR* text, const WCHAR* caption, UINT type);

// File dialogs, modal as the message box is. The desktop's own dialog where
// the platform offers one, the toolkit's otherwise; the file-name field has
// the focus, so a whole path typed there and Enter choose it. All texts are
// UTF-8. FALSE when the dialog was cancelled or the path chosen does not fit
// lpstrFile (which is then left as it was).
BOOL GetSaveFileNameA(OPENFILENAMEA* dialog);
BOOL GetOpenFileNameA(OPENFILENAMEA* dialog);

// The clipboard. Between OpenClipboard and CloseClipboard the program puts
// data in any number of formats; CloseClipboard offers them to the other
// programs all at once, as one entry. A format is named by its MIME type
// (RegisterClipboardFormatA("image/png")). Our own form of SetClipboardData:
// it copies size bytes instead of taking a block of global memory. An
// "image/png" is also offered as an image, for programs that read images
// rather than files. FALSE when there is no window system.
BOOL OpenClipboard(HWND owner);
BOOL EmptyClipboard();
UINT RegisterClipboardFormatA(const char* mime_type);
BOOL SetClipboardData(UINT format, const void* bytes, std::size_t size);
BOOL CloseClipboard();

// Geometry in pixels. A form's window rectangle includes the frame the
// window manager draws around it; its client area is empty while minimised.
int GetSystemMetrics(int index);
BOOL GetClientRect(HWND window, RECT* rect);
BOOL GetWindowRect(HWND window, RECT* rect);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL ScreenToClient(HWND window, POINT* point);
BOOL ClientToScreen(HWND window, POINT* point);
// Device pixels per pixel of the geometry above, on the screen the window shows on (Qt's
// devicePixelRatioF: 2 on a screen scaled by 2, 1.5 by 1.5); 1 for a stale handle. A form's
// client area, as GetDC of drawing_window draws into it, has this many device pixels per
// pixel in each direction, rounded up.
double device_pixel_ratio(HWND window);

// What the program says when the window system it names (DISPLAY,
// WAYLAND_DISPLAY, QT_QPA_PLATFORM) cannot be reached: report is called in
// place of every message of the toolkit's start, and the process then ends
// with status 1 (our own operation: a Windows session always has one).
void on_unreachable_window_system(void (*report)());

// Termination signals (our own operation: Windows ends a program's
// session with messages instead). From this call on SIGTERM, SIGINT and
// SIGHUP ask the window to close as the window manager's close button does:
// WM_CLOSE waits in the queue like any request, so an open box holds it back
// until it is dismissed. Only the first is a request: from then on these
// signals have their default effect again, and a second one ends the process
// at once, without a report. A signal the process found ignored (nohup, a
// script's background job) stays ignored. FALSE for a stale handle.
BOOL close_on_termination_signals(HWND window);

// Whether a box has been dismissed while its loop still lies below the
// message being handled (our own operation: a Windows owner simply stays
// disabled until the box's function returns). Input made since waits until
// that loop has returned; a long handler running above it, such as a drawing
// started behind the box by a resize, should end early, so that the box's
// caller goes on before anything asked for after the box.
BOOL dismissed_box_waits();

// A zoom band (our own operation: a Windows program draws its band with
// DrawFocusRect on the window's context and erases it the same way): a
// rectangle outline at area (client coordinates) over a form, above what the
// form paints and never part of it, until it is moved or hidden with a null
// area. FALSE for a stale handle or a window that is not a form.
BOOL show_zoom_band(HWND form, const RECT* area);

// Assistive technology (our own operations: Windows' windows carry no
// such texts). The name and description that a screen reader announces for
// a window or control; and for the picture a form shows in area (client
// coordinates), announced as a graphic within the form. FALSE for a stale
// handle, or for a picture on a window that is not a form.
BOOL set_accessible_text(HWND window, const WCHAR* name, const WCHAR* description);
BOOL set_accessible_picture(HWND form, const RECT& area, const WCHAR* name,
                            const WCHAR* description);

}  // namespace user
