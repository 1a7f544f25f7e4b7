#!/usr/bin/env python3
"""End-to-end checks of the Windows build under Wine, driven from outside as
dictionary_e2e.py drives the Linux build, and with its scenarios where they
are the same: pointer and keys through XTEST (xdotool), the windows through
their X properties, screenshots and the exit status. What a screenshot cannot
read exactly (the text box's text, place and visibility, a message box's
texts) and a close request from another program go through window-probe, a
Win32 console program of ours run in the same Wine prefix; the status line's
texts through accessible-tree, which reads the program as a screen reader.

Usage: windows_e2e.py SCENARIO WINE PROGRAM PROBE ACCESSIBLE_TREE SECTION_DIR

WINE runs Windows programs (wine, or wine64 for the 64-bit build). The run
takes its X display from DISPLAY, which a window manager must manage, and its
Wine prefix from WINEPREFIX: tools/test-windows.sh provides both, made for
the run. The window manager takes no keys there, so Alt+F4 and Alt+Space
reach the program as on Windows. Each run copies the section files into a
fresh scratch folder, the program's working directory; the scratch folder,
with the program's output and a screenshot, is kept when a check fails.
"""

import collections
import contextlib
import os
import re
import signal
import subprocess
import sys
import time

import dictionary_e2e as e2e
from dictionary_e2e import (ABOUT_CLIENT_SIZE, ABOUT_CLOSE_BUTTON, ABOUT_TITLE, APPLICATION_TITLE, BACKGROUND,
                            CLOSE_BUTTON, DEADLINE, DEFAULT_STATUS, KEY_A, KEY_B, MAIN_CLIENT_SIZE,
                            MAIN_TITLE, POLL_INTERVAL, RED, RED_STRIPE, STATUS_PLACES, TEXT_BOX, TITLE_LABEL, YELLOW,
                            Failure, Screenshot, cannot_open_text, expect_text_box, expect_title, section_title,
                            wait_for)

PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "pictures")
# A band of the main window's background that no control covers, left of the
# keys, the text box and the stripes, in client coordinates.
BACKGROUND_BAND = (0, 64, 16, 360)
# The centre of openbox's close box, from the right and top of the frame, in
# the system-wide theme (Clearlooks) that the run's window manager uses.
CLOSE_BOX_FROM_RIGHT = 11
# The status line in accessible-tree's print of the main window.
STATUS_BAR = re.compile(r' status bar\(0x17\) name="(?P<name>[^"]*)" value="(?P<value>[^"]*)"')
# Any object in accessible-tree's print: role, name and value.
ACCESSIBLE_OBJECT = re.compile(r'^\s*(?:#\d+ )?(?P<role>[^(]+)\(0x[0-9a-f]+\)(?: name="(?P<name>[^"]*)")?'
                               r'(?: value="(?P<value>[^"]*)")?')
# The programs that read the program under test from outside.
Clients = collections.namedtuple("Clients", "probe accessible_tree")
# The main window's text box as window-probe reads it: whether it is shown,
# its place in client coordinates, its text, its first visible line and its
# selected text.
TextBox = collections.namedtuple("TextBox", "shown place text top_line selection")
# Processes of the program that outlive what a scenario started (`start`
# hands the program to a process of its own) are found by their windows.
OWN_TITLE_PREFIXES = (APPLICATION_TITLE, ABOUT_TITLE)


def logical(numbers, scale):
    """Screen pixels as logical ones."""
    return tuple(number / scale for number in numbers)


