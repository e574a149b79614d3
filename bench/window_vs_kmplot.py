#!/usr/bin/env python3
"""The real corvale window beside KmPlot under one private Xvfb: both pinned to the same
cores, both driven by xdotool through the same gestures on a plot field of about 1920x1080
(or one of the larger settings) showing sin(x), cos(x) and x*x/4, interleaved run by run. A
shared-memory grabber on other cores watches the window to find when the screen settles; CPU
comes from /proc/PID/stat, the peak resident memory from /proc/PID/status. Prints medians and
the ratio Corvale / KmPlot for every figure.

  window_vs_kmplot.py [--corvale PATH] [--baseline PATH] [--runs N] [--install-kmplot]
                      [--program-cores 0-2] [--driver-cores 3-5] [--display N]
                      [--setting 1080p|4k|scale2]

--setting picks the screen and the field: 1080p (the default) a 1920x1080 field on a
2560x1440 screen; 4k a 3840x2160 field on a 4480x2400 screen; scale2 a 3840x2160 screen with
QT_SCALE_FACTOR=2 for both programs and a field of 2880x1920 device pixels. Sizes and moves
are in device pixels: the pans move as many of them at every setting (a longer pan at scale 2
would take KmPlot's last curve out of its field before the new text changes it), the places
clicked and the layout's offsets scale with the setting.

--baseline runs a second corvale (an earlier build) in the same interleaved runs, so that
before and after are measured side by side. --display picks the Xvfb display number instead
of the first free one.

--install-kmplot installs Debian's kmplot with apt-get first (never replacing a package)."""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from screen_grabber import ScreenGrabber

# The screen, the field in device pixels, and the toolkit's scale factor of each setting.
SETTINGS = {"1080p": ("2560x1440x24", (1920, 1080), 1),
            "4k": ("4480x2400x24", (3840, 2160), 1),
            "scale2": ("3840x2160x24", (2880, 1920), 2)}
FIELD, SCREEN, SCALE = SETTINGS["1080p"][1], SETTINGS["1080p"][0], SETTINGS["1080p"][2]
PAN_STEPS = 150
PAN_STEP_PX = 10
PAN_PACE_S = 0.016
CARET_BLINKING_S = 10  # how long a caret blinks after the last key or button
RESTING = "idle CPU once the caret rests, ms per s"
PEAK_RSS = "peak RSS, MB"
CLOCK_TICK_MS = 1000 / os.sysconf("SC_CLK_TCK")


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True,
                          text=True).stdout


def cpu_ms(pid):
    """User and system time of the whole process, every thread included."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * CLOCK_TICK_MS


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def scaled(*lengths):
    """Logical lengths as device pixels of the setting."""
    return [length * SCALE for length in lengths]


def type_last_key_and_enter(text):
    xdotool("type", text[-1])  # type takes every later word as text
    xdotool("key", "Return")


class Program:
    """A plotter under test: how it starts, where its field lies in its window, and how a
    new text is entered. Subclasses fill in the differences."""
    name = ""
    zoom_key = []

    @property
    def field_offset(self):
        return (0, 0)

    @property
    def window_size(self):
        return FIELD

    def __init__(self, cores, env):
        self.cores, self.env = cores, env
        self.process = None
        self.window = None

    def spawn(self):
        # A fresh configuration each time: what one run leaves (the dock's layout) would
        # move the places the next one clicks.
        env = {**self.env, "XDG_CONFIG_HOME": tempfile.mkdtemp(dir=self.env["HOME"])}
        self.process = subprocess.Popen(["taskset", "-c", self.cores, *self.command()],
                                        env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def field_rect(self):
        """The field on the screen, as large as the benchmark makes it, with the window at
        the top left corner."""
        return (*self.field_offset, *FIELD)

    def field_point(self, fx, fy):
        """A point of the window (not of the screen) at fractions of the field's size."""
        return (self.field_offset[0] + int(fx * FIELD[0]),
                self.field_offset[1] + int(fy * FIELD[1]))

    def resize(self, width, height):
        xdotool("windowsize", self.window, width, height)

    def stop(self):
        self.process.kill()
        self.process.wait()


