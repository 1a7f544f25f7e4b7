#!/usr/bin/env python3
"""End-to-end checks of the dictionary on a real X server (Xvfb) with a real
window manager (openbox), driven by pointer and key events (xdotool) and read
back through window properties, screenshots and the clipboard.

Usage: dictionary_e2e.py SCENARIO EXECUTABLE SECTION_DIR MESSAGE_BOX_REFERENCE

Each run copies the section files into a fresh scratch folder, which is the
program's working directory, so a scenario may remove or damage files there.
Every check prints one line; a failed one starts with "FAIL". The scratch
folder, with the program's output and a screenshot, is kept when one fails.
"""

import collections
import contextlib
import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768
APPLICATION_TITLE = "Kvarzel Slang Dictionary"
MAIN_TITLE = "Kvarzel Slang Dictionary aka проект Зенобар v1.0"
ABOUT_TITLE = "Проект Зенобар - О программе..."
FIND_TITLE = "Поиск"
MAIN_CLIENT_SIZE = (592, 485)
ABOUT_CLIENT_SIZE = (569, 341)
FIND_CLIENT_SIZE = (320, 372)

# Places on the main window, in client coordinates: (left, top, width, height).
TITLE_LABEL = (8, 8, 577, 49)
# Two spots on the title far enough apart that two clicks make no double click.
TITLE_LEFT = (8, 8, 200, 49)
TITLE_RIGHT = (385, 8, 200, 49)
KEY_SHORT_I = (16, 64, 33, 33)  # top left key, "Й"
KEY_A = (156, 104, 33, 33)
KEY_B = (336, 144, 33, 33)
KEY_SMILEY = (456, 144, 33, 33)
INTRODUCTION_BUTTON = (515, 75, 50, 41)  # BitBtn2 inside Panel1
CLOSE_BUTTON = (515, 125, 50, 41)  # BitBtn1 inside Panel1
TEXT_BOX = (16, 192, 561, 201)
ENLARGED_TEXT_BOX = (16, 64, 561, 407)
STATUS_STRIPE = (16, 430, 561, 20)
RED_STRIPE = (16, 450, 561, 20)
WARNING_AREA = (144, 192, 305, 201)
WARNING_HEADING = (196, 192, 201, 38)
WARNING_PARAGRAPH = (144, 240, 305, 153)
BACKGROUND = (4, 300, 1, 1)
# Spots of the background picture that no control covers, nor the About box.
BACKGROUND_SPOTS = [(4, 100), (4, 300), (588, 250), (300, 478), (12, 30), (580, 30), (8, 420)]

# Places on the About box, in its client coordinates.
ABOUT_CLOSE_BUTTON = (424, 152, 97, 65)
ABOUT_AUTHOR_PANEL = (56, 152, 97, 65)
ABOUT_CAPTION = (40, 272, 489, 45)

# The status line's texts as shown, and the words a screen reader says for them.
DEFAULT_STATUS = ("С д е л а н о   в   Р о с с и и", "Сделано в России")
TITLE_STATUS = ("С в е р н у т ь  /  Р а з в е р н у т ь", "Свернуть / Развернуть")
INTRODUCTION_STATUS = ("О   п р о г р а м м е", "О программе")
CLOSE_STATUS = ("З а к р ы т ь   с л о в а р ь", "Закрыть словарь")
# Where the pointer changes the status line: place, what it is, the status.
STATUS_PLACES = [
    (TITLE_LABEL, "the title", TITLE_STATUS),
    (INTRODUCTION_BUTTON, "the introduction button", INTRODUCTION_STATUS),
    (CLOSE_BUTTON, "the close button", CLOSE_STATUS),
]

BLACK = (0, 0, 0)
RED = (255, 0, 0)
YELLOW = (255, 255, 0)

# Deadlines are generous: a loaded machine, or a sanitizer build, is slow.
DEADLINE = 20.0
POLL_INTERVAL = 0.05


def centre(rect):
    left, top, width, height = rect
    return left + width // 2, top + height // 2


def within(rect, margin):
    left, top, width, height = rect
    return left + margin, top + margin, width - 2 * margin, height - 2 * margin


class Failure(Exception):
    """A step that cannot go on: what was awaited never came."""


def wait_for(what, predicate, deadline=DEADLINE):
    """Polls until predicate() gives something true and returns it."""
    end = time.monotonic() + deadline
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out after {deadline:.0f} s waiting for {what}")
        time.sleep(POLL_INTERVAL)


