"""A test's own connection to an X display through Xlib: the windows on its root, and pointer clicks
sent to one of them as the X server would send them."""
import ctypes

_xlib = ctypes.CDLL("libX11.so.6")
_xlib.XOpenDisplay.restype = ctypes.c_void_p
_xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
_xlib.XDefaultRootWindow.restype = ctypes.c_ulong
_xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_xlib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
_xlib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_void_p)]
_xlib.XFree.argtypes = [ctypes.c_void_p]
_xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
_xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

BUTTON_PRESS, BUTTON_RELEASE, MOTION_NOTIFY = 4, 5, 6
BUTTON_PRESS_MASK, BUTTON_RELEASE_MASK, POINTER_MOTION_MASK = 1 << 2, 1 << 3, 1 << 6


class _PointerEvent(ctypes.Structure):
    """XButtonEvent, whose fields XMotionEvent shares up to `button` (there is_hint, 0)."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("root", ctypes.c_ulong),
                ("subwindow", ctypes.c_ulong), ("time", ctypes.c_ulong), ("x", ctypes.c_int),
                ("y", ctypes.c_int), ("x_root", ctypes.c_int), ("y_root", ctypes.c_int),
                ("state", ctypes.c_uint), ("button", ctypes.c_uint), ("same_screen", ctypes.c_int),
                ("pad", ctypes.c_long * 24)]  # an XEvent is 24 longs: this is longer, never shorter


class XWindows:
    """Opened on the display named (":N"); closed with the block."""

    def __init__(self, name):
        self.display = _xlib.XOpenDisplay(name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open the X display {name}")
        self.root = _xlib.XDefaultRootWindow(self.display)

    def top_level(self):
        """The names of the root's child windows ("" for one without a name)."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not _xlib.XQueryTree(self.display, self.root, root, parent, children, count):
            raise RuntimeError("XQueryTree failed")
        windows = {children[i] for i in range(count.value)}
        if children:
            _xlib.XFree(children)
        names = {}
        for window in windows:
            name = ctypes.c_void_p()
            names[window] = ""
            if _xlib.XFetchName(self.display, window, name) and name.value:
                names[window] = ctypes.string_at(name.value).decode(errors="replace")
                _xlib.XFree(name)
        return names

    def find(self, name):
        """The top-level window named `name`, or None."""
        return next((w for w, n in self.top_level().items() if n == name), None)

    def click(self, window, x, y):
        """The pointer moved to (x, y) of `window`, its first button pressed and released there."""
        for kind, mask in ((MOTION_NOTIFY, POINTER_MOTION_MASK), (BUTTON_PRESS, BUTTON_PRESS_MASK),
                           (BUTTON_RELEASE, BUTTON_RELEASE_MASK)):
            event = _PointerEvent(type=kind, window=window, root=self.root, x=x, y=y, same_screen=1,
                                  button=1 if kind != MOTION_NOTIFY else 0,
                                  state=(1 << 8) if kind == BUTTON_RELEASE else 0)
            _xlib.XSendEvent(self.display, window, 1, mask, ctypes.byref(event))
        _xlib.XSync(self.display, 0)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        _xlib.XCloseDisplay(self.display)