class Corvale(Program):
    text = "sin(x) cos(x) x*x/4"
    new_text = "sin(x) cos(x) x*x/5"

    def __init__(self, cores, env, path, name="Corvale"):
        super().__init__(cores, env)
        self.path, self.name = path, name

    def command(self):
        return [self.path]

    @property
    def field_offset(self):
        return (*scaled(300), 0)  # the column of controls is 300 pixels wide at start

    @property
    def window_size(self):
        return (self.field_offset[0] + FIELD[0], FIELD[1])

    def find_window(self):
        self.window = xdotool("search", "--sync", "--name", "^Введите выражение").split()[0]

    def start_field(self, x, y, width, height):
        controls, = scaled(300)
        return (x + controls, y, width - controls, height)  # the controls' caret blinks

    def type_text(self, text):
        xdotool("mousemove", "--window", self.window, *scaled(100, 12), "click", 1, "key", "ctrl+a",
                "BackSpace", "type", "--delay", 2, text)

    def show_functions(self):
        self.type_text(self.text)
        xdotool("key", "Return")

    def prepare_new_text(self, grabber):
        self.type_text(self.new_text[:-1])

    def enter_new_text(self):
        type_last_key_and_enter(self.new_text)


class KmPlot(Program):
    name = "KmPlot"
    zoom_key = ["keydown", "ctrl"]  # the wheel alone scrolls nothing; with Ctrl it zooms
    def start_field(self, x, y, width, height):
        return (x, y, width, height)
    functions = ["f(x)=sin(x)", "g(x)=cos(x)", "h(x)=x*x/4"]
    new_text = "h(x)=x*x/5"
    WHITE = 0xFFFFFF

    def command(self):
        return ["kmplot"]

    @property
    def field_offset(self):
        return tuple(scaled(440, 58))  # the function dock on the left, menu and tool bars above

    @property
    def window_size(self):
        return (self.field_offset[0] + FIELD[0], self.field_offset[1] + FIELD[1] + scaled(28)[0])

    def equation_box(self, grabber):
        """The middle of the dock's equation box, found on the screen: down a column that
        crosses the list of functions and then the box (both white), the first white run of a
        box's height below one of the list's. The dock's parts grow with the window, so the
        box lies lower in a larger one."""
        x, = scaled(300)
        column = grabber.column(x, 0, self.window_size[1])
        runs, start = [], None
        for y, pixel in enumerate([*column, 0]):
            if pixel == self.WHITE and start is None:
                start = y
            elif pixel != self.WHITE and start is not None:
                runs.append((start, y - start))
                start = None
        low, high, list_height = scaled(12, 40, 100)
        below_list = False
        for top, height in runs:
            if below_list and low <= height <= high:
                return x, top + height // 2
            below_list = below_list or height > list_height
        raise RuntimeError("KmPlot's equation box is not on the screen")

    def find_window(self):
        self.window = xdotool("search", "--sync", "--onlyvisible", "--class",
                              "kmplot").split()[0]

    def show_functions(self):
        for function in self.functions:
            subprocess.run(["gdbus", "call", "--session", "--dest",
                            f"org.kde.kmplot-{self.process.pid}", "--object-path", "/parser",
                            "--method", "org.kde.kmplot.Parser.addFunction", function, ""],
                           check=True, capture_output=True, env=self.env)

    def prepare_new_text(self, grabber):
        # The last function added is the one in the dock's equation box.
        xdotool("mousemove", "--window", self.window, *self.equation_box(grabber), "click", 1,
                "key",
                "ctrl+a", "BackSpace", "type", "--delay", 2, self.new_text[:-1])

    def enter_new_text(self):
        type_last_key_and_enter(self.new_text)


