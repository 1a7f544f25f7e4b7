#!/usr/bin/env python3
"""End-to-end checks of the dictionary as a native Wayland client of weston.

Usage: wayland_e2e.py SCENARIO EXECUTABLE SECTION_DIR

The compositor runs with a private runtime folder and its debug protocol on,
which gives screenshots (weston-screenshooter) and the scene graph
(weston-debug): each window's title, owner and place on the output.

- show-and-terminate: weston's headless back end. The window shows with the
  title picture, the keyboard and the greeting where the layout puts them,
  and SIGTERM ends the program with status 0 and no About box.
- key-and-about-box: the headless back end has no input device, so weston
  runs on its X11 back end inside Xvfb, whose pointer xdotool moves: a key
  loads its section, the close button brings up the About box above the main
  window, and its close button ends the program with status 0.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from dictionary_e2e import (ABOUT_CLOSE_BUTTON, ABOUT_CLIENT_SIZE, ABOUT_TITLE, BACKGROUND_SPOTS, BLACK,
                            CLOSE_BUTTON, DEADLINE, INTRODUCTION_BUTTON, KEY_A, KEY_B, KEY_SMILEY, MAIN_CLIENT_SIZE, MAIN_TITLE,
                            RED, RED_STRIPE, SCREEN_HEIGHT, SCREEN_WIDTH, TEXT_BOX, TITLE_LABEL, YELLOW, Failure, Screenshot, centre,
                            Processes, checked_arguments, missing_tools, run_in_scratch, section_title, wait_for, within)

# The size of the X server too when weston runs in one, so that a point on
# the output is the same point on the X screen.
OUTPUT_WIDTH, OUTPUT_HEIGHT = SCREEN_WIDTH, SCREEN_HEIGHT
# Qt's warnings: a logging category ("qt.qpa.wayland: ..."), a class's
# member ("QWindow::...") or the Wayland plugin's own ("Wayland does not ...").
TOOLKIT_COMPLAINT = re.compile(r"^(qt\.[\w.]+:|Q[A-Z]\w*::|Wayland )")


class View:
    """A top-level window as the compositor's scene graph lists it."""

    def __init__(self, title, pid, position, opaque):
        self.title, self.pid, self.position, self.opaque = title, pid, position, opaque

    def client(self):
        """(left, top, width, height) of the client area: the opaque part of
        the surface, which is all of a window without a decoration."""
        left, top, right, bottom = self.opaque
        return left, top, right - left, bottom - top


VIEW_HEADER = re.compile(r"View \d+ \(role xdg_toplevel, PID (\d+), .*?top-level window '(.*)' of ")
PLACE = re.compile(r"\((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")


def parse_views(scene_graph):
    """The top-level windows, topmost first."""
    views = []
    for line in scene_graph.splitlines():
        header = VIEW_HEADER.search(line)
        if header:
            views.append(View(header[2], int(header[1]), None, None))
        elif views and views[-1].position is None and "position:" in line:
            views[-1].position = tuple(int(value) for value in PLACE.search(line).groups())
        elif views and views[-1].opaque is None and "[opaque:" in line:
            views[-1].opaque = tuple(int(value) for value in PLACE.search(line).groups())
        elif "fully opaque" in line and views and views[-1].opaque is None and views[-1].position:
            views[-1].opaque = views[-1].position
    return views