class RunDisplay(e2e.Display):
    """The run's display, which its window manager already manages; closing
    it ends only what the scenario started there."""

    def start(self):
        self.name = os.environ.get("DISPLAY")
        if not self.name or not os.environ.get("WINEPREFIX"):
            raise Failure("DISPLAY and WINEPREFIX must name the run's display and Wine prefix "
                          "(tools/test-windows.sh provides both)")
        # Wine reads command lines, Cyrillic titles among them, in the locale's character set.
        self.env = dict(os.environ, LC_ALL="C.UTF-8")
        if "window id" not in self.x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]):
            raise Failure(f"no window manager manages the display {self.name}")
        width, height = self.x(["xdotool", "getdisplaygeometry"], check=True).split()
        self.size = (int(width), int(height))

    def wine(self, wine, arguments, log_name):
        """Runs a Windows program to its end; its exit status. Its output goes
        to a file: a Wine service it starts would hold a pipe open."""
        with open(os.path.join(self.scratch, log_name), "ab") as log:
            try:
                return subprocess.run([wine, *arguments], stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                      env=self.env, timeout=DEADLINE).returncode
            except subprocess.TimeoutExpired:
                raise Failure(f"{' '.join(arguments)} did not finish within {DEADLINE:.0f} s") from None

    def window_state(self, window):
        return self.x(["xprop", "-id", str(window), "_NET_WM_STATE"])

    def viewable(self, window):
        return "IsViewable" in self.x(["xwininfo", "-id", str(window)])

    def close(self):
        for window in self.client_windows():
            if (self.title(window) or "").startswith(OWN_TITLE_PREFIXES):
                pid = self.x(["xprop", "-id", str(window), "_NET_WM_PID"]).rpartition("= ")[2].strip()
                if pid.isdigit():
                    with contextlib.suppress(ProcessLookupError):
                        os.kill(int(pid), signal.SIGKILL)
        super().close()


