"""A private desktop for one run of the program: an Xvfb display, a session bus, the accessibility
bus and its registry, in a temporary home. Everything started here is ended here, by process group."""

import os
import select
import shutil
import signal
import subprocess
import tempfile
import time


class Timeout(Exception):
    pass


def wait_for(what, predicate, timeout=10.0, interval=0.02):
    """Polls until `predicate` returns something true; its value is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(interval)


def read_line(fd, what, timeout=20.0):
    """The first line a starting helper writes to `fd`, waited for with a bound."""
    text = b""
    deadline = time.monotonic() + timeout
    while not text.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Timeout("timed out after %.1f s waiting for %s" % (timeout, what))
        chunk = os.read(fd, 256)
        if not chunk:
            raise RuntimeError("the helper ended before it wrote %s" % what)
        text += chunk
    return text.decode().strip()


class Session:
    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="quorvane-atspi-")
        self.runtime = os.path.join(self.root, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.root,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.root, "config"),
            "XDG_DATA_HOME": os.path.join(self.root, "data"),
            "XDG_CACHE_HOME": os.path.join(self.root, "cache"),
            "LANG": "C.UTF-8",
        }
        self.processes = []  # (name, Popen), each the leader of its own process group

    def _start(self, name, argv, **kwargs):
        process = subprocess.Popen(argv, env=kwargs.pop("env", self.env), start_new_session=True, **kwargs)
        self.processes.append((name, process))
        return process

    def start(self):
        # Xvfb picks a free display itself and writes its number to the pipe.
        read_end, write_end = os.pipe()
        self._start("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp", "-noreset"],
                    pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = read_line(read_end, "Xvfb's display number")
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number

        bus = self._start("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout.fileno(), "the session bus address")

        self._start("at-spi-bus-launcher", [self.launcher(), "--launch-immediately"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the accessibility bus", self.a11y_address, timeout=20)
        self.env["AT_SPI_BUS_ADDRESS"] = self.a11y_address()
        return self

    @staticmethod
    def launcher():
        for path in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"):
            if os.path.exists(path):
                return path
        raise RuntimeError("at-spi-bus-launcher is not installed (package at-spi2-core)")

    def a11y_address(self):
        result = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                                env=self.env, capture_output=True, timeout=10)
        text = result.stdout.decode().strip()
        return text if result.returncode == 0 and text.startswith("unix:") else None

    def start_program(self, argv, extra_env=None):
        # Qt 6.4 given AT_SPI_BUS_ADDRESS connects before its bridge listens and stays silent: the
        # program finds the bus through the session bus, as on a desktop.
        env = {k: v for k, v in self.env.items() if k != "AT_SPI_BUS_ADDRESS"}
        env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": "xcb",
                    "QT_SCALE_FACTOR": "1"})
        env.update(extra_env or {})
        return self._start("program", argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    def stop(self, name):
        for entry in list(self.processes):
            if entry[0] == name:
                self._end(entry[1])
                self.processes.remove(entry)

    @staticmethod
    def _end(process):
        """Ends the process group; the leader is reaped last, so its id cannot be reused meanwhile."""
        if process.returncode is not None:
            return
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            info = os.waitid(os.P_PID, process.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT)
            if info is not None:
                break
            time.sleep(0.02)
        # Helpers the leader started (the accessibility bus, the registry) go with it.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass
        process.wait(timeout=5)

    def close(self):
        for _, process in reversed(self.processes):
            self._end(process)
        self.processes.clear()
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        try:
            return self.start()
        except BaseException:
            self.close()  # what did start is ended before the failure is reported
            raise

    def __exit__(self, *exc):
        self.close()