def run_gestures(program, grabber, figures):
    """One start of the program and every gesture once, adding a sample to each figure."""
    width, height = program.window_size
    figures["start-up to the first picture, settled"].append(start_up(program, grabber))
    field = program.field_rect()

    def settle(gesture):
        grabber.grab_changed(field)
        since = time.perf_counter()
        gesture()
        return grabber.settle_time(field, since) * 1000

    program.resize(width, height)
    program.show_functions()
    last_input = time.perf_counter()
    time.sleep(0.3)
    settle(lambda: None)

    pid = program.process.pid  # taskset execs the program in place
    before = cpu_ms(pid)
    time.sleep(3)
    figures["idle CPU, ms per s"].append((cpu_ms(pid) - before) / 3)
    # A focused edit box's caret blinks for a while after the last key, as on desktops that
    # limit the blinking; after that nothing is left to wake a program that waits.
    time.sleep(max(0.0, last_input + CARET_BLINKING_S + 0.5 - time.perf_counter()))
    before = cpu_ms(pid)
    time.sleep(3)
    figures[RESTING].append((cpu_ms(pid) - before) / 3)

    x, y = program.field_point(0.1, 0.1)
    steps = []
    for _ in range(PAN_STEPS):
        steps += ["mousemove_relative", "--", PAN_STEP_PX, 0, "sleep", PAN_PACE_S]
    before = cpu_ms(pid)
    settle(lambda: xdotool("mousemove", "--window", program.window, x, y, "mousedown", 1,
                           *steps, "mouseup", 1))
    figures["CPU per pan step, paced at 16 ms"].append((cpu_ms(pid) - before) / PAN_STEPS)

    figures["resize to a smaller window, settle"].append(
        settle(lambda: program.resize(width * 3 // 4, height * 3 // 4)))
    figures["resize back, settle"].append(settle(lambda: program.resize(width, height)))

    program.prepare_new_text(grabber)
    time.sleep(0.3)
    figures["a new text: its last key and Enter, settle"].append(
        settle(program.enter_new_text))

    cx, cy = program.field_point(0.5, 0.5)
    figures["wheel, 5 notches, settle"].append(
        settle(lambda: xdotool("mousemove", "--window", program.window, cx, cy,
                               *program.zoom_key, "click", "--repeat", 5, "--delay", 0, 5,
                               *[word.replace("down", "up") for word in program.zoom_key])))

    fast = []
    for _ in range(10):
        fast += ["mousemove_relative", "--", 40, 0]
    figures["fast pan, settle"].append(
        settle(lambda: xdotool("mousemove", "--window", program.window, x, y, "mousedown", 1,
                               *fast, "mouseup", 1)))
    figures[PEAK_RSS].append(peak_rss_mb(pid))
    program.stop()


def start_up(program, grabber):
    """Milliseconds from the start of the program to the last change of its first window,
    found as soon as it is viewable, once it has settled."""
    before = grabber.viewable_windows()
    since = time.perf_counter()
    program.spawn()
    while True:
        new = {window: rect for window, rect in grabber.viewable_windows().items()
               if window not in before and rect[2] >= 200}
        if new:
            break
        if time.perf_counter() - since > 20:
            raise RuntimeError(f"{program.name} shows no window")
    rect = program.start_field(*next(iter(new.values())))
    grabber.forget(*rect[2:])
    settled = grabber.settle_time(rect, since) * 1000
    program.find_window()
    xdotool("windowmove", program.window, 0, 0)  # the field's rectangle is taken from there
    return settled


def start_display(cores, number=None):
    """A private Xvfb on the display given or a free one, with a black root so that a new
    window shows."""
    read_end, write_end = os.pipe()
    chosen = [] if number is None else [f":{number}"]
    xvfb = subprocess.Popen(["taskset", "-c", cores, "Xvfb", *chosen, "-displayfd", str(write_end),
                             "-screen", "0", SCREEN, "-br", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as shown:
        number = shown.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number


def start_session_bus(cores, env):
    bus = subprocess.run(["taskset", "-c", cores, "dbus-daemon", "--session", "--fork",
                          "--print-address=1", "--print-pid=1"], check=True,
                         capture_output=True, text=True, env=env).stdout.split()
    return bus[0], int(bus[1])


def install_kmplot():
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    subprocess.run([*sudo, "apt-get", "update"], check=True)
    subprocess.run([*sudo, "apt-get", "install", "-y", "--no-install-recommends", "--no-remove",
                    "kmplot"], check=True, env={**os.environ, "DEBIAN_FRONTEND": "noninteractive"})


def print_table(figures_by_program, runs):
    """One row a figure: every program's median, then each Corvale's ratio to KmPlot."""
    kmplot = figures_by_program["KmPlot"]
    ours = [name for name in figures_by_program if name != "KmPlot"]
    print(f"medians of {runs} interleaved runs; field {FIELD[0]}x{FIELD[1]} device pixels on a "
          f"{SCREEN.rsplit('x', 1)[0]} screen, scale {SCALE}")
    ratios = [f"{name} / KmPlot" if len(ours) > 1 else "ratio" for name in ours]
    print("| figure | " + " | ".join([*ours, "KmPlot", *ratios]) + " |")
    print("|---|" + "---|" * (2 * len(ours) + 1))
    for figure in kmplot:
        theirs = statistics.median(kmplot[figure])
        medians = [statistics.median(figures_by_program[name][figure]) for name in ours]
        unit = "MB" if figure == PEAK_RSS else "ms"
        cells = [f"{m:.1f} {unit}" for m in [*medians, theirs]]
        cells += [f"{m / theirs:.2f}" if theirs > 0 else "-" for m in medians]
        print(f"| {figure} | " + " | ".join(cells) + " |")
    # A clock tick is 10 ms, 3.3 ms per s over the idle 3 s: the median hides how often one
    # was charged.
    for idle in ("idle CPU, ms per s", RESTING):
        print(f"{idle} of each run: " + "; ".join(
            f"{name} " + " ".join(f"{sample:.1f}" for sample in figures_by_program[name][idle])
            for name in figures_by_program))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--corvale", default=os.path.join(here, "..", "build", "src", "app",
                                                          "window", "corvale"))
    parser.add_argument("--baseline")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--install-kmplot", action="store_true")
    parser.add_argument("--program-cores", default="0-2")
    parser.add_argument("--driver-cores", default="3-5")
    parser.add_argument("--display", type=int)
    parser.add_argument("--setting", choices=SETTINGS, default="1080p")
    options = parser.parse_args()
    global FIELD, SCREEN, SCALE
    SCREEN, FIELD, SCALE = SETTINGS[options.setting]
    if options.install_kmplot:
        install_kmplot()
    for tool in ("Xvfb", "xdotool", "kmplot", "dbus-daemon", "gdbus", "taskset"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (kmplot: give --install-kmplot)")
    os.sched_setaffinity(0, {int(core) for part in options.driver_cores.split(",")
                             for core in _core_range(part)})
    work = tempfile.mkdtemp()
    xvfb, display = start_display(options.driver_cores, options.display)
    env = {**os.environ, "DISPLAY": display, "XDG_RUNTIME_DIR": work, "HOME": work}
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("QT_SCALE_FACTOR", None)
    if SCALE != 1:
        env["QT_SCALE_FACTOR"] = str(SCALE)
    bus_address, bus_pid = start_session_bus(options.driver_cores, env)
    env["DBUS_SESSION_BUS_ADDRESS"] = bus_address
    os.environ.update(env)
    try:
        grabber = ScreenGrabber()
        programs = [Corvale(options.program_cores, env, options.corvale),
                    KmPlot(options.program_cores, env)]
        if options.baseline:
            programs.append(Corvale(options.program_cores, env, options.baseline, "baseline"))
        figures = {program.name: _empty_figures() for program in programs}
        for run in range(options.runs):
            # Each program takes each place in the order in turn.
            turn = run % len(programs)
            for program in programs[turn:] + programs[:turn]:
                run_gestures(program, grabber, figures[program.name])
        print_table(figures, options.runs)
    finally:
        os.kill(bus_pid, 15)
        xvfb.kill()
        shutil.rmtree(work, ignore_errors=True)


def _core_range(part):
    first, _, last = part.partition("-")
    return range(int(first), int(last or first) + 1)


def _empty_figures():
    return {name: [] for name in (
        "CPU per pan step, paced at 16 ms", "resize to a smaller window, settle",
        "resize back, settle", "a new text: its last key and Enter, settle", "wheel, 5 notches, settle",
        "fast pan, settle", "start-up to the first picture, settled", PEAK_RSS,
        "idle CPU, ms per s", RESTING)}


if __name__ == "__main__":
    main()
