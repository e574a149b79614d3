#!/usr/bin/env python3
"""Asks an X window for what a window manager asks of it:
  x_request.py close WINDOW                   a WM_DELETE_WINDOW client message, as the close
                                              button sends (xdotool's windowclose destroys it)
  x_request.py move-resize WINDOW X Y W H     one configure request that moves and resizes, as
                                              a drag of the left or top border does"""
import ctypes
import sys

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]

def open_x11():
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(Event)]
    x11.XMoveResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                      ctypes.c_int, ctypes.c_uint, ctypes.c_uint]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    return x11, display

def close(x11, display, window):
    event = Event()
    event.client.type = 33  # ClientMessage
    event.client.window = window
    event.client.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.client.data[1] = 0  # CurrentTime
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))

def main():
    request, window = sys.argv[1], int(sys.argv[2])
    x11, display = open_x11()
    if request == "close":
        close(x11, display, window)
    elif request == "move-resize":
        x, y, width, height = (int(v) for v in sys.argv[3:7])
        x11.XMoveResizeWindow(display, window, x, y, width, height)
    else:
        sys.exit("unknown request: " + request)
    # Not just a flush: a client that ends before the server has read its
    # request may see it dropped, since the server closes a hung-up
    # connection without reading what is left in it.
    x11.XSync(display, 0)

main()
