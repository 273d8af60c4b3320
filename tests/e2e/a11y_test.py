"""The real program read and driven through the accessibility bus, as a screen reader meets it.

Usage (inside a private D-Bus session on a private X server; a11y.sh sets that up):
    a11y_test.py CASE ZORVELT ZORVELT_CLI
CASE is one of: menu, choice, toolbar, all_signs. One case per process: libatspi initialises
once per process.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_session import (Atspi, Failure, Session, actions, by_role_name, children,  # noqa: E402
                          do_action, find, find_all, relation_targets, role, showing, states,
                          text_of, wait_for)

SIGNS = ["Овен", "Телец", "Близнецы", "Рак", "Лев", "Дева", "Весы", "Скорпион", "Стрелец",
         "Козерог", "Водолей", "Рыбы"]


def check(condition, message):
    if not condition:
        raise Failure(message)


def check_equal(actual, expected, what):
    if actual != expected:
        raise Failure("%s: expected %r, got %r" % (what, expected, actual))


def documents(session):
    """The horoscope windows: frames in the main window's document area, in creation order."""
    area = find(session.main, "the document area", by_role_name("layered pane"))
    return [n for n in find_all(area, lambda n: role(n) == "frame") if showing(n)]


def open_choice_dialog_by_key(session):
    session.activate(session.main)
    session.key("F2")
    return choice_dialog(session)


def choice_dialog(session):
    return wait_for("the choice dialog", lambda: next(
        (w for w in session.windows() if role(w) == "dialog" and w.get_name() == "Зорвелт"), None))


def press_ok(dialog):
    do_action(find(dialog, "the OK button", by_role_name("push button", "OK")), "Press")


# --- (a) the menu table ------------------------------------------------------------------------

# Every item of the menu bar in display order: name, key binding, enabled with no horoscope
# window, enabled with one. "Печать" is never shown (and Qt reports a hidden item disabled).
MENU = [
    ("Гороскоп", "Alt+Г", True, True),
    ("Новый...", "F2", True, True),
    ("Закрыть", "F4", False, True),
    ("Печать", "Alt+П", False, False),
    ("Выход", "Alt+X", True, True),
    ("Окна", "Alt+О", True, True),
    ("Следующее", "F6", False, True),
    ("Предыдущее", "Ctrl+F6", False, True),
    ("Каскадом", "Alt+К", False, True),
    ("Черепицей", "Alt+Ч", False, True),
    ("Свернуть все", "Alt+в", False, True),
    ("Восстановить все", "Alt+о", False, True),
    ("Закрыть все", "Alt+З", False, True),
    ("?", "Alt+?", True, True),
    ("О программе...", "Alt+О", True, True),
]


def menu_table(session):
    bar = find(session.main, "the menu bar", by_role_name("menu bar"))
    rows = []
    for item in find_all(bar, lambda n: role(n) == "menu item"):
        item_actions = actions(item)
        check(item_actions, "menu item %r offers no action" % item.get_name())
        rows.append((item.get_name(), item_actions[0][1], "enabled" in states(item)))
    return rows


def case_menu(session, cli):
    expected_empty = [(name, keys, empty) for name, keys, empty, _ in MENU]
    check_equal(menu_table(session), expected_empty, "menu with no horoscope window")

    open_choice_dialog_by_key(session)
    session.key("Return")
    wait_for("a horoscope window", lambda: len(documents(session)) == 1)
    expected_one = [(name, keys, one) for name, keys, _, one in MENU]
    wait_for("the document items enabled", lambda: menu_table(session) == expected_one, timeout=10)
    check_equal(menu_table(session), expected_one, "menu with one horoscope window")

    # F4 (Close) through the key the menu table names: back to no window, items disabled again.
    session.activate(session.main)
    session.key("F4")
    wait_for("the window closed by F4", lambda: not documents(session))
    wait_for("the document items disabled", lambda: menu_table(session) == expected_empty,
             timeout=10)


# --- (b) F2, the six named fields, Enter --------------------------------------------------------