def die_with_parent():
    """Children get SIGKILL when this script dies, even by SIGKILL itself."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_pdeathsig, signal.SIGKILL)


class Screenshot:
    """The whole screen, as read back from the X server."""

    def __init__(self, ppm):
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        if header is None:
            raise Failure(f"unexpected screenshot format {ppm[:20]!r}")
        self.width, self.height = int(header[1]), int(header[2])
        self.ppm = ppm
        self.pixels = ppm[header.end():]

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.pixels[offset:offset + 3])

    def crop(self, rect):
        left, top, width, height = rect
        rows = (self.pixels[3 * (y * self.width + left):3 * (y * self.width + left + width)]
                for y in range(top, top + height))
        return b"".join(rows)

    def colours(self, rect):
        data = self.crop(rect)
        return {data[i:i + 3] for i in range(0, len(data), 3)}

    def contains(self, rect, colour):
        return bytes(colour) in self.colours(rect)

    def save(self, path):
        with open(path, "wb") as file:
            file.write(self.ppm)


class Processes:
    """The processes a scenario starts, each logging into its scratch folder;
    close() ends them all, the last started first."""

    def __init__(self, scratch):
        self.scratch = scratch
        self.processes = []
        self.env = None

    def spawn(self, command, log_name, cwd=None, env=None, pass_fds=()):
        log = open(os.path.join(self.scratch, log_name), "ab")
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                   cwd=cwd, env=env or self.env, pass_fds=pass_fds, preexec_fn=die_with_parent)
        log.close()
        self.processes.append(process)
        return process

    def tool(self, command, check=False, cwd=None, env=None):
        """Runs a tool to its end: its exit status and output."""
        try:
            result = subprocess.run(command, env=env or self.env, cwd=cwd, capture_output=True, timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(command)} did not finish within {DEADLINE:.0f} s") from None
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stderr.decode(errors='replace').strip()}")
        return result.returncode, result.stdout.decode("utf-8", errors="replace")

    def start_x_server(self):
        """Starts Xvfb on a free display number; returns the display's name."""
        read_end, write_end = os.pipe()
        xvfb = self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                           f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-nolisten", "tcp", "-noreset"],
                          "xvfb.log", pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as announcement:
            number = announcement.readline().strip()
        if not number:
            raise Failure(f"Xvfb did not start (exit status {xvfb.poll()}), see {self.scratch}/xvfb.log")
        return f":{number}"

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


