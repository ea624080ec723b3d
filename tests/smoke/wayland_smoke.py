#!/usr/bin/python3
"""Starts the real program on Qt's Wayland platform under weston's headless
compositor, in a folder of module files, and checks what a user would see:

- the client's own requests (WAYLAND_DEBUG): an xdg toplevel with the title
  "Vellicor Ver 1.0" and the application id, 615 by 480 pixels, given a buffer;
- what the window lists, read as a screen reader reads it (AT-SPI): the start
  folder in the directory list and its module files in the module file list;
- Exit, pressed through its accessible action, ends the program with code 0,
  without a protocol error.

usage (on a session bus of its own):
  dbus-run-session -- wayland_smoke.py VELLICOR MAKE_MODULE APP_ID
"""
import atexit
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The accessibility bus's launcher, started by the session bus when pyatspi is imported, puts
# its socket in the runtime folder of the session bus's environment, by default a fixed place
# in the home folder: two runs side by side took each other's bus. A folder of this run's own.
BUS_RUNTIME = tempfile.mkdtemp(prefix="vellicor-a11y-")
atexit.register(shutil.rmtree, BUS_RUNTIME, True)
subprocess.run(["dbus-update-activation-environment", f"XDG_RUNTIME_DIR={BUS_RUNTIME}"],
               check=True)

try:
    import pyatspi
except ImportError:
    print(f"skipped: {sys.executable} has no pyatspi")
    sys.exit(77)

TITLE = "Vellicor Ver 1.0"


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, check, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = check()
        if found:
            return found
        time.sleep(0.2)
    fail(f"timed out waiting for {what}")


def make_start_folder(make_module, root):
    start = root / "start"
    start.mkdir()
    for name, title in [("B.it", "Second"), ("a.it", "First"), ("c.IT", "Third"),
                        (".hidden.it", "Hidden")]:
        subprocess.run([make_module, str(start / name), title], check=True)
    (start / "notes.txt").write_text("not a module\n")
    (start / "deeper.it").mkdir()  # a folder, listed among the folders only
    (start / ".cache").mkdir()
    return start


def start_compositor(runtime):
    socket = f"vellicor-smoke-{os.getpid()}"
    with open(runtime.parent / "weston.log", "w") as log:
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={socket}", "--idle-time=0",
             "--no-config"],
            env=dict(os.environ, XDG_RUNTIME_DIR=str(runtime)), stdout=log, stderr=log)
    try:
        wait_for("weston's socket",
                 lambda: (runtime / socket).exists() or weston.poll() is not None)
    except SystemExit:
        weston.kill()  # the caller never gets the compositor to end
        weston.wait()
        raise
    if weston.poll() is not None:
        fail(f"weston ended: {(runtime.parent / 'weston.log').read_text()}")
    return weston, socket


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendant(node, role, name):
    return pyatspi.findDescendant(node, lambda a: a.getRole() == role and a.name == name)


def item_names(node):
    return [child.name for child in node]


def press(button):
    actions = button.queryAction()
    names = [actions.getName(i).lower() for i in range(actions.nActions)]
    index = next((i for i, name in enumerate(names) if name in ("press", "click")), None)
    if index is None:
        fail(f"button {button.name} has no press action: {names}")
    actions.doAction(index)