class Compositor(Processes):
    """weston on a back end of the scenario's choice, with a private runtime
    folder so no other session's sockets are seen or disturbed."""

    def __init__(self, scratch, nested_in_x):
        super().__init__(scratch)
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM")}
        self.env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="wayland-e2e")
        try:
            self.start(nested_in_x)
        except BaseException:
            self.close()
            raise

    def start(self, nested_in_x):
        backend = ["--backend=headless-backend.so"]
        if nested_in_x:
            self.x_display = self.start_x_server()
            backend = ["--backend=x11-backend.so", "--output-count=1"]
        size = [f"--width={OUTPUT_WIDTH}", f"--height={OUTPUT_HEIGHT}"]
        # No panel: a press that weston takes at the pointer's old place (the
        # screen's corner, seen now and then on a loaded machine) must not
        # start the panel's terminal over the window.
        config = os.path.join(self.scratch, "weston.ini")
        with open(config, "w") as file:
            file.write("[shell]\npanel-position=none\n")
        weston = self.spawn(["weston", *backend, f"--config={config}", "--use-pixman", "--debug", "--idle-time=0",
                             f"--socket={self.env['WAYLAND_DISPLAY']}", *size], "weston.log",
                            env=dict(self.env, DISPLAY=getattr(self, "x_display", "")))

        def ready():
            if weston.poll() is not None:
                raise Failure(f"weston ended with status {weston.returncode}, see {self.scratch}/weston.log")
            return self.run(["weston-debug", "scene-graph"], check=False).startswith("Weston scene graph")

        wait_for("weston to accept clients", ready)

    def run(self, command, check=True, cwd=None, env=None):
        return self.tool(command, check, cwd, env)[1]

    def views(self):
        return parse_views(self.run(["weston-debug", "scene-graph"], check=False))

    def views_titled(self, title):
        return [view for view in self.views() if view.title == title]

    def screenshot(self):
        """The whole output, through the compositor's screenshooter."""
        folder = tempfile.mkdtemp(dir=self.scratch, prefix="shot-")
        self.run(["weston-screenshooter"], cwd=folder)
        taken = os.listdir(folder)
        if len(taken) != 1:
            raise Failure(f"weston-screenshooter left {taken} in {folder}")
        path = os.path.join(folder, taken[0])
        ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
        shutil.rmtree(folder)
        return Screenshot(ppm)

    def click_until(self, place, done, tries=3):
        """Clicks at place until done() comes true, at most `tries` times: on
        a loaded machine weston now and then takes a press at the pointer's
        old place. Returns whether it came true."""
        for _ in range(tries):
            self.click_at(*place)
            try:
                return bool(wait_for("the click's effect", done, deadline=DEADLINE / tries))
            except Failure:
                pass
        return False

    def click_at(self, x, y):
        # On a loaded machine weston may take the press before the move that
        # came first (its pointer still in the corner, on the panel's terminal
        # launcher): the pointer is moved there, nudged, and let rest first.
        self.run(["xdotool", "mousemove", str(x + 1), str(y), "sleep", "0.2", "mousemove", str(x), str(y),
                  "sleep", "0.3", "click", "1"], env=dict(self.env, DISPLAY=self.x_display))