class Display(Processes):
    """An Xvfb server on a free display number with openbox managing it."""

    def __init__(self, scratch):
        super().__init__(scratch)
        try:
            self.start()
        except BaseException:
            self.close()
            raise

    def start(self):
        self.name = self.start_x_server()
        self.size = (SCREEN_WIDTH, SCREEN_HEIGHT)
        self.env = dict(os.environ, DISPLAY=self.name)
        for variable in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"):
            self.env.pop(variable, None)
        wait_for("the X server to accept clients", lambda: self.x(["xdotool", "getdisplaygeometry"]))
        # The system-wide configuration, so that no user's settings change the run.
        command = ["openbox", "--sm-disable", "--config-file", "/etc/xdg/openbox/rc.xml"]
        openbox = self.spawn(command, "openbox.log")

        def managed():
            nonlocal openbox
            if openbox.poll() is not None:  # it found no display to open, seen now and then: once more
                openbox = self.spawn(command, "openbox.log")
            return "window id" in self.x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"])

        wait_for("openbox to manage the screen", managed)

    def x(self, command, check=False):
        """Runs an X client tool; its output, or "" when it fails."""
        status, output = self.tool(command, check)
        return output if status == 0 else ""

    # Windows -----------------------------------------------------------

    def client_windows(self):
        """The top-level windows the window manager manages."""
        line = self.x(["xprop", "-root", "_NET_CLIENT_LIST"])
        if "#" not in line:
            return []
        return [int(word.strip(), 16) for word in line.split("#", 1)[1].split(",") if word.strip()]

    def title(self, window):
        return self.x(["xdotool", "getwindowname", str(window)]).rstrip("\n") or None

    def windows_of(self, pid):
        return [window for window in self.client_windows()
                if self.x(["xprop", "-id", str(window), "_NET_WM_PID"]).strip().endswith(f"= {pid}")]

    def windows_titled(self, title):
        return [window for window in self.client_windows() if self.title(window) == title]

    def client_geometry(self, window):
        """(left, top, width, height) of the window's client area on the screen."""
        values = {}
        for line in self.x(["xwininfo", "-id", str(window)]).splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        try:
            return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                    int(values["Width"]), int(values["Height"]))
        except (KeyError, ValueError):
            return None

    def frame_extents(self, window):
        """(left, right, top, bottom) widths of the window manager's frame."""
        line = self.x(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"])
        if "=" not in line:
            return None
        return tuple(int(value) for value in line.split("=", 1)[1].split(","))

    def outer_geometry(self, window):
        client = self.client_geometry(window)
        extents = self.frame_extents(window)
        if client is None or extents is None:
            return None
        left, right, top, bottom = extents
        return client[0] - left, client[1] - top, client[2] + left + right, client[3] + top + bottom

    def active_window(self):
        output = self.x(["xdotool", "getactivewindow"]).strip()
        return int(output) if output else None

    # Input and output ----------------------------------------------------

    def point_at(self, x, y):
        self.x(["xdotool", "mousemove", str(x), str(y)], check=True)

    def click_at(self, x, y):
        self.x(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)

    def key(self, *keys):
        self.x(["xdotool", "key", "--clearmodifiers", *keys], check=True)

    def type(self, text):
        """Types Russian text through the keyboard in the Russian layout, set
        for the time. In another layout xdotool maps a spare key code to each
        letter in turn, or switches layout groups for each, faster than a
        program reads the changes, and letters get lost or come out Latin."""
        layout = re.search(r"^layout:\s*(\S+)", self.x(["setxkbmap", "-query"]), re.MULTILINE)
        self.x(["setxkbmap", "-layout", "ru"], check=True)
        try:
            self.x(["xdotool", "type", "--clearmodifiers", "--delay", "50", text], check=True)
        finally:
            self.x(["setxkbmap", "-layout", layout[1] if layout else "us"], check=True)

    def screenshot(self):
        try:
            result = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                                    capture_output=True, timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            raise Failure(f"no screenshot within {DEADLINE:.0f} s") from None
        if result.returncode != 0:
            raise Failure(f"screenshot failed: {result.stderr.decode(errors='replace').strip()}")
        return Screenshot(result.stdout)

    def clipboard(self):
        return self.x(["xclip", "-o", "-selection", "clipboard"])


class Window:
    """A top-level window, addressed in its own client coordinates: logical
    pixels, each `scale` screen pixels wide."""

    def __init__(self, display, window_id, scale=1):
        self.display = display
        self.id = window_id
        self.scale = scale
        geometry = wait_for("the window's geometry", lambda: display.client_geometry(window_id))
        self.left, self.top = geometry[:2]

    def screen_point(self, x, y):
        return self.left + x * self.scale, self.top + y * self.scale

    def screen_rect(self, rect):
        left, top, width, height = (value * self.scale for value in rect)
        return self.left + left, self.top + top, width, height

    def click(self, rect):
        self.display.click_at(*self.screen_point(*centre(rect)))

    def point_at(self, rect):
        self.display.point_at(*self.screen_point(*centre(rect)))

    def title(self):
        return self.display.title(self.id)

    def pixel(self, shot, x, y):
        return shot.pixel(*self.screen_point(x, y))

    def crop(self, shot, rect):
        return shot.crop(self.screen_rect(rect))

    def contains(self, shot, rect, colour):
        return shot.contains(self.screen_rect(rect), colour)


class Dictionary:
    """The program under test, running in a scratch copy of the section files."""

    # The top-level windows the window manager shows once the program is up.
    top_level_titles = [MAIN_TITLE]
    # Whether text_box_state() tells the text box's visibility and place.
    reads_text_box = False
    # Whether text_box_top_line() tells the text box's first visible line.
    reads_top_line = False
    # Screen pixels to a logical pixel.
    scale = 1
    # Where the background picture shows, and goes when the program closes.
    background_spots = BACKGROUND_SPOTS
    # Pixels by which a window's frame may stand off where it was placed.
    frame_tolerance = 0

    def __init__(self, display, executable, working_directory):
        self.display = display
        self.working_directory = working_directory
        self.process = display.spawn(self.command(executable), "dictionary.log", cwd=working_directory)
        self.main = None

    def command(self, executable):
        return [executable]

    def find_main_window(self):
        """The main window, once the window manager shows it."""
        windows = self.display.windows_of(self.process.pid)
        return windows[0] if windows else None

    def wait_for_main_window(self):
        def shown_main_window():
            self.require_running()
            return self.find_main_window()

        def painted():
            # The red stripe at the bottom shows.
            geometry = self.display.client_geometry(main)
            x, y = (value * self.scale for value in centre(RED_STRIPE))
            return geometry and self.display.screenshot().pixel(geometry[0] + x, geometry[1] + y) == RED

        main = wait_for("the main window", shown_main_window)
        wait_for("the main window to be painted", painted)
        self.main = Window(self.display, main, self.scale)
        return self.main

    def require_running(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended unexpectedly with status {self.process.returncode}")

    def wait_for_exit(self, deadline=DEADLINE):
        try:
            return self.process.wait(timeout=deadline)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {deadline:.0f} s") from None

    def wait_for_about_box(self):
        about = Window(self.display, wait_for("the About box", lambda: self.display.windows_titled(ABOUT_TITLE))[0],
                       self.scale)
        # Painted: its close button shows on the black surface.
        wait_for("the About box to be painted",
                 lambda: self.display.screenshot().colours(about.screen_rect(ABOUT_CLOSE_BUTTON)) != {bytes(BLACK)})
        return about

    def expected_text(self, file_name):
        """The text box's text for a section file, as text_box_text() gives it."""
        return section_text(self.working_directory, file_name)

    def text_box_text(self, expected):
        """What the text box holds, copied out through the clipboard."""
        self.main.click(TEXT_BOX)
        self.display.key("ctrl+Home", "ctrl+shift+End", "ctrl+c")
        return self.copied(expected)

    def text_box_selection(self, expected):
        """The text box's selection, copied out through the clipboard while
        the text box has the keyboard focus."""
        self.display.key("ctrl+c")
        return self.copied(expected)

    def active(self, window):
        """Whether the window has the keyboard focus."""
        return self.display.active_window() == window.id

    def check_find_window(self, checks):
        """Checks the find window's texts after the first find, where the
        platform reads them; X tells only its title."""

    def copied(self, expected):
        """The clipboard's text, once it is the expected one or a moment has passed."""
        with contextlib.suppress(Failure):
            wait_for("the clipboard to hold the text", lambda: self.display.clipboard() == expected, deadline=5)
        return self.display.clipboard()


def stable_picture(display, rect):
    """True once two screenshots a moment apart agree on the area."""
    first = display.screenshot().crop(rect)
    time.sleep(0.2)
    return display.screenshot().crop(rect) == first


def section_text(working_directory, file_name):
    with open(os.path.join(working_directory, file_name), "rb") as file:
        return file.read().decode("cp1251").replace("\r\n", "\n")


class Checks:
    """Check results of one scenario; a failed check does not stop the scenario."""

    def __init__(self, on_first_failure):
        self.passed = 0
        self.failed = 0
        self.on_first_failure = on_first_failure

    def expect(self, condition, what, detail=""):
        if condition:
            self.passed += 1
            print(f"ok    {what}")
        else:
            self.failed += 1
            print(f"FAIL  {what}" + (f": {detail}" if detail else ""))
            if self.failed == 1:
                self.on_first_failure()
        sys.stdout.flush()
        return condition

    def expect_equal(self, actual, expected, what):
        return self.expect(actual == expected, what, f"expected {expected!r}, got {actual!r}")

    def expect_soon(self, what, predicate, describe=lambda: ""):
        """Checks that predicate() comes true before the deadline and returns
        its value; describe() tells what there was instead."""
        try:
            value = wait_for(what, predicate)
        except Failure as failure:
            self.expect(False, what, " ".join(filter(None, [str(failure), describe()])))
            return None
        self.expect(True, what)
        return value


def section_title(letter):
    return f'{APPLICATION_TITLE} - Буква "{letter}"'


# The find window's field and list, by their accessible names.
FIND_FIELD_NAME = "Слово"
FIND_LIST_NAME = "Найденные статьи"
# The word the find scenarios look for in the bundled dictionary; the line
# under the list then, and the list's rows in their order: headwords that
# begin with it, that hold it, then explanations that hold it.
FIND_WORD = "глюк"
FIND_STATUS = "Найдено совпадений: 4"
FIND_ROWS = ["Глюк — Г", "Аутглюк — А", "Глючный — Г", "Перегрузиться — П"]
# The first two matches, which Enter and then F3 show: headword, section's
# caption, section file.
Found = collections.namedtuple("Found", "headword title file_name")
FOUND_ENTRIES = [
    Found("Глюк", section_title("Г"), "00100.Z"),
    Found("Аутглюк", section_title("А"), "00001.Z"),
]


def cannot_open_text(file_name):
    """The failure report's text for a section file that cannot be opened."""
    return f"Cannot open file {file_name}."


def expect_text_box(checks, program, shown, place, what):
    """Checks whether the text box shows, and its place, where the platform
    can read them exactly (elsewhere the pictures tell)."""
    if not program.reads_text_box:
        return
    state = "shown" if shown else "hidden"
    checks.expect_soon(f"{what}: the text box is {state} at {place}",
                       lambda: program.text_box_state() == (shown, place),
                       lambda: f"(it is {program.text_box_state()})")


def expect_title(checks, window, title, what):
    return checks.expect_soon(f"{what} sets the title {title!r}", lambda: window.title() == title,
                              lambda: f"(the title is {window.title()!r})")


# Scenarios --------------------------------------------------------------

def check_start_up(checks, display, program):
    main = program.wait_for_main_window()
    titles = [display.title(window) for window in display.client_windows()]
    checks.expect_equal(titles, program.top_level_titles, "the top-level windows shown, by title")
    client = display.client_geometry(main.id)
    checks.expect_equal(client[2:], MAIN_CLIENT_SIZE, "main window client area size")
    outer = display.outer_geometry(main.id)
    if not checks.expect(outer is not None, "main window has a window manager's frame"):
        return main
    screen_width, screen_height = display.size
    expected = (max(0, (screen_width - outer[2]) // 2), max(0, (screen_height - outer[3]) // 2))
    expect_place(checks, program, outer[:2], expected,
                 f"main window frame ({outer[2]}x{outer[3]}) is centred on the screen, top-left")
    shot = display.screenshot()
    dark_spots = [spot for spot in program.background_spots if main.pixel(shot, *spot) == BLACK]
    checks.expect_equal(dark_spots, [], "background picture shows where no control covers it")
    return main


def check_status_line(checks, display, main):
    def status():
        return main.crop(display.screenshot(), STATUS_STRIPE)

    def new_status():
        picture = status()
        return picture if picture not in seen else None

    main.point_at(BACKGROUND)
    default = wait_for("the status line", lambda: stable_picture(display, main.screen_rect(STATUS_STRIPE))
                       and status())
    seen = [default]
    for place, name, _status in STATUS_PLACES:
        main.point_at(place)
        picture = checks.expect_soon(f"status line shows a new text when the pointer is over {name}", new_status)
        if picture:
            seen.append(picture)
    main.point_at(BACKGROUND)
    checks.expect_soon("status line returns to its first text over the background", lambda: status() == default)


def check_title_toggle(checks, display, program):
    """Run while the text box holds only its two greeting lines, so the keys
    it covers when enlarged fall on its empty part."""
    main = program.main
    shot = display.screenshot()
    text_box_colour = main.pixel(shot, *centre(TEXT_BOX))
    key_picture = main.crop(shot, KEY_A)
    checks.expect(main.contains(shot, within(KEY_A, 6), BLACK), "key А shows its black letter")

    main.click(TITLE_LEFT)
    if checks.expect_soon("clicking the title enlarges the text box over key А",
                          lambda: display.screenshot().colours(main.screen_rect(within(KEY_A, 6)))
                          == {bytes(text_box_colour)}):
        shot = display.screenshot()
        checks.expect_equal(main.pixel(shot, *centre(KEY_A)), text_box_colour,
                            "the pixel at the centre of key А has the text box's colour")
        checks.expect_equal(main.pixel(shot, *centre(KEY_SHORT_I)), text_box_colour,
                            "the enlarged text box covers the top row of keys (centre of key Й)")
        bottom = ENLARGED_TEXT_BOX[1] + ENLARGED_TEXT_BOX[3] - 6
        checks.expect_equal(main.pixel(shot, 300, bottom), text_box_colour,
                            f"the enlarged text box reaches over the stripes (y {bottom})")
    expect_text_box(checks, program, True, ENLARGED_TEXT_BOX, "clicking the title")
    main.click(TITLE_RIGHT)
    if checks.expect_soon("clicking the title again shrinks the text box: key А shows again",
                          lambda: main.crop(display.screenshot(), KEY_A) == key_picture):
        checks.expect_equal(main.pixel(display.screenshot(), *centre(RED_STRIPE)), RED,
                            "the red stripe shows again below the text box")
    expect_text_box(checks, program, True, TEXT_BOX, "clicking the title again")


SECTION_KEYS = [
    # where to click (a key's corner pixel tells its extent), caption in the title, section file
    ((KEY_A[0], KEY_A[1], 1, 1), section_title("А"), "00001.Z"),
    ((KEY_B[0] + KEY_B[2] - 1, KEY_B[1] + KEY_B[3] - 1, 1, 1), section_title("Б"), "00010.Z"),
    (KEY_SMILEY, f"{APPLICATION_TITLE} - Смайлики", "00000.Z"),
]


def check_sections(checks, program):
    for place, title, file_name in SECTION_KEYS:
        program.main.click(place)
        if not expect_title(checks, program.main, title, f"a click at {centre(place)} on the key for {file_name}"):
            continue
        expected = program.expected_text(file_name)
        shown = program.text_box_text(expected)
        checks.expect(shown == expected, f"the text box holds the text of {file_name}",
                      f"{len(shown)} characters starting {shown[:60]!r}, expected {len(expected)} starting "
                      f"{expected[:60]!r}")


def expect_place(checks, program, place, expected, what):
    """A window's place, within the program's tolerance for the window
    manager's frame."""
    tolerance = program.frame_tolerance
    if tolerance == 0 or any(abs(a - b) > tolerance for a, b in zip(place, expected)):
        checks.expect_equal(tuple(place), tuple(expected), what)
    else:
        checks.expect(True, what)


def check_about_box(checks, display, program, main, close_action):
    about = program.wait_for_about_box()
    shot = display.screenshot()
    checks.expect_equal(main.title(), MAIN_TITLE, f"after {close_action} the main window has its first title again")
    checks.expect(main.id in display.client_windows(), f"after {close_action} the main window stays")
    lit = [spot for spot in program.background_spots if main.pixel(shot, *spot) != BLACK]
    checks.expect_equal(lit, [], f"after {close_action} the background picture is gone (black client area)")
    client = display.client_geometry(about.id)
    checks.expect_equal(client[2:], ABOUT_CLIENT_SIZE, "About box size")
    checks.expect_equal(display.outer_geometry(about.id), client, "About box has no frame")
    outer = display.outer_geometry(main.id)
    expected = (outer[0] + (outer[2] - ABOUT_CLIENT_SIZE[0]) // 2, outer[1] + (outer[3] - ABOUT_CLIENT_SIZE[1]) // 2)
    expect_place(checks, program, client[:2], expected,
                 f"About box is centred on the main window's frame ({outer[2]}x{outer[3]} at {outer[0]},{outer[1]})")
    checks.expect_equal([about.pixel(shot, 5, 5), about.pixel(shot, 563, 335)], [BLACK, BLACK], "About box is black")
    checks.expect_soon("About box has the keyboard focus", lambda: display.active_window() == about.id,
                       lambda: f"(the active window is {display.active_window()}, the About box {about.id})")
    return about


def about_events_done(checks, display, about, place, name):
    """Points at a place on the About box whose pointer text differs from the
    current one and waits for its caption to change: every event sent before
    has then been handled too."""
    before = about.crop(display.screenshot(), ABOUT_CAPTION)
    about.point_at(place)
    checks.expect_soon(f"the About box's caption changes when the pointer is over {name}",
                       lambda: about.crop(display.screenshot(), ABOUT_CAPTION) != before)


def check_exit(checks, program, how):
    try:
        checks.expect_equal(program.wait_for_exit(), 0, f"the program ends with status 0 after {how}")
    except Failure as failure:
        checks.expect(False, f"the program ends after {how}", str(failure))


def check_browsing(checks, display, program):
    """The status line, the title's toggle and the sections, from the start."""
    main = check_start_up(checks, display, program)
    check_status_line(checks, display, main)
    check_title_toggle(checks, display, program)
    check_sections(checks, program)
    return main


def check_click_beside_about_box(checks, display, main, about):
    """A click on the part of the main window that the About box leaves free
    changes nothing, and the About box still takes the pointer."""
    below_about = (16, 404, 561, 66)
    below_before = main.crop(display.screenshot(), below_about)
    main.click(TITLE_LABEL)
    about_events_done(checks, display, about, ABOUT_CLOSE_BUTTON, "its close button")
    shot = display.screenshot()
    checks.expect_equal(main.title(), MAIN_TITLE, "a click on the main window under the About box keeps its title")
    checks.expect(main.crop(shot, below_about) == below_before,
                  "a click on the main window's title under the About box does not move the text box")
    checks.expect_equal(display.windows_titled(ABOUT_TITLE), [about.id], "the About box stays after the click")


def scenario_browse_and_close_by_button(checks, display, program, _reference):
    main = check_browsing(checks, display, program)
    main.click(CLOSE_BUTTON)
    about = check_about_box(checks, display, program, main, "the close button")
    check_click_beside_about_box(checks, display, main, about)
    about.click(ABOUT_CLOSE_BUTTON)
    check_exit(checks, program, "the About box's close button")


def message_box_picture(display, what):
    """The client area of the one message box on the screen, once it has the
    focus and is fully painted."""
    box = Window(display, wait_for(what, lambda: display.windows_titled(APPLICATION_TITLE))[0])
    size = display.client_geometry(box.id)[2:]
    wait_for(f"{what} to be active and painted",
             lambda: display.active_window() == box.id and stable_picture(display, box.screen_rect((0, 0, *size))))
    return size, box.crop(display.screenshot(), (0, 0, *size))


def scenario_missing_file_and_window_manager_close(checks, display, program, reference):
    os.remove(os.path.join(program.working_directory, "00001.Z"))
    main = program.wait_for_main_window()
    main.click(KEY_A)
    box = message_box_picture(display, "a message box")
    checks.expect_equal(len(display.windows_titled(APPLICATION_TITLE)), 1,
                        f"one message box titled {APPLICATION_TITLE!r} for the missing file")
    display.key("Return")
    wait_for("the message box to close", lambda: not display.windows_titled(APPLICATION_TITLE))
    main.click(KEY_B)
    expect_title(checks, main, section_title("Б"), "after OK the program goes on working: key Б")

    # The same box drawn by Qt itself from the expected text, under the pointer as before.
    main.point_at(KEY_A)
    expected_text = cannot_open_text("00001.Z")
    helper = display.spawn([reference, APPLICATION_TITLE, expected_text], "message-box-reference.log")
    expected_box = message_box_picture(display, "the reference message box")
    checks.expect(box == expected_box, f"the message box shows {expected_text!r}, an error icon and one OK button",
                  f"its picture differs from the reference box (sizes {box[0]} and {expected_box[0]})")
    display.key("Return")
    wait_for("the reference message box to close", lambda: helper.poll() is not None)

    display.x(["xdotool", "windowactivate", "--sync", str(main.id)], check=True)
    display.key("alt+F4")
    about = check_about_box(checks, display, program, main, "the window manager's close")
    display.key("Escape")
    about_events_done(checks, display, about, ABOUT_AUTHOR_PANEL, "the authors' panel")
    checks.expect_equal(display.windows_titled(ABOUT_TITLE), [about.id], "Escape does not close the About box")
    display.key("space")
    check_exit(checks, program, "space on the About box")


def scenario_warning_state(checks, display, program, _reference):
    with open(os.path.join(program.working_directory, "00010.Z"), "wb") as file:
        file.write(b"broken\r\n")
    main = program.wait_for_main_window()
    checks.expect(not main.contains(display.screenshot(), WARNING_AREA, YELLOW),
                  "no yellow warning text while the text box shows")

    main.click(KEY_B)
    expect_title(checks, main, section_title("Б"), "key Б")
    if checks.expect_soon("a wrong first line hides the text box and shows yellow warning text",
                          lambda: main.contains(display.screenshot(), WARNING_AREA, YELLOW)):
        shot = display.screenshot()
        checks.expect(main.contains(shot, WARNING_HEADING, YELLOW) and main.contains(shot, WARNING_PARAGRAPH, YELLOW),
                      "both the heading and the paragraph of the warning are yellow")
    expect_text_box(checks, program, False, TEXT_BOX, "a wrong first line")

    main.click(KEY_A)
    expect_title(checks, main, section_title("А"), "key А")
    # The status line's answer to the pointer comes after any repainting the key click caused.
    status_before = main.crop(display.screenshot(), STATUS_STRIPE)
    main.point_at(TITLE_LABEL)
    wait_for("the status line to react to the pointer",
             lambda: main.crop(display.screenshot(), STATUS_STRIPE) != status_before)
    checks.expect(main.contains(display.screenshot(), WARNING_AREA, YELLOW),
                  "the text box stays hidden after a good section is chosen")
    expect_text_box(checks, program, False, TEXT_BOX, "a good section after a wrong one")

    main.click(CLOSE_BUTTON)
    about = program.wait_for_about_box()
    wait_for("the About box to have the keyboard focus", lambda: display.active_window() == about.id)
    display.key("Return")
    check_exit(checks, program, "Return on the About box")


def scenario_terminate(checks, display, program, _reference):
    program.wait_for_main_window()
    program.process.send_signal(signal.SIGTERM)
    end = time.monotonic() + 5
    about_seen = False
    while program.process.poll() is None and time.monotonic() < end:
        about_seen = about_seen or bool(display.windows_titled(ABOUT_TITLE))
        time.sleep(POLL_INTERVAL)
    status = program.process.poll()
    checks.expect(status is not None, "SIGTERM ends the program within 5 s")
    checks.expect(not about_seen, "SIGTERM ends the program without the About box")
    if status is not None:
        checks.expect_equal(status, 0, "SIGTERM ends the program with status 0 (a negative status is a signal)")


def entry_line(working_directory, file_name, headword):
    """The text box's line, counted from 0, where the entry of headword begins."""
    lines = section_text(working_directory, file_name).split("\n")
    return next(number for number, line in enumerate(lines) if line.startswith(headword + " "))


def open_find_window(checks, display, program):
    """Ctrl+F in the main window: the find window, with the keyboard focus."""
    display.key("ctrl+f")
    shown = wait_for(f"Ctrl+F to show the window {FIND_TITLE!r}", lambda: display.windows_titled(FIND_TITLE))
    finder = Window(display, shown[0], program.scale)
    owner = display.x(["xprop", "-id", str(finder.id), "WM_TRANSIENT_FOR"]).rpartition("# ")[2].strip()
    checks.expect_equal(int(owner, 16) if owner.startswith("0x") else None, program.main.id,
                        "the find window is owned by the main window (WM_TRANSIENT_FOR)")
    checks.expect_equal(display.client_geometry(finder.id)[2:],
                        tuple(value * program.scale for value in FIND_CLIENT_SIZE), "the find window's size")
    checks.expect_soon("the find window has the keyboard focus", lambda: program.active(finder),
                       lambda: f"(the active window is {display.active_window()}, the find window {finder.id})")
    return finder


def find_first_match(checks, display, program):
    """Ctrl+F, the word typed, Enter: the first match's section shows and the
    find window stays, with the focus. Returns the find window."""
    finder = open_find_window(checks, display, program)
    display.type(FIND_WORD)
    display.key("Return")
    expect_title(checks, program.main, FOUND_ENTRIES[0].title, f"{FIND_WORD!r} typed in the find window and Enter")
    checks.expect_equal(display.windows_titled(FIND_TITLE), [finder.id], "the find window stays open after Enter")
    checks.expect(program.active(finder), "the find window keeps the keyboard focus after Enter")
    program.check_find_window(checks)
    return finder


def expect_entry_shown(checks, program, found, what, at_top=True):
    """The entry's headword is selected in the text box, which has the focus,
    and, with at_top, its first line is the box's top line where the platform
    reads it."""
    checks.expect_equal(program.text_box_selection(found.headword), found.headword,
                        f"after {what} the text box's selection is the headword")
    if at_top and program.reads_top_line:
        line = entry_line(program.working_directory, found.file_name, found.headword)
        checks.expect_soon(f"after {what} the entry's first line ({line}) is the text box's top line",
                           lambda: program.text_box_top_line() == line,
                           lambda: f"(the top line is {program.text_box_top_line()})")


def scenario_find(checks, display, program, _reference):
    main = program.wait_for_main_window()
    find_first_match(checks, display, program)
    display.key("Escape")
    checks.expect_soon("Esc closes the find window", lambda: not display.windows_titled(FIND_TITLE))
    checks.expect_soon("the main window has the keyboard focus again", lambda: program.active(main))
    expect_entry_shown(checks, program, FOUND_ENTRIES[0], "Enter in the find window")

    display.key("F3")
    expect_title(checks, main, FOUND_ENTRIES[1].title, "F3 in the main window")
    # This entry lies in the last screenful of its section, which a Windows
    # text box cannot scroll past: it shows, but not always at the top.
    expect_entry_shown(checks, program, FOUND_ENTRIES[1], "F3", at_top=False)
    checks.expect_equal(display.windows_titled(FIND_TITLE), [], "F3 leaves the find window closed")

    # Closing the main window while the find window is open closes both.
    finder = open_find_window(checks, display, program)
    main.click(CLOSE_BUTTON)
    about = check_about_box(checks, display, program, main, "the close button with the find window open")
    checks.expect(finder.id not in display.client_windows(), "the find window is gone once the About box shows")
    about.click(ABOUT_CLOSE_BUTTON)
    check_exit(checks, program, "the About box's close button")


SCENARIOS = {
    "browse-and-close-by-button": scenario_browse_and_close_by_button,
    "missing-file-and-window-manager-close": scenario_missing_file_and_window_manager_close,
    "warning-state": scenario_warning_state,
    "terminate": scenario_terminate,
    "find": scenario_find,
}


def missing_tools(required):
    """Whether a tool a scenario needs is missing; says which."""
    missing = [tool for tool in required if shutil.which(tool) is None]
    if missing:
        print(f"FAIL  missing tools: {', '.join(missing)} (run tools/install-dependencies.sh)")
    return bool(missing)


def run_in_scratch(scenario, prefix, section_dir, start, steps, logs):
    """Runs a scenario on a fresh scratch copy of the section files:
    start(scratch) sets up what the program runs on (an object with
    screenshot() and close()), steps(checks, environment, working_directory)
    does the rest. The scratch folder is kept when a check fails; `logs` says
    what it holds."""
    scratch = tempfile.mkdtemp(prefix=f"{prefix}-{scenario}-")
    working_directory = os.path.join(scratch, "sections")
    shutil.copytree(section_dir, working_directory)
    environment = None

    def save_screen():
        if environment is not None:
            with contextlib.suppress(Failure, subprocess.SubprocessError, OSError):
                environment.screenshot().save(os.path.join(scratch, "first-failure.ppm"))

    checks = Checks(save_screen)
    try:
        environment = start(scratch)
        steps(checks, environment, working_directory)
    except Failure as failure:
        checks.expect(False, "the scenario could go on", str(failure))
    except Exception:  # a fault of the test itself: shown with its trace, counted as a failure
        traceback.print_exc(file=sys.stdout)
        checks.expect(False, "the scenario could go on", "the test itself failed")
    finally:
        if environment is not None:
            environment.close()
    print(f"{scenario}: {checks.passed} checks passed, {checks.failed} failed")
    if checks.failed:
        print(f"kept {scratch} ({logs}, screen at the first failure in first-failure.ppm)")
        return 1
    shutil.rmtree(scratch, ignore_errors=True)
    return 0


def run(scenario, executable, section_dir, reference, scenarios=SCENARIOS, prepare=None, program_class=Dictionary):
    """Runs one scenario of scenarios on a program_class; prepare(display),
    when given, runs once the X server is up and before the program starts."""
    if missing_tools(["Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "xclip", "import", "setxkbmap"]):
        return 1

    def steps(checks, display, working_directory):
        if prepare is not None:
            prepare(display)
        program = program_class(display, os.path.abspath(executable), working_directory)
        scenarios[scenario](checks, display, program, reference)

    return run_in_scratch(scenario, "dictionary-e2e", section_dir, Display, steps, "program output in dictionary.log")


def checked_arguments(arguments, scenarios, count, usage):
    """An end-to-end script's arguments (the scenario first), or None once
    the usage is printed. From then on a test runner's SIGTERM or Ctrl+C still
    cleans up the servers and the rest."""
    if len(arguments) != count or arguments[0] not in scenarios:
        print(usage)
        print("Scenarios: " + ", ".join(scenarios))
        return None
    for signal_number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signal_number, lambda number, _frame: sys.exit(128 + number))
    return arguments


def main(arguments):
    arguments = checked_arguments(arguments, SCENARIOS, 4, __doc__)
    return 2 if arguments is None else run(*arguments)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
