#!/usr/bin/env python3
"""The real program under Xvfb with an accessibility client listening on the
AT-SPI bus, as a screen reader does: it opens a folder of module files, presses
Add and Generate List, and checks what the client reads of the window (names,
descriptions, rows) on the way.

usage: screen_reader_smoke.py VELLICOR MAKE_MODULE [--rows N ...] [--timings [--read-rows]]

Each --rows N runs one job over a fresh folder of N modules (default: one job
of 10,000). With --timings it prints, per job, how long each step took until the
client had every event of it and got answers again (and, as the floor of that
measure, how long a click on Clear with nothing to clear takes), and with
--read-rows also how long reading every row of each list took; nothing is
asserted about times.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

MAIN_TITLE = "Vellicor Ver 1.0"
STEP_TIMEOUT = 240.0

# What a screen reader registers for, and "object:" on top: every object event, the most that a
# program can be made to send.
EVENT_TYPES = [
    "focus:", "object:",
    "window:activate", "window:create", "window:deactivate", "window:destroy",
    "object:active-descendant-changed", "object:attributes-changed",
    "object:children-changed", "object:property-change:accessible-name",
    "object:property-change:accessible-description", "object:property-change:accessible-parent",
    "object:selection-changed", "object:state-changed", "object:text-caret-moved",
    "object:text-changed", "object:text-selection-changed", "object:value-changed",
    "object:visible-data-changed", "object:row-inserted", "object:row-deleted",
    "object:model-changed",
]

# The controls as the client reads them, in tab order: accessible name (None for the drive
# selector, which reads as its selected entry), then description.
CONTROLS = [
    ("Module files", 'All The Module Files (IT, XM, S3M, MOD, MPTM And More) Found In Your Directory'),
    ("Folders", 'Select The Directory Where The Module Files Are'),
    (None, "Changes The Drive"),
    ("Add", 'Adding All The Files From The Selected Directory To The : "Files To Be Renamed" List'),
    ("Clear", 'Clears The : "Files To Be Renamed" List'),
    ("Generate List", "This Button Generates A List Of The New Renamed File Names"),
    ("Files to be renamed", "Files That Are About To Be Renamed"),
    ("New file names", "This Is How The New Files Will Be Named"),
    ("New file name", "Manual Edit Of The New File Name"),
    ("UpDate", "Confirm The Update Of Your New File Name"),
    ("Rename All Files",
     "Finishes The Process By Renaming All The Files In The Upper Table To The Names In The "
     "Lower One"),
    ("Help", "Get Some Info On How To Use This Utility"),
    ("Exit", "Exit The Program Without Renaming"),
]


class Failure(Exception):
    pass


def module_name(i):
    return "song%05d.it" % i


def module_title(i):
    return "Title %05d" % i


def write_folder(make_module, folder, rows):
    """rows module files; one written by the fixture tool, the others its copies with their
    own titles in the song-name field."""
    os.makedirs(folder)
    template_path = os.path.join(folder, module_name(0))
    subprocess.run([make_module, template_path, module_title(0)], check=True)
    with open(template_path, "rb") as template:
        module = bytearray(template.read())
    for i in range(1, rows):
        field = module_title(i).encode().ljust(26, b"\0")
        module[4:30] = field
        with open(os.path.join(folder, module_name(i)), "wb") as out:
            out.write(module)


class Session:
    """Xvfb, a private session bus and the accessibility bus that it starts on demand."""

    def __init__(self, work):
        self.processes = []
        try:
            self._start(work)
        except BaseException:
            self.close()  # the caller never gets a session to close
            raise

    def _start(self, work):
        read_end, write_end = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL))
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        # Under the sanitizer build, leaks inside system libraries are not ours.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "lsan.supp")
        os.environ["LSAN_OPTIONS"] = ":".join(
            filter(None, ["suppressions=" + suppressions, os.environ.get("LSAN_OPTIONS")]))
        for variable in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "AT_SPI_BUS_ADDRESS",
                         "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"):
            os.environ.pop(variable, None)
        # Quiet: the bus and the services it starts tell of every activation.
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.processes.append(bus)
        address = bus.stdout.readline().strip()
        if not address:
            raise Failure("the session bus did not start")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


class Client:
    """The listening client: registers for a screen reader's events, counts them and tells
    the desktop that a screen reader runs, which is what makes programs expose themselves."""

    def __init__(self):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Gio, GLib
        import pyatspi
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = {}
        pyatspi.Registry.registerEventListener(self.on_event, *EVENT_TYPES)
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                          "Set", GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                                        GLib.Variant("b", True))),
                          None, Gio.DBusCallFlags.NONE, -1, None)

    def on_event(self, event):
        self.events[event.type] = self.events.get(event.type, 0) + 1

    def sensitive(self, control):
        return control.getState().contains(self.pyatspi.STATE_SENSITIVE)

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def wait_for(self, what, probe, deadline):
        """Pumps events and asks probe() until it gives something true; a call that the busy
        program does not answer in time is asked again."""
        while True:
            self.pump()
            try:
                found = probe()
            except Exception:  # noqa: BLE001 - timeouts and vanished objects while busy
                found = None
            if found:
                return found
            if time.monotonic() > deadline:
                raise Failure("timed out waiting for " + what)
            time.sleep(0.02)

    def settle(self, frame):
        """Takes every event sent so far: an answer from the program comes after all it sent
        before, so once it has come and the queue is empty, the client has caught up."""
        for _ in range(2):
            self.pump()
            frame.name  # noqa: B018 - a round trip to the program
        self.pump()


def find_app(client, pid):
    desktop = client.pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find_frame(app):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == MAIN_TITLE:
            return child
    return None


def find_controls(frame):
    """The window's controls, in tab order: the children of the one canvas that holds them,
    below a chain of single containers, besides the labels that name the lists where the
    window has room for them."""
    node = frame
    for _ in range(6):
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        controls = [child for child in children if child.getRoleName() != "label"]
        if len(controls) == len(CONTROLS):
            return controls
        if node.childCount != 1:
            return None
        node = children[0]
    return None


def row_name(list_control, row):
    item = list_control.getChildAtIndex(row)
    return None if item is None else item.name


def click(control):
    component = control.queryComponent()
    x, y, width, height = component.getExtents(0)  # screen coordinates
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2),
                    "click", "1"], check=True)


def check_controls(controls):
    problems = []
    for control, (name, description) in zip(controls, CONTROLS):
        label = name or "the drive selector"
        if name is None:
            if not control.name.startswith(("/", "Home (", "Music (")):
                problems.append("the drive selector reads %r, not a drive" % control.name)
        elif control.name != name:
            problems.append("%r is named %r" % (name, control.name))
        if control.description != description:
            problems.append("%r describes itself as %r" % (label, control.description))
    if problems:
        raise Failure("; ".join(problems))


def expect_rows(list_control, expected, what):
    for row, text in expected.items():
        got = row_name(list_control, row)
        if got != text:
            raise Failure("%s row %d reads %r, not %r" % (what, row, got, text))


def read_every_row(list_control, rows):
    """What a client pays to read a whole list, row by row, through the bridge."""
    start = time.monotonic()
    for row in range(rows):
        row_name(list_control, row)
    return time.monotonic() - start


def run_job(vellicor, make_module, work, rows, client, options):
    folder = os.path.join(work, "mods%d" % rows)
    write_folder(make_module, folder, rows)
    sample_rows = sorted({0, rows // 2, rows - 1})
    figures = {}

    start = time.monotonic()
    app_process = subprocess.Popen([vellicor], cwd=folder)
    try:
        deadline = start + STEP_TIMEOUT
        app = client.wait_for("the program on the accessibility bus",
                              lambda: find_app(client, app_process.pid), deadline)
        frame = client.wait_for("the main window", lambda: find_frame(app), deadline)
        in_tab_order = client.wait_for("the controls", lambda: find_controls(frame), deadline)
        check_controls(in_tab_order)
        controls = {name: control for control, (name, _) in zip(in_tab_order, CONTROLS) if name}
        file_box = controls["Module files"]
        client.wait_for("the module file list", lambda: file_box.childCount == rows, deadline)
        client.settle(frame)
        figures["open"] = time.monotonic() - start

        expect_rows(file_box, {row: module_name(row) for row in sample_rows}, "the file list")
        for name in ("UpDate", "Rename All Files"):
            if client.sensitive(controls[name]):
                raise Failure(name + " is enabled before Generate List")
        if options.read_rows:
            figures["read_file_rows"] = read_every_row(file_box, rows)

        source_list = controls["Files to be renamed"]
        if options.timings:
            # What measuring a step costs by itself: a click on Clear, which has nothing to do.
            start = time.monotonic()
            click(controls["Clear"])
            client.wait_for("Clear", lambda: source_list.childCount == 0, start + STEP_TIMEOUT)
            client.settle(frame)
            figures["click_floor"] = time.monotonic() - start
        start = time.monotonic()
        click(controls["Add"])
        client.wait_for("Add", lambda: source_list.childCount == rows, start + STEP_TIMEOUT)
        client.settle(frame)
        figures["add"] = time.monotonic() - start
        expect_rows(source_list, {row: folder + "/" + module_name(row) for row in sample_rows},
                    "the source list")
        if options.read_rows:
            figures["read_source_rows"] = read_every_row(source_list, rows)

        new_list = controls["New file names"]
        client.events.clear()
        start = time.monotonic()
        click(controls["Generate List"])
        client.wait_for("Generate List",
                        lambda: new_list.childCount == rows
                        and client.sensitive(controls["Rename All Files"]),
                        start + STEP_TIMEOUT)
        client.settle(frame)
        figures["generate"] = time.monotonic() - start
        expect_rows(new_list,
                    {row: folder + "/" + module_title(row) + ".IT" for row in sample_rows},
                    "the new-name list")
        check_controls(in_tab_order)
        edit = controls["New file name"].queryText()
        if edit.getText(0, -1) != folder + "/" + module_title(0) + ".IT":
            raise Failure("the edit box does not show row 0 of the new names")
        # The four buttons that the new phase changes (Clear stays enabled), told to the
        # client as they changed.
        if client.events.get("object:state-changed:sensitive", 0) < 4:
            raise Failure("the client did not hear the buttons change: %r" % client.events)
        if options.read_rows:
            figures["read_new_rows"] = read_every_row(new_list, rows)

        click(controls["Exit"])
        code = app_process.wait(STEP_TIMEOUT)
        if code != 0:
            raise Failure("the program ended with exit code %d" % code)
    finally:
        if app_process.poll() is None:
            app_process.kill()
            app_process.wait()
    # The ended program's last events, so that they are not counted with the next job's.
    end = time.monotonic() + 0.5
    while time.monotonic() < end:
        client.pump()
        time.sleep(0.02)
    client.events.clear()
    if options.timings:
        for step, seconds in figures.items():
            print("bench screen_reader_%s files=%d ms=%.1f" % (step, rows, seconds * 1000),
                  flush=True)
    shutil.rmtree(folder)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("vellicor")
    parser.add_argument("make_module")
    parser.add_argument("--rows", type=int, action="append")
    parser.add_argument("--timings", action="store_true")
    parser.add_argument("--read-rows", action="store_true",
                        help="with --timings: also time reading every row of each list")
    args = parser.parse_args()
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        import pyatspi  # the client imports it again; here it is checked before any server starts
    except (ImportError, ValueError) as missing:
        print(f"skipped: {sys.executable}: {missing}")
        return 77
    work = tempfile.mkdtemp()
    session = None
    try:
        session = Session(work)
        client = Client()
        for rows in args.rows or [10000]:
            run_job(os.path.abspath(args.vellicor), os.path.abspath(args.make_module), work,
                    rows, client, args)
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        return 1
    finally:
        if session is not None:
            session.close()
        shutil.rmtree(work, ignore_errors=True)
    print("screen reader smoke test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