def check_protocol(log, app_id):
    """The toplevel's requests as the client sent them, in WAYLAND_DEBUG's form."""
    requests = [line.split("-> ", 1)[1] for line in log.splitlines() if "-> " in line]
    surfaces = {}
    for request in requests:
        made = re.match(r"xdg_wm_base@\d+\.get_xdg_surface\(new id (xdg_surface@\d+), "
                        r"(wl_surface@\d+)\)", request)
        if made:
            surfaces[made.group(1)] = made.group(2)
    toplevels = {}
    for request in requests:
        made = re.match(r"(xdg_surface@\d+)\.get_toplevel\(new id (xdg_toplevel@\d+)\)", request)
        if made:
            toplevels[made.group(2)] = made.group(1)
    if len(toplevels) != 1:
        fail(f"expected one toplevel, the client made {sorted(toplevels)}")
    toplevel, xdg_surface = next(iter(toplevels.items()))
    wl_surface = surfaces[xdg_surface]

    def sent(pattern):
        return any(re.fullmatch(pattern, request) for request in requests)

    for what, pattern in [
        ("the title", rf'{toplevel}\.set_title\("{re.escape(TITLE)}"\)'),
        ("the application id", rf'{toplevel}\.set_app_id\("{re.escape(app_id)}"\)'),
        ("an outer size of 615 by 480", rf"{xdg_surface}\.set_window_geometry\(\d+, \d+, 615, 480\)"),
        ("a configure acknowledged", rf"{xdg_surface}\.ack_configure\(\d+\)"),
        ("a buffer for the window", rf"{wl_surface}\.attach\(wl_buffer@\d+, 0, 0\)"),
        ("the toplevel destroyed at the end", rf"{toplevel}\.destroy\(\)"),
    ]:
        if not sent(pattern):
            fail(f"the client never sent {what} ({pattern})")
    errors = [line for line in log.splitlines() if re.search(r"wl_display@1\.error\(", line)]
    if errors:
        fail(f"protocol error: {errors}")


def main():
    vellicor, make_module, app_id = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as temp:
        root = Path(temp)
        runtime = root / "runtime"
        runtime.mkdir(mode=0o700)
        start = make_start_folder(make_module, root)
        weston, socket = start_compositor(runtime)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        env.update(XDG_RUNTIME_DIR=str(runtime), WAYLAND_DISPLAY=socket,
                   QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client", LC_ALL="C.UTF-8",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # Under the sanitizer build: leaks inside system libraries are not ours,
        # and only full stacks still name the platform plugin's libraries.
        suppressions = Path(__file__).resolve().parent.parent / "support" / "lsan.supp"
        env["LSAN_OPTIONS"] = ":".join(filter(None, [f"suppressions={suppressions}",
                                                     env.get("LSAN_OPTIONS")]))
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"),
                                                     "fast_unwind_on_malloc=0"]))
        log_path = root / "client.log"
        with open(log_path, "w") as log:
            program = subprocess.Popen([vellicor], cwd=start, env=env, stdout=log, stderr=log)
        try:
            # The sanitizer build's full stacks on every allocation make the start slow, the
            # more so on a busy machine: some 3 s alone, over 20 s beside a parallel suite.
            app = wait_for("the program on the accessibility bus",
                           lambda: application(program.pid) or program.poll() is not None,
                           seconds=120)
            if program.poll() is not None:
                said = log_path.read_text()
                if 'Could not find the Qt platform plugin "wayland"' in said:
                    print("skipped: Qt has no Wayland platform plugin here")
                    sys.exit(77)
                fail(f"the program ended with {program.returncode}: {said[-3000:]}")
            window = wait_for("the main window", lambda: descendant(app, pyatspi.ROLE_FILLER, TITLE)
                              or descendant(app, pyatspi.ROLE_FRAME, TITLE))

            expected_folders = ["/"] + list(start.parts[1:]) + ["deeper.it"]
            folders = descendant(window, pyatspi.ROLE_LIST, "Folders")
            wait_for(f"the directory list to show {expected_folders}",
                     lambda: item_names(folders) == expected_folders, seconds=10)
            modules = descendant(window, pyatspi.ROLE_LIST, "Module files")
            expected_modules = ["a.it", "B.it", "c.IT"]
            wait_for(f"the module file list to show {expected_modules}",
                     lambda: item_names(modules) == expected_modules, seconds=10)

            press(descendant(window, pyatspi.ROLE_PUSH_BUTTON, "Exit"))
            try:
                code = program.wait(timeout=20)
            except subprocess.TimeoutExpired:
                fail("the program did not end after Exit")
            log_text = log_path.read_text()
            if code != 0:
                fail(f"exit code {code}: {log_text[-3000:]}")
            check_protocol(log_text, app_id)
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
            weston.terminate()
            weston.wait(timeout=20)
    print("wayland smoke test passed")


if __name__ == "__main__":
    main()
