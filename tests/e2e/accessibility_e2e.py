#!/usr/bin/python3
"""End-to-end checks of what the dictionary tells assistive technology: the
AT-SPI tree of its windows and its change events, read with pyatspi, and what
the Orca screen reader speaks. The program runs as in dictionary_e2e.py, on an
X server with a window manager, and besides on a private session bus with its
own accessibility bus, so that nothing of the user's desktop takes part.

pyatspi is a package of Debian's own Python: run this with /usr/bin/python3.

Usage: accessibility_e2e.py SCENARIO EXECUTABLE SECTION_DIR
"""

import collections
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import time

import dictionary_e2e as e2e
from dictionary_e2e import CLOSE_STATUS, DEFAULT_STATUS, TITLE_STATUS, Failure, wait_for

TITLE_TEXT = "СЛОВАРЬ КОМПЬЮТЕРНОГО СЛЕНГА"
WARNING_HEADING_TEXT = "Внимание!"
# The heading may be announced with the warning text or only read.
WARNING_HEADING_ROLES = ["label", "heading", "notification"]
WARNING_TEXT = ("Текст не может быть отображен. Возможно, поврежден текстовый архив или ваша система имеет "
                "нестандартные настройки. Перезапустите словарь!")
KEY_CAPTIONS = ["Й", "Ц", "У", "К", "Е", "Н", "Г", "Ш", "Щ", "З", "Х", "Ъ",
                "Ф", "В", "А", "П", "Р", "О", "Л", "Д", "Ж", "Э",
                "Я", "Ч", "С", "М", "И", "Т", "Ь", "Б", "Ю", "Ё", "Ы", "ABC", ";-)"]
DISABLED_KEYS = ["Й", "Щ", "Ъ", "Ь", "Ё", "Ы"]
CLOSE_BUTTON_NAME = "Закрыть словарь"
INTRODUCTION_BUTTON_NAME = "О программе"
ABOUT_PANEL_TEXT = "Супер прога от Жудрана!"
WEB_ADDRESS = "www.kvarzel.ru"
ABOUT_CLOSE_CAPTION = "Закрыть"

Event = collections.namedtuple("Event", "type role name data detail")
EVENT_TYPES = ["object:property-change:accessible-name", "object:text-changed", "object:state-changed:showing"]