FIELDS = [
    # description, the field's value, its visible label (labelled-by), or None
    ("Партнер №1: день рождения", "1", "Дата рождения:"),
    ("Партнер №1: месяц рождения", "Январь", None),
    ("Партнер №1: знак зодиака", "Козерог", "Знак зодиака:"),
    ("Партнер №2: день рождения", "1", "Дата рождения:"),
    ("Партнер №2: месяц рождения", "Январь", None),
    ("Партнер №2: знак зодиака", "Козерог", "Знак зодиака:"),
]


def case_choice(session, cli):
    dialog = open_choice_dialog_by_key(session)
    fields = [n for n in find_all(dialog, lambda n: role(n) == "combo box")]
    check_equal(len(fields), 6, "combo boxes in the choice dialog")
    for field, (description, value, label) in zip(fields, FIELDS):
        check_equal(field.get_description(), description, "description of %r" % value)
        # The name of an editable combo box is its value; its editor carries the field's name.
        check_equal(field.get_name(), value, "name of the field %r" % description)
        editors = [c for c in children(field) if role(c) == "text"]
        check(len(editors) == 1, "the field %r has no editor" % description)
        check_equal(editors[0].get_name(), description, "name of the editor")
        check_equal(text_of(editors[0]), value, "text of the field %r" % description)
        labels = [t.get_name() for t in relation_targets(field, Atspi.RelationType.LABELLED_BY)]
        check_equal(labels, [label] if label else [], "labels of %r" % description)
    check("focused" in states(fields[0]), "the first field has not the focus")

    session.key("Return")
    session.wait_gone(dialog, "the choice dialog")
    windows = wait_for("a horoscope window", lambda: documents(session))
    check_equal([w.get_name() for w in windows], ["Козерог - Козерог"], "horoscope windows")
    text = find(windows[0], "the horoscope text", lambda n: role(n) == "text")
    check_equal(text.get_name(), "Козерог - Козерог", "name of the horoscope text")
    title, body = subprocess.run([cli, "1.1", "1.1"], capture_output=True, text=True,
                                 check=True).stdout.split("\n")[:2]
    check_equal(title, "Козерог - Козерог", "zorvelt-cli's title")
    check_equal(text_of(text), body, "the horoscope text (pair 73)")
    check("read-only" in states(text), "the horoscope text is not read-only")


# --- (c) the toolbar's buttons through their actions -------------------------------------------

BUTTONS = ["Новый гороскоп", "Выход из программы", "О программе"]


def case_toolbar(session, cli):
    bar = find(session.main, "the tool bar", by_role_name("tool bar"))
    check_equal(bar.get_name(), "Панель инструментов", "name of the tool bar")
    buttons = [n for n in children(bar)]
    check_equal([(role(b), b.get_name(), b.get_description()) for b in buttons],
                [("push button", name, "") for name in BUTTONS], "the tool bar's buttons")
    for button in buttons:
        check_equal([name for name, _ in actions(button)], ["Press"],
                    "actions of %r" % button.get_name())
        button_states = states(button)
        check({"enabled", "sensitive", "showing"} <= button_states and
              not {"checkable", "checked", "pressed", "focusable"} & button_states,
              "states of %r: %s" % (button.get_name(), sorted(button_states)))
    new_button, exit_button, about_button = buttons

    do_action(new_button, "Press")
    dialog = choice_dialog(session)
    session.activate(dialog)
    session.key("Escape")
    session.wait_gone(dialog, "the choice dialog")
    check(not documents(session), "Esc in the choice dialog opened a window")

    do_action(about_button, "Press")
    check_about(session)

    do_action(exit_button, "Press")
    code = wait_for("the program to end", lambda: session.app_process.poll() is not None
                    and (session.app_process.returncode,))[0]
    check_equal(code, 0, "exit code after the exit button")


def opened_urls(session):
    try:
        with open(os.path.join(session.work, "opened")) as f:
            return f.read().split()
    except OSError:
        return []


