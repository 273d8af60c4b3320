"""The real program on the accessibility bus, for the end-to-end tests that read and drive it as
a screen reader does.

Run inside a private D-Bus session bus (dbus-run-session) on a private X server (DISPLAY set).
Session() starts the accessibility bus launcher and the registry, then the program with Qt's
accessibility always on, and waits for the program's application node. libatspi initialises
once per process and reads the bus address then, so one process runs one test.
"""

import os
import signal
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# Every wait ends after this long; a busy machine may be slow, but not this slow.
TIMEOUT = 30.0


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT, interval=0.05):
    """Calls probe until it returns something true and returns that, or fails naming `what`."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except GLib.Error as error:  # a node that went away while it was read
            last_error = error
        if time.monotonic() > deadline:
            raise Failure("timed out after %.0f s waiting for %s%s" % (
                timeout, what, " (%s)" % last_error if last_error else ""))
        time.sleep(interval)


def name_has_owner(connection, name):
    reply = connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus", "NameHasOwner",
                                 GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                                 Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


# --- Reading the tree ------------------------------------------------------------------------

def children(node):
    result = []
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            result.append(child)
    return result


def walk(node, depth=0, max_depth=40):
    yield node
    if depth >= max_depth:
        return
    for child in children(node):
        yield from walk(child, depth + 1, max_depth)


def role(node):
    return node.get_role_name()


def states(node):
    state_set = node.get_state_set()
    return {Atspi.StateType(s).value_nick for s in state_set.get_states()}


def actions(node):
    """The node's actions as (name, key binding) pairs."""
    action = node.get_action_iface()
    if action is None:
        return []
    return [(action.get_action_name(i), action.get_key_binding(i))
            for i in range(action.get_n_actions())]


def do_action(node, name):
    action = node.get_action_iface()
    for i in range(action.get_n_actions() if action else 0):
        if action.get_action_name(i) == name:
            if not action.do_action(i):
                raise Failure("action %r of %s refused" % (name, describe(node)))
            return
    raise Failure("%s offers no action %r (it offers %r)" % (describe(node), name, actions(node)))


def text_of(node):
    text = node.get_text_iface()
    return text.get_text(0, text.get_character_count()) if text else None


def relation_targets(node, relation_type):
    targets = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == relation_type:
            targets += [relation.get_target(i) for i in range(relation.get_n_targets())]
    return targets


def describe(node):
    return "%s %r" % (role(node), node.get_name())


def showing(node):
    return "showing" in states(node)


def find_all(root, predicate):
    return [n for n in walk(root) if predicate(n)]


def find(root, what, predicate, timeout=TIMEOUT):
    """The first node under root that satisfies predicate, waiting for it to appear."""
    def probe():
        found = find_all(root, predicate)
        return found[0] if found else None
    return wait_for(what, probe, timeout)


def by_role_name(node_role, name=None):
    return lambda n: role(n) == node_role and (name is None or n.get_name() == name)


# --- The session -----------------------------------------------------------------------------

class Session:
    def __init__(self, program, extra_env=None):
        self.processes = []
        self.program = program
        self.work = os.environ.get("E2E_WORK", "/tmp")
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        # The accessibility bus and its registry, started here rather than left to activation so
        # that a failure to start says so.
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"],
                   "at-spi-bus-launcher")
        wait_for("the accessibility bus launcher", lambda: name_has_owner(session, "org.a11y.Bus"))
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                    None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                                    None).unpack()[0]
        a11y = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        if not name_has_owner(a11y, "org.a11y.atspi.Registry"):
            self.spawn(["/usr/libexec/at-spi2-registryd"], "at-spi2-registryd")
        wait_for("the registry", lambda: name_has_owner(a11y, "org.a11y.atspi.Registry"))
        a11y.close_sync(None)

        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("WAYLAND_DISPLAY", None)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.update(extra_env or {})
        self.app_process = self.spawn([program], "program", env=env)
        self.app = wait_for("the program on the accessibility bus", self.find_application)
        self.main = self.window("Зорвелт", role_name="frame")
        # While it is the only window titled so, the main window's X window is found by its title.
        self.main_xid = None
        self.activate(self.main)

    def spawn(self, command, label, env=None):
        log = open(os.path.join(self.work, "%s.log" % label), "wb")
        process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, env=env)
        self.processes.append(process)
        return process

    def find_application(self):
        if self.app_process.poll() is not None:
            raise Failure("the program ended with %s before it reached the bus; log:\n%s" % (
                self.app_process.returncode, self.log("program")))
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app.get_process_id() == self.app_process.pid:
                return app
        return None

    def log(self, label):
        try:
            with open(os.path.join(self.work, "%s.log" % label), "rb") as f:
                return f.read().decode(errors="replace")
        except OSError:
            return ""

    def window(self, title, role_name=None, timeout=TIMEOUT):
        """The top-level window of the program with this title, once it shows."""
        def probe():
            for node in children(self.app):
                if node.get_name() == title and (role_name is None or role(node) == role_name) \
                        and showing(node):
                    return node
            return None
        return wait_for("a window %r" % title, probe, timeout)

    def windows(self):
        return [n for n in children(self.app) if showing(n)]

    def wait_gone(self, node, what, timeout=TIMEOUT):
        def gone():
            try:
                return not showing(node)
            except GLib.Error:
                return True
        wait_for("%s to go" % what, gone, timeout)

    def x_windows(self, title):
        """The ids of the program's visible X windows with this title."""
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                               str(self.app_process.pid), "--name", "^%s$" % title],
                              capture_output=True, text=True, timeout=10).stdout.split()

    def activate(self, node):
        """Gives the X focus to the top-level window `node` (xdotool), as a user's click would.
        The choice dialog has the main window's title: it is the one that is not the main
        window."""
        if self.main_xid is None:
            self.main_xid = wait_for("the main window's X window",
                                     lambda: self.x_windows("Зорвелт")[:1])[0]
        if node == self.main:
            ids = [self.main_xid]
        else:
            ids = wait_for("the X window of %s" % describe(node), lambda: [
                i for i in self.x_windows(node.get_name()) if i != self.main_xid])
        # There is no window manager to activate it: the X focus is set directly.
        subprocess.run(["xdotool", "windowfocus", "--sync", ids[-1]], capture_output=True,
                       timeout=10)

    def key(self, keysym_name):
        """Presses and releases one key through the registry, as an assistive tool does."""
        keysym = Gdk_keysym(keysym_name)
        Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)

    def end(self):
        """Stops the program if it still runs and everything started here; returns its exit code."""
        code = self.app_process.poll()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        return code


# X keysyms of the keys the tests press.
_KEYSYMS = {"F2": 0xFFBF, "F4": 0xFFC1, "F6": 0xFFC3, "Return": 0xFF0D, "Tab": 0xFF09,
            "space": 0x20, "Escape": 0xFF1B}


def Gdk_keysym(name):
    return _KEYSYMS[name]