class WindowsDictionary(e2e.Dictionary):
    """The Windows program under Wine, and the clients that read it."""

    # The application's own window, 1x1 and never seen, carries the taskbar entry.
    top_level_titles = [APPLICATION_TITLE, MAIN_TITLE]
    # The X window manager draws the frame: where its decorations differ
    # from Wine's own measure of a frame, a window placed by Windows' measure
    # stands a pixel off on the screen (seen on a fresh machine).
    frame_tolerance = 1
    reads_text_box = True
    reads_top_line = True

    def __init__(self, display, wine, executable, clients, working_directory, scale=1, minimised=False):
        self.wine, self.clients, self.scale, self.minimised = wine, clients, scale, minimised
        super().__init__(display, executable, working_directory)

    def command(self, executable):
        # `start /wait` ends with the program's exit status. The program's
        # path is a Windows one (Wine's drive Z: is the root) since with a
        # Unix one `start` changes to the program's folder.
        return ([self.wine, "start", "/min", "/wait", "Z:" + executable.replace("/", "\\")] if self.minimised
                else [self.wine, executable])

    def find_main_window(self):
        # Its caption is the application title and more; the application's
        # own window and message boxes carry the bare application title.
        for window in self.display.client_windows():
            if (self.display.title(window) or "").startswith(APPLICATION_TITLE + " "):
                return window
        return None

    def client(self, name, *arguments):
        """The exit status and output of the client NAME (a key of
        Clients), run with ARGUMENTS; its errors go to NAME.log."""
        output_path = os.path.join(self.display.scratch, f"{name}.out")
        with (open(output_path, "wb") as output,
              open(os.path.join(self.display.scratch, f"{name}.log"), "ab") as log):
            try:
                status = subprocess.run([self.wine, getattr(self.clients, name), *arguments],
                                        stdin=subprocess.DEVNULL, stdout=output, stderr=log, env=self.display.env,
                                        timeout=DEADLINE).returncode
            except subprocess.TimeoutExpired:
                raise Failure(f"{name} {' '.join(arguments)} did not finish within {DEADLINE:.0f} s") from None
        with open(output_path, "rb") as output:
            return status, output.read()

    def probe(self, *arguments):
        return self.client("probe", *arguments)

    def status_line(self):
        """The status line's text and accessible name, or None."""
        status, output = self.client("accessible_tree", self.main.title() or "")
        for line in output.decode("utf-8").splitlines():
            found = STATUS_BAR.search(line)
            if status == 0 and found:
                return found["value"], found["name"]
        return None

    def active(self, window):
        """Whether an object of the window has the keyboard focus, as a screen
        reader learns it: under Wine the window manager's active window stays
        the owner while its owned find window has the focus."""
        status, output = self.client("accessible_tree", self.display.title(window.id) or "")
        return status == 0 and "[focused" in output.decode("utf-8")

    def check_find_window(self, checks):
        status, output = self.client("accessible_tree", e2e.FIND_TITLE)
        lines = output.decode("utf-8").splitlines()
        for line in lines:
            print(f"tree  {line}")
        if not checks.expect_equal(status, 0, "accessible-tree reads the find window"):
            return
        objects = [found.group("role", "name", "value") for found in map(ACCESSIBLE_OBJECT.search, lines) if found]
        checks.expect_equal([value for _role, name, value in objects if name == e2e.FIND_FIELD_NAME], [e2e.FIND_WORD],
                            f"one object is named {e2e.FIND_FIELD_NAME!r}, the field, and holds the word typed")
        checks.expect_equal([name for _role, name, _value in objects if name == e2e.FIND_LIST_NAME],
                            [e2e.FIND_LIST_NAME], f"one object is named {e2e.FIND_LIST_NAME!r}, the list")
        # Wine's object for a list box lists no rows: window-probe reads them.
        status, rows = self.probe(e2e.FIND_TITLE, "list-box")
        checks.expect_equal(rows.decode("utf-8").splitlines() if status == 0 else None, e2e.FIND_ROWS,
                            "the list's rows")
        checks.expect_equal([value for role, _name, value in objects if role == "status bar"], [e2e.FIND_STATUS],
                            "the line under the list, a status bar, counts the matches")

    def text_box(self):
        """The main window's text box (a TextBox), or None while the window
        is not found."""
        status, output = self.probe(self.main.title() or "", "text-box")
        if status != 0:
            return None
        header, _, text = output.partition(b"\n")
        state, *numbers = header.decode().split()
        place, (top_line, selection_start, selection_end) = numbers[:4], (int(number) for number in numbers[4:])
        text = text.decode("utf-8")
        return TextBox(state == "shown", logical((int(number) for number in place), self.scale), text, top_line,
                       text[selection_start:selection_end])

    def text_box_state(self):
        box = self.text_box()
        return (box.shown, box.place) if box else None

    def text_box_top_line(self):
        box = self.text_box()
        return box.top_line if box else None

    def text_box_selection(self, expected):
        return self.awaited_text_box("selection", expected, "the text box's selection")

    def expected_text(self, file_name):
        # The section files have CR LF line ends, which the text box keeps.
        with open(os.path.join(self.working_directory, file_name), "rb") as file:
            return file.read().decode("cp1251")

    def text_box_text(self, expected):
        return self.awaited_text_box("text", expected, "the text box to hold the text")

    def awaited_text_box(self, field, expected, what):
        """The text box's FIELD once it is EXPECTED, or as it is after a while."""
        def value():
            box = self.text_box()
            return getattr(box, field) if box else ""

        with contextlib.suppress(Failure):
            wait_for(what, lambda: value() == expected, deadline=5)
        return value()

    def message_box(self):
        """The texts and the buttons of the message box on the screen, or None."""
        status, output = self.probe(APPLICATION_TITLE, "message-box")
        if status != 0:
            return None
        lines = output.decode("utf-8").splitlines()
        return ([line[5:] for line in lines if line.startswith("text ")],
                [line[7:] for line in lines if line.startswith("button ")])

    def post_close(self):
        status, _ = self.probe(self.main.title() or "", "post", "close")
        if status != 0:
            raise Failure(f"window-probe could not post WM_CLOSE (status {status})")


# Checks ---------------------------------------------------------------------

def picture(file_name):
    """A picture of the program's resources as the screen would show it."""
    result = subprocess.run(["convert", os.path.join(PICTURES, file_name), "-depth", "8", "ppm:-"],
                            capture_output=True, timeout=DEADLINE)
    if result.returncode != 0:
        raise Failure(f"cannot read {file_name}: {result.stderr.decode(errors='replace').strip()}")
    return Screenshot(result.stdout)