def start_buses(display):
    """Starts a session bus and the accessibility bus for the programs that
    display starts from now on."""
    runtime = os.path.join(display.scratch, "runtime")
    os.mkdir(runtime, 0o700)
    read_end, write_end = os.pipe()
    display.spawn(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"], "dbus.log",
                  pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as announcement:
        address = announcement.readline().strip()
    if not address:
        raise Failure(f"the session bus did not start, see {display.scratch}/dbus.log")
    display.env.update(DBUS_SESSION_BUS_ADDRESS=address, XDG_RUNTIME_DIR=runtime,
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    display.env.pop("AT_SPI_BUS_ADDRESS", None)
    display.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi-bus.log")
    wait_for("the accessibility bus", lambda: "unix:" in display.x(["xprop", "-root", "AT_SPI_BUS"]))


class AssistiveSession:
    """This process's pyatspi client on the buses of a display, which records
    the events it is sent."""

    def __init__(self):
        self.pyatspi = None
        self.events = []
        self.speech = None

    def start(self, display):
        start_buses(display)
        # The client library finds the buses through these when it starts.
        os.environ.update({name: display.env[name] for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        import pyatspi
        self.pyatspi = pyatspi
        # Listened to before the program starts: the toolkit sends only the
        # event types that some client has asked for.
        pyatspi.Registry.registerEventListener(self.record, *EVENT_TYPES)

    def record(self, event):
        try:
            role, name = event.source.getRole(), event.source.name
        except Exception:  # the object is gone already
            role, name = None, None
        data = event.any_data if isinstance(event.any_data, str) else None
        self.events.append(Event(event.type, role, name, data, event.detail1))

    def pump(self):
        """Hands the events that have arrived to record()."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def role(self, name):
        return getattr(self.pyatspi, f"ROLE_{name.upper().replace(' ', '_')}")

    def application(self, pid):
        def find():
            self.pump()
            desktop = self.pyatspi.Registry.getDesktop(0)
            return next((application for application in desktop
                         if application is not None and application.get_process_id() == pid), None)

        return wait_for("the program on the accessibility bus", find)

    def window(self, application, name):
        """The application's top-level window with that name."""
        def find():
            self.pump()
            return next((child for child in application if child is not None and child.name == name), None)

        try:
            return wait_for(f"a window named {name!r}", find)
        except Failure as failure:
            windows = [(child.getRoleName(), child.name) for child in application if child is not None]
            raise Failure(f"{failure}; the program's windows are {windows}") from None


session = AssistiveSession()


# Reading the tree ---------------------------------------------------------

def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def has_state(node, name):
    return node.getState().contains(getattr(session.pyatspi, f"STATE_{name.upper()}"))


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def extents(node):
    box = node.queryComponent().getExtents(session.pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def describe(node, depth=0):
    flags = [flag for flag in ("showing", "enabled", "focused") if has_state(node, flag)]
    lines = [f"{'  ' * depth}{node.getRoleName()} {node.name!r} {' '.join(flags)}".rstrip()]
    for child in node:
        if child is not None:
            lines.extend(describe(child, depth + 1))
    return lines


def print_tree(what, node):
    print(f"tree  {what}:")
    for line in describe(node):
        print(f"tree    {line}")
    sys.stdout.flush()


def with_role(root, role):
    return [node for node in descendants(root) if node.getRole() == session.role(role)]


def events_of(role, kind="", condition=lambda _event: True):
    """The events recorded so far from objects of role, of a type ending in kind."""
    session.pump()
    return [event for event in session.events
            if event.role == session.role(role) and event.type.endswith(kind) and condition(event)]


def expect_one(checks, found, what):
    checks.expect(len(found) == 1, f"{what} is in the tree once", f"found {len(found)}")
    return found[0] if len(found) == 1 else None


def expect_text(checks, root, text, roles, showing, what, place=None, window=None):
    """Checks that one object under root gives exactly text, has one of roles
    and is showing or not, at place (in window's client coordinates) if given."""
    node = expect_one(checks, [node for node in descendants(root) if text_of(node) == text],
                      f"{what} with its exact text {text!r}")
    if node is None:
        return None
    checks.expect(node.getRole() in [session.role(role) for role in roles], f"{what} is a {' or '.join(roles)}",
                  f"it is a {node.getRoleName()}")
    checks.expect_equal(has_state(node, "showing"), showing, f"{what} is {'' if showing else 'not '}showing")
    if place is not None:
        checks.expect_equal(extents(node), window.screen_rect(place), f"{what} lies at its place on the screen")
    return node


def expect_status_line(checks, frame, status, what):
    node = expect_one(checks, with_role(frame, "status bar"), "the status bar")
    if node is not None:
        checks.expect_equal((text_of(node), node.name), status, f"{what}: the status bar's text and name")
    return node


def expect_window(checks, program, role, name):
    """The program's window with that name, and a check that it has that role."""
    window = session.window(session.application(program.process.pid), name)
    checks.expect(window.getRole() == session.role(role), f"the window {name!r} is a {role}",
                  f"it is a {window.getRoleName()}")
    return window


def main_frame(checks, program):
    return expect_window(checks, program, "frame", e2e.MAIN_TITLE)


# The find window -----------------------------------------------------------


class AccessibleDictionary(e2e.Dictionary):
    """The program with its find window and text box read through AT-SPI.
    Qt 6.4 tells no place of the plain-text box's characters (its offset at a
    point is always -1, its character extents lie a line or more off), so the
    text box's top line is not read here: its selection is."""

    def text_box(self):
        frame = session.window(session.application(self.process.pid), self.main.title())
        return with_role(frame, "text")[0]

    def text_box_selection(self, _expected):
        text = self.text_box().queryText()
        if text.getNSelections() != 1:
            return None
        start, end = text.getSelection(0)
        return text.getText(start, end)

    def check_find_window(self, checks):
        dialog = expect_window(checks, self, "frame", e2e.FIND_TITLE)
        print_tree("find window", dialog)
        field = expect_one(checks, with_role(dialog, "text"), "the field")
        if field is not None:
            checks.expect_equal((field.name, text_of(field)), (e2e.FIND_FIELD_NAME, e2e.FIND_WORD),
                                "the field's name and text")
            checks.expect(has_state(field, "focused"), "the field has the keyboard focus")
        found = expect_one(checks, with_role(dialog, "list"), "the list of matches")
        if found is not None:
            checks.expect_equal(found.name, e2e.FIND_LIST_NAME, "the list's name")
            checks.expect_equal([row.name for row in found], e2e.FIND_ROWS, "the list's rows")
        status = expect_one(checks, with_role(dialog, "status bar"), "the line under the list")
        if status is not None:
            checks.expect_equal(text_of(status), e2e.FIND_STATUS, "the line under the list counts the matches")


# The screen reader ----------------------------------------------------------

# Makes Orca's debug file line-buffered, so that what it says can be read at once.
ORCA_CUSTOMIZATIONS = """from orca import debug

if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
"""
# Orca runs once per user and will not start while another one runs, which
# another test, or a person on this account, may have started a moment ago.
OTHER_ORCA_DEADLINE = 60.0
# Orca's modifier in its desktop keyboard layout; Orca+KP_Enter speaks the
# window's title, pressed twice its status bar.
ORCA_MODIFIER = "Insert"
ORCA_DOUBLE_PRESS_TIME = 0.5


def orcas():
    """The Orcas of this user: process id and command line of each."""
    result = subprocess.run(["pgrep", "-a", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return result.stdout.splitlines()


class Speech:
    """What Orca says, read from the "SPEECH OUTPUT" lines of its debug file."""

    # The text in quotes, then the voice's settings, if any, in braces.
    LINE = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:\{[^{}]*\})?$")

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def utterances(self):
        """What Orca has said since the last mark()."""
        with open(self.path, encoding="utf-8", errors="replace") as file:
            file.seek(self.offset)
            return [match[1] for match in (self.LINE.search(line.rstrip("\n")) for line in file) if match]

    def mark(self):
        self.offset = os.path.getsize(self.path)

    def said(self, text):
        """True once text has been said since the last mark(), in one
        utterance or across several."""
        return " ".join(text.split()) in " ".join(" ".join(self.utterances()).split())


def start_screen_reader(display):
    """Starts Orca, speaking to no synthesiser, on the buses of display and
    returns what it says, once it has begun to speak."""
    start_buses(display)
    prefs = os.path.join(display.scratch, "orca")
    os.mkdir(prefs)
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as file:
        file.write(ORCA_CUSTOMIZATIONS)
    speech = Speech(os.path.join(display.scratch, "orca-debug.txt"))
    display.env["SPEECHD_CMD"] = "/bin/false"
    end = time.monotonic() + OTHER_ORCA_DEADLINE
    while True:
        others = orcas()
        if not others:
            orca = display.spawn(["orca", "-u", prefs, f"--debug-file={speech.path}", "--disable=braille"], "orca.log")
            wait_for("Orca to speak", lambda: orca.poll() is not None or (os.path.exists(speech.path)
                                                                           and speech.utterances()))
            if orca.poll() is None:
                return speech
            others = orcas()
            if not others:
                raise Failure(f"Orca ended at once with status {orca.returncode}, see {display.scratch}/orca.log")
        if time.monotonic() > end:
            raise Failure("another Orca runs for this user, and Orca runs only once per user: "
                          + "; ".join(others))
        time.sleep(1)


# Scenarios ----------------------------------------------------------------

def scenario_main_window(checks, display, program, _reference):
    main = program.wait_for_main_window()
    frame = main_frame(checks, program)
    print_tree("main window", frame)
    checks.expect_equal(extents(frame), main.screen_rect((0, 0, *e2e.MAIN_CLIENT_SIZE)),
                        "the frame covers the main window's client area")

    expect_text(checks, frame, TITLE_TEXT, ["label", "heading"], True, "the title", e2e.TITLE_LABEL, main)
    status = expect_status_line(checks, frame, DEFAULT_STATUS, "at start")
    if status is not None:
        checks.expect(has_state(status, "showing"), "the status bar is showing")
        checks.expect_equal(extents(status), main.screen_rect(e2e.STATUS_STRIPE),
                            "the status bar lies on the blue stripe")
    expect_text(checks, frame, WARNING_HEADING_TEXT, WARNING_HEADING_ROLES, False, "the warning heading",
                e2e.WARNING_HEADING, main)
    expect_text(checks, frame, WARNING_TEXT, ["notification"], False, "the warning text",
                e2e.WARNING_PARAGRAPH, main)

    buttons = with_role(frame, "push button")
    for name, place in ((CLOSE_BUTTON_NAME, e2e.CLOSE_BUTTON), (INTRODUCTION_BUTTON_NAME, e2e.INTRODUCTION_BUTTON)):
        button = expect_one(checks, [button for button in buttons if button.name == name],
                            f"the picture button {name!r}")
        if button is not None:
            checks.expect_equal(extents(button), main.screen_rect(place), f"the button {name!r} lies at its place")
    keys = [button for button in buttons if button.name not in (CLOSE_BUTTON_NAME, INTRODUCTION_BUTTON_NAME)]
    checks.expect_equal(sorted(key.name for key in keys), sorted(KEY_CAPTIONS),
                        "the other push buttons are the 35 keys, named by their captions")
    checks.expect_equal(sorted(key.name for key in keys if not has_state(key, "enabled")), sorted(DISABLED_KEYS),
                        "exactly the six keys without a section are not enabled")

    text_box = expect_one(checks, with_role(frame, "text"), "the text box")
    if text_box is not None:
        checks.expect(text_box.name.strip() != "", "the text box has a name", "its name is empty")
        checks.expect(has_state(text_box, "showing"), "the text box is showing")
        checks.expect_equal(extents(text_box), main.screen_rect(e2e.TEXT_BOX), "the text box lies at its place")


def scenario_warning_state(checks, display, program, _reference):
    with open(os.path.join(program.working_directory, "00010.Z"), "wb") as file:
        file.write(b"broken\r\n")
    main = program.wait_for_main_window()
    frame = main_frame(checks, program)
    main.click(e2e.KEY_B)
    title = e2e.section_title("Б")
    e2e.expect_title(checks, main, title, "key Б")
    checks.expect_soon("the frame is named by the section's caption", lambda: session.pump() or frame.name == title,
                       lambda: f"(its name is {frame.name!r})")
    checks.expect_soon("the frame tells of its new name", lambda: events_of("frame", "property-change:accessible-name",
                                                                            lambda event: event.name == title))
    checks.expect_soon("the warning text tells that it is showing now",
                       lambda: events_of("notification", "state-changed:showing", lambda event: event.detail == 1))
    text_box = with_role(frame, "text")
    checks.expect_soon("the text box is not showing", lambda: text_box and not has_state(text_box[0], "showing"))
    print_tree("main window in the warning state", frame)
    expect_text(checks, frame, WARNING_HEADING_TEXT, WARNING_HEADING_ROLES, True, "the warning heading")
    expect_text(checks, frame, WARNING_TEXT, ["notification"], True, "the warning text")


def scenario_status_events(checks, display, program, _reference):
    main = program.wait_for_main_window()
    frame = main_frame(checks, program)
    status = expect_status_line(checks, frame, DEFAULT_STATUS, "at start")
    if status is None:
        return
    main.point_at(e2e.BACKGROUND)
    time.sleep(0.5)
    session.pump()
    session.events.clear()

    def on_move(place, name, what):
        """Points at place and waits for the status bar's name change."""
        main.point_at(place)
        checks.expect_soon(f"the status bar tells of its new name {name!r} {what}",
                           lambda: events_of("status bar", "accessible-name", lambda event: event.name == name),
                           lambda: f"(events so far: {events_of('status bar')})")

    on_move(e2e.TITLE_LEFT, TITLE_STATUS[1], "when the pointer comes onto the title")
    # Another point of the title sets the same text again, which changes nothing;
    # the pointer then goes to the close button, whose events mark that the
    # move over the title has been handled.
    main.point_at(e2e.TITLE_RIGHT)
    on_move(e2e.CLOSE_BUTTON, CLOSE_STATUS[1], "over the close button")
    time.sleep(0.5)
    name = "object:property-change:accessible-name"
    expected = [
        (name, TITLE_STATUS[1]), ("object:text-changed:delete", DEFAULT_STATUS[0]),
        ("object:text-changed:insert", TITLE_STATUS[0]),
        (name, CLOSE_STATUS[1]), ("object:text-changed:delete", TITLE_STATUS[0]),
        ("object:text-changed:insert", CLOSE_STATUS[0]),
    ]
    checks.expect_equal([(event.type, event.data if event.type.startswith("object:text") else event.name)
                         for event in events_of("status bar")], expected,
                        "each change of the status text raises one name change, then its text update (old, new); "
                        "a move that keeps the text raises nothing")
    checks.expect_equal((text_of(status), status.name), CLOSE_STATUS, "the status bar's final text and name")


def scenario_about_box(checks, display, program, _reference):
    main = program.wait_for_main_window()
    main.click(e2e.CLOSE_BUTTON)
    about = program.wait_for_about_box()
    dialog = expect_window(checks, program, "dialog", e2e.ABOUT_TITLE)
    print_tree("About box", dialog)
    checks.expect_equal(extents(dialog), about.screen_rect((0, 0, *e2e.ABOUT_CLIENT_SIZE)),
                        "the dialog covers the About box")
    expect_text(checks, dialog, ABOUT_PANEL_TEXT, ["label"], True, "the panel's text")
    expect_text(checks, dialog, WEB_ADDRESS, ["label", "heading"], True, "the message line", e2e.ABOUT_CAPTION,
                about)
    close = expect_one(checks, [button for button in with_role(dialog, "push button")
                                if button.name == ABOUT_CLOSE_CAPTION], f"the button {ABOUT_CLOSE_CAPTION!r}")
    if close is not None:
        checks.expect_soon(f"the button {ABOUT_CLOSE_CAPTION!r} has the keyboard focus",
                           lambda: session.pump() or has_state(close, "focused"))
    display.key("Return")
    e2e.check_exit(checks, program, "Return on the About box")


def scenario_screen_reader(checks, display, program, _reference):
    speech = session.speech
    # Key Ц, the third Tab stop from the text box, opens this file.
    with open(os.path.join(program.working_directory, "10110.Z"), "wb") as file:
        file.write(b"broken\r\n")
    program.wait_for_main_window()
    checks.expect_soon("Orca says the window's name when it opens", lambda: speech.said(e2e.MAIN_TITLE))

    def expect_said(text, what, *keys):
        speech.mark()
        display.key(*keys)
        checks.expect_soon(f"{what}: Orca says {text!r}", lambda: speech.said(text),
                           lambda: f"(it said {speech.utterances()})")
        print(f"said  {speech.utterances()}")

    # The text box has the focus at start; the close button is the next Tab stop.
    expect_said(CLOSE_BUTTON_NAME, "Tab to the close button", "Tab")
    expect_said("Ц", "two more Tabs reach key Ц", "Tab", "Tab")
    expect_said(WARNING_TEXT, "space on key Ц, whose section file is damaged", "space")
    command = f"{ORCA_MODIFIER}+KP_Enter"
    expect_said(e2e.section_title("Ц"), "the speak title command", command)
    # Orca counts presses closer than its double-press time as one double press.
    time.sleep(2 * ORCA_DOUBLE_PRESS_TIME)
    expect_said(DEFAULT_STATUS[1], "the speak status bar command", command, command)


def scenario_screen_reader_find(checks, display, program, _reference):
    speech = session.speech
    program.wait_for_main_window()
    checks.expect_soon("Orca says the window's name when it opens", lambda: speech.said(e2e.MAIN_TITLE))

    def expect_said(texts, what, act):
        speech.mark()
        act()
        for text in texts:
            checks.expect_soon(f"{what}: Orca says {text!r}", lambda: speech.said(text),
                               lambda: f"(it said {speech.utterances()})")
        print(f"said  {speech.utterances()}")

    expect_said([e2e.FIND_TITLE, e2e.FIND_FIELD_NAME], "Ctrl+F", lambda: display.key("ctrl+f"))
    expect_said(list(e2e.FIND_WORD), f"typing {e2e.FIND_WORD!r}", lambda: display.type(e2e.FIND_WORD))
    command = f"{ORCA_MODIFIER}+KP_Enter"
    # Orca counts presses closer than its double-press time as one double press.
    time.sleep(2 * ORCA_DOUBLE_PRESS_TIME)
    expect_said([e2e.FIND_STATUS], "the speak status bar command in the find window",
                lambda: display.key(command, command))
    display.key("Escape")
    wait_for("the find window to close", lambda: not display.windows_titled(e2e.FIND_TITLE))


SCENARIOS = {
    "accessibility-find": e2e.scenario_find,
    "screen-reader-find": scenario_screen_reader_find,
    "accessibility-main-window": scenario_main_window,
    "accessibility-warning-state": scenario_warning_state,
    "accessibility-status-events": scenario_status_events,
    "accessibility-about-box": scenario_about_box,
    "screen-reader": scenario_screen_reader,
}


def main(arguments):
    arguments = e2e.checked_arguments(arguments, SCENARIOS, 3, __doc__)
    if arguments is None:
        return 2
    scenario, executable, section_dir = arguments
    tools = ["dbus-daemon", "/usr/libexec/at-spi-bus-launcher"] + (["orca", "pgrep"] if scenario.startswith("screen-reader")
                                                                   else [])
    missing = [tool for tool in tools if shutil.which(tool) is None]
    # Only looked for here: the client library reads the bus addresses when imported.
    if importlib.util.find_spec("pyatspi") is None:
        missing.append(f"pyatspi for {sys.executable}")
    if missing:
        print(f"FAIL  missing: {', '.join(missing)} (run tools/install-dependencies.sh)")
        return 1
    if scenario.startswith("screen-reader"):
        def prepare(display):
            session.speech = start_screen_reader(display)
    else:
        prepare = session.start
    return e2e.run(scenario, executable, section_dir, None, scenarios=SCENARIOS, prepare=prepare,
                   program_class=AccessibleDictionary)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