class Dictionary:
    """The program, a Wayland client, in a scratch copy of the section files."""

    def __init__(self, compositor, executable, working_directory):
        self.compositor = compositor
        self.log = os.path.join(compositor.scratch, "dictionary.log")
        self.process = compositor.spawn([executable], "dictionary.log", cwd=working_directory,
                                        env=dict(compositor.env, QT_QPA_PLATFORM="wayland"))

    def window(self, title):
        """The client area of the program's window with the title, once it shows."""
        def shown():
            if self.process.poll() is not None:
                raise Failure(f"the program ended unexpectedly with status {self.process.returncode}")
            views = [view for view in self.compositor.views_titled(title) if view.pid == self.process.pid]
            return views[0].client() if views and views[0].opaque else None

        return wait_for(f"a window titled {title!r}", shown)

    def wait_for_main_window(self):
        client = self.window(MAIN_TITLE)
        red_stripe = point(client, centre(RED_STRIPE))
        wait_for("the main window to be painted", lambda: self.compositor.screenshot().pixel(*red_stripe) == RED)
        return client

    def wait_for_exit(self):
        try:
            return self.process.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {DEADLINE:.0f} s") from None

    def complaints(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return [line.strip() for line in log if TOOLKIT_COMPLAINT.search(line)]


def point(client, at):
    return client[0] + at[0], client[1] + at[1]


def area(client, rect):
    left, top, width, height = rect
    return client[0] + left, client[1] + top, width, height


def check_main_window(checks, shot, client):
    checks.expect_equal(client[2:], MAIN_CLIENT_SIZE, "main window client area size")
    checks.expect(shot.contains(area(client, TITLE_LABEL), YELLOW), "the yellow title picture shows at the top")
    for key, name in ((KEY_A, "А"), (KEY_B, "Б"), (KEY_SMILEY, ";-)")):
        checks.expect(shot.contains(area(client, within(key, 6)), BLACK), f"key {name} shows its black letter")
    for button, name in ((INTRODUCTION_BUTTON, "introduction"), (CLOSE_BUTTON, "close")):
        checks.expect(shot.contains(area(client, button), YELLOW), f"the {name} button shows its yellow glyph")
    left, top, width, height = within(TEXT_BOX, 4)
    greeting, rest = (left, top, width - 20, 40), (left, top + 60, width - 20, height - 60)
    checks.expect(shot.contains(area(client, greeting), BLACK), "the greeting's two lines show in the text box")
    checks.expect_equal(len(shot.colours(area(client, rest))), 1, "below the greeting the text box is empty")
    checks.expect_equal(shot.pixel(*point(client, centre(RED_STRIPE))), RED, "the red stripe shows at the bottom")
    dark = [spot for spot in BACKGROUND_SPOTS if shot.pixel(*point(client, spot)) == BLACK]
    checks.expect_equal(dark, [], "background picture shows where no control covers it")


def scenario_show_and_terminate(checks, compositor, program):
    client = program.wait_for_main_window()
    shot = compositor.screenshot()
    check_main_window(checks, shot, client)
    checks.expect_equal([view.title for view in compositor.views()], [MAIN_TITLE],
                        "one top-level window, with the program's title")

    program.process.send_signal(signal.SIGTERM)
    end = time.monotonic() + 5
    about_seen = False
    while program.process.poll() is None and time.monotonic() < end:
        about_seen = about_seen or bool(compositor.views_titled(ABOUT_TITLE))
        time.sleep(0.05)
    status = program.process.poll()
    checks.expect(status is not None, "SIGTERM ends the program within 5 s")
    checks.expect(not about_seen, "SIGTERM ends the program without the About box")
    if status is not None:
        checks.expect_equal(status, 0, "SIGTERM ends the program with status 0 (a negative status is a signal)")


def scenario_key_and_about_box(checks, compositor, program):
    client = program.wait_for_main_window()
    text_top = area(client, (TEXT_BOX[0] + 4, TEXT_BOX[1] + 4, TEXT_BOX[2] - 24, 40))
    greeting = compositor.screenshot().crop(text_top)
    checks.expect(compositor.click_until(point(client, centre(KEY_A)),
                                         lambda: compositor.views_titled(section_title("А"))),
                  "a click on key А sets the section's title")
    checks.expect_soon("the text box shows the section instead of the greeting",
                       lambda: compositor.screenshot().crop(text_top) != greeting)

    compositor.click_until(point(client, centre(CLOSE_BUTTON)), lambda: compositor.views_titled(ABOUT_TITLE))
    about = program.window(ABOUT_TITLE)
    titles = [view.title for view in compositor.views()]
    checks.expect_equal(titles, [ABOUT_TITLE, MAIN_TITLE],
                        "the About box stands above the main window, which has its first title again")
    checks.expect_equal(about[2:], ABOUT_CLIENT_SIZE, "About box size (no decoration)")
    close = point(about, centre(ABOUT_CLOSE_BUTTON))
    wait_for("the About box to be painted",
             lambda: compositor.screenshot().colours(area(about, ABOUT_CLOSE_BUTTON)) != {bytes(BLACK)})
    compositor.click_at(*close)
    checks.expect_equal(program.wait_for_exit(), 0, "the About box's close button ends the program with status 0")


SCENARIOS = {
    "show-and-terminate": (scenario_show_and_terminate, False),
    "key-and-about-box": (scenario_key_and_about_box, True),
}


def run(scenario, executable, section_dir):
    body, nested_in_x = SCENARIOS[scenario]
    required = ["weston", "weston-debug", "weston-screenshooter", "convert"]
    if missing_tools(required + (["Xvfb", "xdotool"] if nested_in_x else [])):
        return 1

    def steps(checks, compositor, working_directory):
        program = Dictionary(compositor, os.path.abspath(executable), working_directory)
        body(checks, compositor, program)
        checks.expect_equal(program.complaints(), [], "the toolkit gives no warning")

    return run_in_scratch(scenario, "dictionary-wayland", section_dir, lambda scratch: Compositor(scratch, nested_in_x),
                          steps, "program output in dictionary.log, compositor's in weston.log")


def main(arguments):
    arguments = checked_arguments(arguments, SCENARIOS, 3, __doc__)
    return 2 if arguments is None else run(*arguments)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