def check_background(checks, display, main, file_name):
    """The background shows the picture FILE_NAME pixel for pixel, give or
    take the rounding of another JPEG decoder."""
    left, top, width, height = (value * main.scale for value in BACKGROUND_BAND)
    shown = main.crop(display.screenshot(), BACKGROUND_BAND)
    drawn = picture(file_name).crop((left, top, width, height))
    difference = sum(abs(a - b) for a, b in zip(shown, drawn)) / len(drawn)
    checks.expect(difference < 1, f"the background shows {file_name} pixel for pixel",
                  f"the colours differ by {difference:.2f} on average")


def expect_section_text(checks, program, file_name):
    expected = program.expected_text(file_name)
    checks.expect(program.text_box_text(expected) == expected, f"the text box holds the text of {file_name}")


def check_taskbar_entry(checks, display, main):
    """The application's own window, 1x1 and frameless, is the one a taskbar lists."""
    application = display.windows_titled(APPLICATION_TITLE)
    if not checks.expect_equal(len(application), 1, "one window has the bare application title"):
        return
    checks.expect_equal(display.client_geometry(application[0])[2:], (1, 1), "the application's own window is 1x1")
    checks.expect("SKIP_TASKBAR" not in display.window_state(application[0]),
                  "the application's own window has the taskbar entry")
    checks.expect("SKIP_TASKBAR" in display.window_state(main.id), "the main window has no taskbar entry of its own")


def check_closing_display(checks, display, program, main, route):
    """The About box over the closing display: the background gone (see
    e2e.check_about_box), the title and the stripes left."""
    about = e2e.check_about_box(checks, display, program, main, route)
    shot = display.screenshot()
    checks.expect(main.contains(shot, TITLE_LABEL, YELLOW), f"after {route} the title still shows")
    checks.expect_equal(main.pixel(shot, *e2e.centre(RED_STRIPE)), RED, f"after {route} the red stripe still shows")
    return about


def end_through_about_box(checks, display, program, main, route, key=None):
    """Closes the About box with a click on its button, or with KEY (its
    button has the keyboard focus), and expects the program to end with 0."""
    about = check_closing_display(checks, display, program, main, route)
    if key:
        display.key(key)
    else:
        about.click(ABOUT_CLOSE_BUTTON)
    e2e.check_exit(checks, program, f"{route} and {key or 'a click'} on the About box's button")


# Closing routes ---------------------------------------------------------------

