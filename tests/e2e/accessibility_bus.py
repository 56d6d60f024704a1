"""A private desktop session for the accessibility checks: Xvfb with openbox, a D-Bus
session bus, the AT-SPI bus with its registry, and the program started with its
accessibility bridge on. Everything started here is ended by stop(), in reverse order.

Used by test_e2e_accessibility.py; also runnable by hand to print the tree a screen reader
sees:  accessibility_bus.py build/orvanta
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

START_TIMEOUT_S = 30
# The session's processes (the X server, the buses, the screen reader, the program or
# browser) run ahead of the rest of the machine's work where the system allows it, as a
# desktop's foreground does beside a build: a screen reader that answers a key later than
# the toolkit waits for it (half a second in Qt) lets the key through to the program, and
# the suite's other tests load every core.
SESSION_NICENESS = -10


def _ahead_of_other_work():
    try:
        os.setpriority(os.PRIO_PROCESS, 0, SESSION_NICENESS)
    except OSError:
        pass  # an unprivileged user keeps the normal priority


def _read_display_number(read_fd, timeout_s):
    """The display number Xvfb writes to its -displayfd pipe, or "" when it ends first.

    Xvfb writes the number and its newline in two writes and fails fatally when the second
    one finds the pipe closed: the pipe is read up to the newline before it is closed."""
    text = b""
    deadline = time.monotonic() + timeout_s
    while not text.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        ready, _, _ = select.select([read_fd], [], [], max(remaining, 0))
        if not ready:
            return ""
        chunk = os.read(read_fd, 32)
        if not chunk:
            return ""
        text += chunk
    return text.decode().strip()


class Session:
    def __init__(self):
        self.processes = []
        self.env = dict(os.environ)
        self.runtime = tempfile.mkdtemp(prefix="orvanta-a11y-")

    def _spawn(self, args, env=None, **kwargs):
        p = subprocess.Popen(args, env=env or self.env, start_new_session=True,
                             preexec_fn=_ahead_of_other_work, **kwargs)
        self.processes.append(p)
        return p

    def _start_x(self):
        # Xvfb writes the display number it chose to the pipe once it accepts clients; the
        # server is used only once it also answers a client.
        for _ in range(5):
            read_fd, pipe_fd = os.pipe()
            # A high descriptor number for the server's end: a low one (4, 5) can be
            # taken over by the server's own files before it writes the number.
            write_fd = os.dup2(pipe_fd, 200, inheritable=False)
            os.close(pipe_fd)
            # -noreset: the server would reset whenever its last client leaves (the bus
            # launcher connects and leaves before anything else has connected).
            xvfb = self._spawn(["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                                "1280x1024x24", "-noreset", "-nolisten", "tcp"],
                               pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
            os.close(write_fd)
            number = _read_display_number(read_fd, START_TIMEOUT_S)
            os.close(read_fd)
            if number and xvfb.poll() is None and subprocess.run(
                    ["xdpyinfo", "-display", ":" + number], stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL, timeout=15).returncode == 0:
                self.env["DISPLAY"] = ":" + number
                self._spawn(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                return
            if xvfb.poll() is None:
                os.killpg(xvfb.pid, signal.SIGTERM)
            xvfb.wait()
            self.processes.remove(xvfb)
        raise RuntimeError("Xvfb did not start")

    def _start_buses(self):
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        ready, _, _ = select.select([bus.stdout], [], [], START_TIMEOUT_S)
        address = bus.stdout.readline().strip() if ready else ""
        if not address:
            raise RuntimeError("the D-Bus session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env["XDG_RUNTIME_DIR"] = self.runtime
        # The launcher owns org.a11y.Bus on the session bus and starts the registry.
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Ready when the registry on the accessibility bus answers: a program that starts
        # earlier may never be listed on the desktop.
        deadline = time.monotonic() + START_TIMEOUT_S
        while time.monotonic() < deadline:
            if self._registry_running():
                return
            time.sleep(0.1)
        raise RuntimeError("the AT-SPI bus or its registry did not start")

    def _registry_running(self):
        def send(bus, *args):
            return subprocess.run(["dbus-send", bus, "--print-reply", *args], env=self.env,
                                  capture_output=True, text=True, timeout=10)
        reply = send("--session", "--dest=org.a11y.Bus", "/org/a11y/bus",
                     "org.a11y.Bus.GetAddress")
        address = reply.stdout.split('string "', 1)[-1].rsplit('"', 1)[0]
        if reply.returncode != 0 or not address:
            return False
        # A call to the registry starts it (bus activation) and returns once it answers.
        ping = send("--bus=" + address, "--dest=org.a11y.atspi.Registry",
                    "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Peer.Ping")
        return ping.returncode == 0

    def start(self):
        self._start_x()
        self._start_buses()
        # The caller's own AT-SPI client library reads these when it is first imported.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[name] = self.env[name]

    def start_program(self, program, log):
        env = dict(self.env)
        env["QT_QPA_PLATFORM"] = "xcb"
        # The bridge reports to the bus even when no screen reader announced itself.
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_ACCESSIBILITY"] = "1"
        self.program = subprocess.Popen([program], env=env, stdout=log, stderr=log,
                                        start_new_session=True, preexec_fn=_ahead_of_other_work)
        return self.program

    def start_client(self, args, log, env=None):
        """Starts another client of the session (a browser, say) with the session's
        environment and `env` on top; stop() ends it."""
        return self._spawn(args, env={**self.env, **(env or {})}, stdout=log, stderr=log)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                              text=True, timeout=15)

    def stop(self):
        everything = ([self.program] if getattr(self, "program", None) else []) + \
            list(reversed(self.processes))
        for p in everything:
            if p.poll() is None:
                os.killpg(p.pid, signal.SIGTERM)
        for p in everything:
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, signal.SIGKILL)
                p.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)


def describe(node, depth=0):
    """One line per object, indented by depth: role, name and, for sliders, the value."""
    value = ""
    try:
        v = node.queryValue()
        value = f" value={v.currentValue:g} min={v.minimumValue:g} max={v.maximumValue:g}"
    except NotImplementedError:
        pass
    text = f"{'  ' * depth}[{node.getRoleName()}] {node.name!r}{value}"
    if node.description:
        text += f" — {node.description!r}"
    lines = [text]
    for child in node:
        if child is not None:
            lines.extend(describe(child, depth + 1))
    return lines


if __name__ == "__main__":
    session = Session()
    try:
        session.start()
        import pyatspi
        session.start_program(sys.argv[1], subprocess.DEVNULL)
        deadline = time.monotonic() + START_TIMEOUT_S
        app = None
        while app is None and time.monotonic() < deadline:
            app = next((a for a in pyatspi.Registry.getDesktop(0)
                        if a is not None and a.name == "Orvanta" and a.childCount > 0), None)
            time.sleep(0.2)
        time.sleep(1)
        print("\n".join(describe(app)))
    finally:
        session.stop()
