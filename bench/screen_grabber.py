"""Grabs a rectangle of an X screen through the MIT shared-memory extension, fast enough
(a few milliseconds for 1920x1080) to see when a window's picture stops changing."""
import ctypes
import time

IPC_PRIVATE = 0
IPC_CREAT = 0o1000
IPC_RMID = 0
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class ShmSegmentInfo(ctypes.Structure):
    _fields_ = [("shmseg", ctypes.c_ulong), ("shmid", ctypes.c_int),
                ("shmaddr", ctypes.c_void_p), ("read_only", ctypes.c_int)]


class XImageHead(ctypes.Structure):
    # The leading fields of Xlib's XImage, up to the ones read here.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


def _libraries():
    x11 = ctypes.CDLL("libX11.so.6")
    xext = ctypes.CDLL("libXext.so.6")
    libc = ctypes.CDLL(None, use_errno=True)
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    for name in ("XDefaultScreen",):
        getattr(x11, name).argtypes = [ctypes.c_void_p]
    x11.XRootWindow.restype = ctypes.c_ulong
    x11.XRootWindow.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XDefaultVisual.restype = ctypes.c_void_p
    x11.XDefaultVisual.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XDefaultDepth.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                               ctypes.POINTER(ctypes.c_ulong),
                               ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                               ctypes.POINTER(ctypes.c_uint)]
    x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                         ctypes.POINTER(WindowAttributes)]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xext.XShmCreateImage.restype = ctypes.POINTER(XImageHead)
    xext.XShmCreateImage.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint,
                                     ctypes.c_int, ctypes.c_void_p,
                                     ctypes.POINTER(ShmSegmentInfo), ctypes.c_uint,
                                     ctypes.c_uint]
    xext.XShmAttach.argtypes = [ctypes.c_void_p, ctypes.POINTER(ShmSegmentInfo)]
    xext.XShmGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                  ctypes.POINTER(XImageHead), ctypes.c_int, ctypes.c_int,
                                  ctypes.c_ulong]
    libc.shmget.argtypes = [ctypes.c_int, ctypes.c_size_t, ctypes.c_int]
    libc.shmat.restype = ctypes.c_void_p
    libc.shmat.argtypes = [ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    libc.shmctl.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_void_p]
    libc.memcmp.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t]
    return x11, xext, libc


class WindowAttributes(ctypes.Structure):
    # The leading fields of Xlib's XWindowAttributes, up to map_state.
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                ("depth", ctypes.c_int), ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
                ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormaps", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                ("pad", ctypes.c_long * 8)]


IS_VIEWABLE = 2


class ScreenGrabber:
    """For every size of rectangle, two shared images that take turns, so that each grab is
    compared with the one before it without a copy."""

    def __init__(self):
        self.x11, self.xext, self.libc = _libraries()
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the display")
        self.screen = self.x11.XDefaultScreen(self.display)
        self.root = self.x11.XRootWindow(self.display, self.screen)
        self.pairs = {}
        self.turn = 0

    def _pair(self, width, height):
        if (width, height) not in self.pairs:
            visual = self.x11.XDefaultVisual(self.display, self.screen)
            depth = self.x11.XDefaultDepth(self.display, self.screen)
            self.pairs[width, height] = [
                self._shared_image(visual, depth, width, height) for _ in range(2)]
        return self.pairs[width, height]

    def _shared_image(self, visual, depth, width, height):
        info = ShmSegmentInfo()
        image = self.xext.XShmCreateImage(self.display, visual, depth, Z_PIXMAP, None,
                                          ctypes.byref(info), width, height)
        size = image.contents.bytes_per_line * height
        info.shmid = self.libc.shmget(IPC_PRIVATE, size, IPC_CREAT | 0o600)
        info.shmaddr = self.libc.shmat(info.shmid, None, 0)
        # Marked for removal at once: the segment goes when both sides detach.
        self.libc.shmctl(info.shmid, IPC_RMID, None)
        info.read_only = 0
        image.contents.data = info.shmaddr
        self.xext.XShmAttach(self.display, ctypes.byref(info))
        self.x11.XSync(self.display, 0)
        return image, info

    def viewable_windows(self):
        """The rectangles (x, y, width, height) of the screen's viewable top-level windows, by
        window id. Without a window manager they are the root's children."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        self.x11.XQueryTree(self.display, self.root, ctypes.byref(root), ctypes.byref(parent),
                            ctypes.byref(children), ctypes.byref(count))
        windows = {}
        attributes = WindowAttributes()
        for i in range(count.value):
            if (self.x11.XGetWindowAttributes(self.display, children[i], ctypes.byref(attributes))
                    and attributes.map_state == IS_VIEWABLE):
                windows[children[i]] = (attributes.x, attributes.y, attributes.width,
                                        attributes.height)
        if children:
            self.x11.XFree(children)
        return windows

    def forget(self, width, height):
        """Makes the next grab of a rectangle of this size compare with black."""
        for image, info in self._pair(width, height):
            ctypes.memset(info.shmaddr, 0, image.contents.bytes_per_line * height)

    def grab_changed(self, rect):
        """Grabs the rectangle (x, y, width, height) of the screen; true when it differs from
        the previous grab of a rectangle of that size."""
        x, y, width, height = rect
        pair = self._pair(width, height)
        self.turn ^= 1
        image, info = pair[self.turn]
        self.xext.XShmGetImage(self.display, self.root, image, x, y, ALL_PLANES)
        size = image.contents.bytes_per_line * height
        return self.libc.memcmp(info.shmaddr, pair[self.turn ^ 1][1].shmaddr, size) != 0

    def column(self, x, y, height):
        """The pixels of the screen's column x from row y down, height of them, as 0xRRGGBB
        words (a 24-bit visual)."""
        image, info = self._pair(1, height)[0]
        self.xext.XShmGetImage(self.display, self.root, image, x, y, ALL_PLANES)
        stride = image.contents.bytes_per_line
        data = ctypes.string_at(info.shmaddr, stride * height)
        return [int.from_bytes(data[row * stride:row * stride + 4], "little") & 0xFFFFFF
                for row in range(height)]

    def settle_time(self, rect, since, quiet=0.6, limit=10.0):
        """Seconds from `since` to the last change of the rectangle, once it has not changed
        for `quiet` seconds (or `limit` seconds have passed). The caller grabs once before
        the gesture, so that a change that is already on the screen counts."""
        last_change = since
        while True:
            now = time.perf_counter()
            if self.grab_changed(rect):
                last_change = now
            elif now - last_change > quiet or now - since > limit:
                return last_change - since