def close_box(display, program):
    left, top, width, _ = display.outer_geometry(program.main.id)
    title_bar = display.frame_extents(program.main.id)[2]
    display.click_at(left + width - CLOSE_BOX_FROM_RIGHT, top + title_bar // 2)


def alt_f4(display, _program):
    display.key("alt+F4")


def system_menu_close(display, program):
    corner = (0, 0, 120, 120)
    before = program.main.crop(display.screenshot(), corner)
    display.key("alt+space")
    wait_for("the system menu", lambda: program.main.crop(display.screenshot(), corner) != before)
    # Its item "Close" is underlined at C.
    display.key("c")


def wm_close(_display, program):
    program.post_close()


CLOSING_ROUTES = {
    "close-box": (close_box, "a click on the close box"),
    "alt-f4": (alt_f4, "Alt+F4"),
    "system-menu": (system_menu_close, "Close on the system menu"),
    "wm-close": (wm_close, "WM_CLOSE from another program"),
}


# Scenarios --------------------------------------------------------------------

def scenario_browse_and_close_by_button(checks, display, program, _reference):
    main = program.wait_for_main_window()
    check_taskbar_entry(checks, display, main)
    check_background(checks, display, main, "background.jpg")
    e2e.check_browsing(checks, display, program)
    main.click(CLOSE_BUTTON)
    end_through_about_box(checks, display, program, main, "the close button")


def scenario_missing_file(checks, display, program, _reference):
    os.remove(os.path.join(program.working_directory, "00001.Z"))
    main = program.wait_for_main_window()
    main.click(KEY_A)
    box = checks.expect_soon("a message box appears for the missing file", program.message_box)
    if box:
        checks.expect_equal(box, ([cannot_open_text("00001.Z")], ["OK"]), "the message box's text and buttons")
    display.key("Return")
    wait_for("the message box to close", lambda: program.message_box() is None)
    main.click(KEY_B)
    if expect_title(checks, main, section_title("Б"), "after OK the program goes on working: key Б"):
        expect_section_text(checks, program, "00010.Z")
    main.click(CLOSE_BUTTON)
    end_through_about_box(checks, display, program, main, "the close button")


def scenario_status_line(checks, display, program, _reference):
    main = program.wait_for_main_window()

    def expect_status(status, where):
        checks.expect_soon(f"{where} the status line shows {status[0]!r}, named {status[1]!r}",
                           lambda: program.status_line() == status, lambda: f"(it is {program.status_line()})")

    expect_status(DEFAULT_STATUS, "at start")
    for place, name, status in STATUS_PLACES:
        main.point_at(place)
        expect_status(status, f"over {name}")
    main.point_at(BACKGROUND)
    expect_status(DEFAULT_STATUS, "over the background")
    main.click(CLOSE_BUTTON)
    end_through_about_box(checks, display, program, main, "the close button")


def closing_scenario(route):
    act, name = CLOSING_ROUTES[route]

    def scenario(checks, display, program, _reference):
        main = program.wait_for_main_window()
        act(display, program)
        end_through_about_box(checks, display, program, main, name)

    return scenario


def scenario_minimised_start(checks, display, program, _reference):
    def entries():
        return [window for window in display.client_windows() if "SKIP_TASKBAR" not in display.window_state(window)]

    def main_window_seen():
        main = program.find_main_window()
        return main is not None and display.viewable(main)

    def minimised():
        application = display.windows_titled(APPLICATION_TITLE)
        return len(application) == 1 and "HIDDEN" in display.window_state(application[0])

    # Watched from the start: the main window must never flash up.
    flashed = False
    end = time.monotonic() + DEADLINE
    while not minimised() and time.monotonic() < end:
        flashed = flashed or main_window_seen()
        time.sleep(POLL_INTERVAL)
    checks.expect(minimised(), "`start /min`: the application's window is minimised")
    for _ in range(10):
        flashed = flashed or main_window_seen()
        time.sleep(POLL_INTERVAL)
    checks.expect(not flashed, "`start /min`: the main window never shows until the program is restored")
    checks.expect_equal([display.title(window) for window in entries()], [APPLICATION_TITLE],
                        "the taskbar lists one entry, the application's")
    # Chosen from the taskbar: the window manager activates the entry's window.
    display.x(["xdotool", "windowactivate", str(entries()[0])], check=True)
    main = program.wait_for_main_window()
    checks.expect_soon("choosing the taskbar entry restores the main window", lambda: display.viewable(main.id))
    main.click(KEY_A)
    if expect_title(checks, main, section_title("А"), "key А in the restored window"):
        expect_section_text(checks, program, "00001.Z")
    main.click(CLOSE_BUTTON)
    end_through_about_box(checks, display, program, main, "the close button")


def scenario_session_end(checks, display, program, _reference):
    program.wait_for_main_window()
    checks.expect_equal(display.wine(program.wine, ["wineboot", "--end-session"], "wineboot.log"), 0,
                        "wineboot --end-session ends the session")
    end = time.monotonic() + DEADLINE
    about_seen = False
    while program.process.poll() is None and time.monotonic() < end:
        about_seen = about_seen or bool(display.windows_titled(ABOUT_TITLE))
        time.sleep(POLL_INTERVAL)
    checks.expect_equal(program.process.poll(), 0, "the session's end ends the program with status 0")
    checks.expect(not about_seen, "the session's end ends the program without the About box")
    left = [display.title(window) for window in display.client_windows()]
    checks.expect_equal(left, [], "no window is left")
    # The session's end took Wine's desktop process too: started again
    # here, it keeps no stream of the test runner's.
    display.wine(program.wine, ["cmd", "/c", "exit"], "wine-services.log")


def scenario_double_density(checks, display, program, _reference):
    main = program.wait_for_main_window()
    client = display.client_geometry(main.id)
    checks.expect_equal(client[2:], tuple(2 * value for value in MAIN_CLIENT_SIZE),
                        "at 192 DPI the main window's client area is twice as large")
    check_background(checks, display, main, "background@2x.jpg")
    expect_text_box(checks, program, True, TEXT_BOX, "at 192 DPI")
    main.click(KEY_A)
    if expect_title(checks, main, section_title("А"), "a click on key А at 192 DPI"):
        expect_section_text(checks, program, "00001.Z")
    main.click(CLOSE_BUTTON)
    about = program.wait_for_about_box()
    checks.expect_equal(display.client_geometry(about.id)[2:], tuple(2 * value for value in ABOUT_CLIENT_SIZE),
                        "at 192 DPI the About box is twice as large")
    about.click(ABOUT_CLOSE_BUTTON)
    e2e.check_exit(checks, program, "the close button and a click on the About box's button at 192 DPI")


# How a scenario starts the program: minimised, at a DPI of its own.
Scenario = collections.namedtuple("Scenario", "run minimised dpi", defaults=(False, None))

SCENARIOS = {
    "browse-and-close-by-button": Scenario(scenario_browse_and_close_by_button),
    "warning-state": Scenario(e2e.scenario_warning_state),
    "missing-file": Scenario(scenario_missing_file),
    "status-line": Scenario(scenario_status_line),
    **{f"close-by-{route}": Scenario(closing_scenario(route)) for route in CLOSING_ROUTES},
    "minimised-start": Scenario(scenario_minimised_start, minimised=True),
    "session-end": Scenario(scenario_session_end),
    "192-dpi": Scenario(scenario_double_density, dpi=192),
    "find": Scenario(e2e.scenario_find),
}

DESKTOP_KEY = r"HKCU\Control Panel\Desktop"


@contextlib.contextmanager
def logical_dpi(display, wine, dpi):
    """The prefix's DPI (LogPixels) set for programs started meanwhile, and
    taken away again: a fresh prefix has none, which means 96."""
    if dpi is None:
        yield
        return
    if display.wine(wine, ["reg", "query", DESKTOP_KEY, "/v", "LogPixels"], "reg.log") == 0:
        raise Failure("the prefix already sets LogPixels")
    if display.wine(wine, ["reg", "add", DESKTOP_KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"],
                    "reg.log") != 0:
        raise Failure("cannot set LogPixels")
    try:
        yield
    finally:
        display.wine(wine, ["reg", "delete", DESKTOP_KEY, "/v", "LogPixels", "/f"], "reg.log")


def run(scenario, wine, executable, probe, accessible_tree, section_dir):
    if e2e.missing_tools(["xdotool", "xprop", "xwininfo", "import", "convert", "setxkbmap"]):
        return 1
    chosen = SCENARIOS[scenario]

    def steps(checks, display, working_directory):
        with logical_dpi(display, wine, chosen.dpi):
            clients = Clients(os.path.abspath(probe), os.path.abspath(accessible_tree))
            program = WindowsDictionary(display, wine, os.path.abspath(executable), clients, working_directory,
                                        (chosen.dpi or 96) // 96, chosen.minimised)
            chosen.run(checks, display, program, None)

    return e2e.run_in_scratch(scenario, "windows-e2e", section_dir, RunDisplay, steps,
                              "program output in dictionary.log, the clients' in probe.log and accessible_tree.log")


def main(arguments):
    arguments = e2e.checked_arguments(arguments, SCENARIOS, 6, __doc__)
    return 2 if arguments is None else run(*arguments)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