def check_about(session):
    about = session.window("О программе", role_name="dialog")
    link = find(about, "the link", by_role_name("link"))
    check_equal(link.get_name(), "e-mail: gleb@example.org", "name of the link")
    check_equal(link.get_description(), "mailto:gleb@example.org", "description of the link")
    check_equal([name for name, _ in actions(link)][0], "Press", "the link's first action")
    notice = find(about, "the authorship notice", by_role_name("label"))
    check(notice.get_name(), "the authorship notice reads nothing")
    image = find(about, "the picture", by_role_name("image"))
    check(image.get_description(), "the picture has no description")
    check(image.get_name(), "the picture has no name")

    url = "mailto:gleb@example.org"
    do_action(link, "Press")
    wait_for("the link's action to open the URL", lambda: opened_urls(session) == [url])

    # The keyboard's road: OK has the focus; Tab goes on to the editable memo, then the link.
    ok = find(about, "the OK button", by_role_name("push button", "OK"))
    memo, = [n for n in children(about) if role(n) == "text" and "editable" in states(n)]
    check("focused" in states(ok), "OK has not the focus when the dialog opens")
    session.activate(about)
    session.key("Tab")
    wait_for("Tab to reach the memo", lambda: "focused" in states(memo))
    session.key("Tab")
    wait_for("Tab to reach the link", lambda: "focused" in states(link))
    session.key("Return")
    wait_for("Enter on the link to open it", lambda: opened_urls(session) == [url] * 2)
    session.key("space")
    wait_for("Space on the link to open it", lambda: opened_urls(session) == [url] * 3)
    check(showing(about), "the about dialog closed by a key on the link")
    session.key("Escape")
    session.wait_gone(about, "the about dialog")


# --- (d) "Все": twelve windows ------------------------------------------------------------------

def case_all_signs(session, cli):
    dialog = open_choice_dialog_by_key(session)
    check_box = find(dialog, "the check box Все", by_role_name("check box", "Все"))
    do_action(check_box, "Toggle")
    wait_for("Все checked", lambda: "checked" in states(check_box))
    partner1 = [n for n in find_all(dialog, lambda n: role(n) == "combo box")][:3]
    wait_for("partner 1's fields disabled",
             lambda: all("enabled" not in states(f) for f in partner1))
    press_ok(dialog)
    session.wait_gone(dialog, "the choice dialog")
    expected = ["%s - Козерог" % sign for sign in SIGNS]
    wait_for("twelve horoscope windows", lambda: len(documents(session)) == 12)
    windows = documents(session)
    check_equal([w.get_name() for w in windows], expected, "the windows in creation order")
    for window in windows:
        text = find(window, "a horoscope text", lambda n: role(n) == "text")
        check_equal(text.get_name(), window.get_name(), "name of a horoscope text")
        title, sign = window.get_name(), SIGNS.index(window.get_name().split(" - ")[0])
        body = subprocess.run([cli, SIGNS[sign], "Козерог"], capture_output=True, text=True,
                              check=True).stdout.split("\n")[1]
        check_equal(text_of(text), body, "text of %s" % title)


CASES = {"menu": case_menu, "choice": case_choice, "toolbar": case_toolbar,
         "all_signs": case_all_signs}


def main():
    case, program, cli = sys.argv[1:4]
    # The desktop's "open" for the link: a stand-in xdg-open that notes the URL it was given.
    fake_bin = os.path.join(os.environ.get("E2E_WORK", "/tmp"), "bin")
    os.makedirs(fake_bin, exist_ok=True)
    opener = os.path.join(fake_bin, "xdg-open")
    with open(opener, "w") as f:
        f.write('#!/bin/sh\necho "$1" >> "%s"\n' % os.path.join(
            os.environ.get("E2E_WORK", "/tmp"), "opened"))
    os.chmod(opener, 0o755)
    env = {"PATH": fake_bin + os.pathsep + os.environ.get("PATH", "")}
    session = Session(program, extra_env=env)
    try:
        CASES[case](session, cli)
    except Failure as failure:
        print("e2e a11y %s: %s" % (case, failure), file=sys.stderr)
        return 1
    finally:
        session.end()
    print("e2e a11y %s: passed" % case)
    return 0


if __name__ == "__main__":
    sys.exit(main())
