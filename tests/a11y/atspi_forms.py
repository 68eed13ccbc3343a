#!/usr/bin/python3
"""Every calculator form as a screen reader meets it: the real program on its own display, session
bus and accessibility registry, driven with real keys (xdotool) and read over AT-SPI (libatspi).

For each form: open it from the find line, check that every focusable control has a name and a
role and that the declared controls carry the form's words, type each input, calculate, and read
the result (value and unit), its category and the hint line back from the bus, with the events a
reader speaks; then walk the Tab order and check it against the order on the screen. quorvane-cli,
given the same steps, says what the form must show.

usage: atspi_forms.py QUORVANE QUORVANE_CLI [CALCULATOR_ID ...]"""

import json
import os
import re
import shutil
import subprocess
import sys
import time
import warnings

# libatspi marks the text calls Qt 6.4 answers as deprecated.
warnings.filterwarnings("ignore", category=DeprecationWarning)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import Session, Timeout, wait_for  # noqa: E402

# A plausible value for each input, by the name scripts use; the CLI computes the same.
VALUES = {
    "weight": "70", "height": "175", "age": "50", "plasma-creatinine": "80", "total-wbc": "5000",
    "polys": "60", "bands": "5", "urinary-na": "40", "urinary-k": "30", "urinary-cl": "60",
    "serum-na": "140", "serum-cl": "100", "serum-hco3": "24", "pao2": "12", "paco2": "5",
    "altitude": "100", "fio2": "21", "r.q.": "0.8", "correction": "1.2", "calcium": "2.2",
    "albumin": "40", "sodium": "140", "protein": "70", "triglyceride": "2", "glucose": "5",
    "time": "24", "urine-volume": "1500", "urinary-creatinine": "8000", "bsa": "1.8",
    "plasma-sodium": "140", "urinary-sodium": "40", "urinary-albumin": "0.03", "bun-or-urea": "5",
    "measured-osmolality": "300", "qt-interval": "0.4", "rr-interval": "0.8", "starting-hct": "40",
    "allowable-hct": "30", "vo2": "250", "hb": "14", "sao2": "98", "svo2": "70", "creatinine": "80",
    "albumin/creatinine-ratio": "10", "cystatin-c": "1", "qt": "0.4", "heart-rate": "75", "rr": "0.8",
    "actual-weight": "80", "serum-sodium": "140", "serum-chloride": "100", "bicarbonate": "24",
    "plasma-urea": "5", "urine-urea": "300", "urine-creatinine": "8000",
}
FALLBACK_VALUE = "10"

# Roles that say nothing to a listener: a focusable object with one of them is a fault.
# The form whose interpretation page is read (one is enough: every page is shown by the same viewer).
INTERPRETATION_FORM = 0

# The entries of a pick list (its popup is a window of its own on the bus).
LIST_PARTS = ("list", "list item", "menu item", "table cell")

SILENT_ROLES = {"unknown", "invalid", "filler", "panel", "redundant object"}


class Checks:
    def __init__(self):
        self.failures = []
        self.current = ""

    def expect(self, ok, message):
        if not ok:
            self.failures.append("%s: %s" % (self.current, message))
        return ok


def import_atspi():
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    return Atspi, GLib


class Desktop:
    """The program as AT-SPI shows it, plus the keys of the private display."""

    def __init__(self, session, Atspi, GLib):
        self.session = session
        self.Atspi = Atspi
        self.GLib = GLib
        self.events = []
        self.listener = Atspi.EventListener.new(self._record)
        for kind in ("object:property-change:accessible-name", "object:property-change:accessible-description",
                     "object:text-changed:insert", "object:announcement", "object:state-changed:showing",
                     "object:property-change:accessible-value", "object:selection-changed"):
            self.listener.register(kind)

    def _record(self, event):
        try:
            self.events.append((event.type, event.source.get_name(), event.source.get_role_name()))
        except Exception:  # an object gone before its event is read
            pass

    def pump(self):
        context = self.GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait(self, what, predicate, timeout=10.0):
        def polled():
            self.pump()
            try:
                return predicate()
            except Exception:  # an object that went away while it was read: try again
                return None
        return wait_for(what, polled, timeout)

    def application(self):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "Quorvane":
                return app
        return None

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "20"] + list(keys),
                       env=self.session.env, check=True, timeout=20)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "20", text], env=self.session.env, check=True, timeout=20)

    def focus_window(self, title):
        # No window manager: the keyboard focus is given to the window by hand.
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title)],
                               env=self.session.env, capture_output=True, timeout=20)
        ids = found.stdout.decode().split()
        if ids:
            try:
                subprocess.run(["xdotool", "windowfocus", "--sync", ids[-1]], env=self.session.env,
                               capture_output=True, timeout=10)
            except subprocess.TimeoutExpired:
                return False  # the waits that follow say what did not get the focus
        return bool(ids)

    def visible_windows(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "."], env=self.session.env,
                               capture_output=True, timeout=20)
        return len(found.stdout.split())

    # Tree helpers.
    def walk(self, root, depth=0, into_lists=True):
        """`root` and what it holds; without the entries of lists (and popups) unless `into_lists`."""
        yield root
        if depth > 12 or (not into_lists and depth > 0 and root.get_role_name() in ("combo box", "window")):
            return
        for i in range(root.get_child_count()):
            child = root.get_child_at_index(i)
            if child is not None:
                yield from self.walk(child, depth + 1, into_lists)

    def states(self, obj):
        return obj.get_state_set()

    def has(self, obj, state):
        return obj.get_state_set().contains(state)

    def text_of(self, obj):
        if "Text" not in obj.get_interfaces():
            return None
        return self.Atspi.Text.get_text(obj, 0, self.Atspi.Text.get_character_count(obj))

    def focused(self, root):
        """The control with the keyboard focus: the innermost focusable object that says so."""
        found = None
        for obj in self.walk(root, into_lists=False):
            if obj.get_role_name() in ("window", "combo box") and obj != root:
                # A closed list's entries say they are focused; the list itself is what has focus.
                if obj.get_role_name() == "combo box" and obj.get_state_set().contains(self.Atspi.StateType.FOCUSED):
                    found = obj
                continue
            states = obj.get_state_set()
            if all(states.contains(s) for s in (self.Atspi.StateType.FOCUSED, self.Atspi.StateType.FOCUSABLE,
                                                self.Atspi.StateType.SHOWING)):
                found = obj
        return found

    def extents(self, obj):
        rect = self.Atspi.Component.get_extents(obj, self.Atspi.CoordType.SCREEN)
        return rect.x, rect.y, rect.width, rect.height


def cli_json(cli, *args):
    out = subprocess.run([cli] + list(args), capture_output=True, timeout=60)
    if out.returncode != 0:
        raise RuntimeError("%s %s: %s" % (cli, " ".join(args), out.stderr.decode()))
    return json.loads(out.stdout.decode())


def visual_order(desk, objects):
    """Screen order: line by line (centres within half a line), left to right."""
    boxes = [(desk.extents(o), o) for o in objects]
    boxes.sort(key=lambda b: (b[0][1] + b[0][3] / 2, b[0][0]))
    lines = []
    for box in boxes:
        centre = box[0][1] + box[0][3] / 2
        if lines and abs(centre - lines[-1][0]) <= max(6, box[0][3] / 2):
            lines[-1][1].append(box)
        else:
            lines.append([centre, [box]])
    ordered = []
    for _, line in lines:
        ordered.extend(o for _, o in sorted(line, key=lambda b: b[0][0]))
    return ordered


def label(desk, obj):
    return "%s %r" % (obj.get_role_name(), obj.get_name())


def selected_entry(desk, main):
    """The name of the selected item of the calculator list as it shows now."""
    for view in desk.walk(main):
        if view.get_role_name() in ("list", "tree", "table") and desk.has(view, desk.Atspi.StateType.SHOWING):
            for obj in desk.walk(view):
                if obj != view and desk.has(obj, desk.Atspi.StateType.SELECTED):
                    return obj.get_name()
    return None


def check_main_list(desk, checks, app, forms):
    """The list a reader meets first: named, one item per calculator, the first one selected."""
    checks.current = "calculator list"
    main = desk.wait("the main window", lambda: app.get_child_at_index(0))
    desk.focus_window("Quorvane")
    try:
        shown = desk.wait("the calculator list to have the focus", lambda: (lambda f: f if f is not None and
                          f.get_role_name() in LIST_PARTS else None)(desk.focused(main)))
    except Timeout as e:
        checks.expect(False, str(e))
        return
    views = [o for o in desk.walk(main) if o.get_role_name() in ("list", "tree", "table") and
             desk.has(o, desk.Atspi.StateType.SHOWING)]
    if not checks.expect(len(views) == 1, "%d lists show (want one)" % len(views)):
        return
    view = views[0]
    checks.expect(view.get_name() == "Calculators", "the list is named %r" % view.get_name())
    checks.expect(view.get_child_count() == len(forms), "the list reports %d items for %d calculators" %
                  (view.get_child_count(), len(forms)))
    first = min(forms, key=lambda f: f["name"].lower())["name"]
    selected = [o.get_name() for o in desk.walk(view) if o != view and desk.has(o, desk.Atspi.StateType.SELECTED)]
    checks.expect(selected == [first], "at start %s is selected, not %r" % (selected, first))
    checks.expect(shown.get_name() == first, "at start %r has the focus, not %r" % (shown.get_name(), first))


def top_window(app, name):
    for i in range(app.get_child_count()):
        w = app.get_child_at_index(i)
        if w is not None and w.get_name() == name and w.get_role_name() in ("dialog", "frame", "window"):
            return w
    return None


def check_skins_dialog(desk, checks, app):
    """The Skins dialog from the Menu (F10): every part named; afterwards typing finds in the list."""
    checks.current = "Skins dialog"
    desk.focus_window("Quorvane")
    before = desk.visible_windows()
    desk.key("F10")
    try:
        # Qt lists an open menu on the bus only later: its window is what shows first.
        desk.wait("the Menu to open", lambda: desk.visible_windows() > before)
        desk.key("Up", "Up", "Up", "Return")  # from the top: Exit, Help..., then Skins...
        dialog = desk.wait("the Skins dialog", lambda: top_window(app, "Skins"))
    except Timeout as e:
        checks.expect(False, str(e))
        desk.key("Escape")
        return
    for obj in desk.walk(dialog, into_lists=False):
        if obj.get_role_name() in LIST_PARTS + ("filler", "panel", "dialog"):
            continue
        checks.expect(not re.search(r"(listbox|picture|combo box|edit|static|button) -?\d+$", obj.get_name(), re.I),
                      "%s is named after its control id" % label(desk, obj))
        if desk.has(obj, desk.Atspi.StateType.FOCUSABLE):
            checks.expect(obj.get_name().strip() != "", "a focusable %s has no name" % obj.get_role_name())
    desk.focus_window("Skins")
    desk.key("Escape")
    try:
        desk.wait("the Skins dialog to close", lambda: top_window(app, "Skins") is None)
    except Timeout as e:
        checks.expect(False, str(e))
        return
    # No window manager gives the focus back: the program must take it itself.
    main = top_window(app, "Quorvane")
    try:
        desk.wait("the list to have the focus again", lambda: (lambda f: f is not None and
                  f.get_role_name() in LIST_PARTS)(desk.focused(main)))
    except Timeout as e:
        checks.expect(False, str(e))
        return
    desk.type("bmi")
    try:
        desk.wait("typing to reach the find line", lambda: any(
            o.get_name() == "Find calculator" and desk.text_of(o) == "bmi" for o in desk.walk(main)), timeout=15)
    except Timeout as e:
        checks.expect(False, str(e))
    desk.key("Escape")


def english_display(wanted):
    """The corrected English the window shows for texts of one context of the program's English
    translation ("Catalogue": built-in names, "List": units), by the text quorvane-cli gives."""
    import xml.etree.ElementTree as ET
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations", "quorvane_en.ts")
    shown = {}
    for context in ET.parse(path).getroot().iter("context"):
        if context.findtext("name") != wanted:
            continue
        for message in context.iter("message"):
            text = message.findtext("translation")
            if text:
                shown[message.findtext("source")] = text
    return shown


ENGLISH_NAMES = english_display("Catalogue")
ENGLISH_UNITS = english_display("List")


def shown_name(name):
    return ENGLISH_NAMES.get(name, name)


def shown_unit(unit):
    return ENGLISH_UNITS.get(unit, unit)


def check_form(desk, checks, app, cli, form):
    Atspi = desk.Atspi
    checks.current = "%d %s" % (form["id"], form["name"])
    # From the list: the find line opens on typing, Enter opens the best match.
    desk.focus_window("Quorvane")
    main = desk.wait("the main window", lambda: next(
        (w for w in (app.get_child_at_index(i) for i in range(app.get_child_count()))
         if w is not None and w.get_name() == "Quorvane"), None))
    desk.wait("the calculator list to have the focus", lambda: (lambda f: f is not None and
              f.get_role_name() in ("list", "list item", "tree", "table cell"))(desk.focused(main)))
    desk.type(shown_name(form["name"]))
    desk.wait("the find line to hold the name", lambda: any(
        o.get_name() == "Find calculator" and desk.text_of(o) == shown_name(form["name"]) for o in desk.walk(main)))
    # The best match comes first ("QTc" is the four formulas); Down goes into the list, where the
    # icons stand in a row and Right goes on to the next.
    key = "Down"
    for _ in range(8):
        now = desk.wait("a selected match", lambda: selected_entry(desk, main))
        if now == shown_name(form["name"]):
            break
        desk.key(key)
        if key == "Down":
            desk.wait("the list to have the focus", lambda: (lambda f: f is not None and f.get_role_name() in
                                                             LIST_PARTS)(desk.focused(main)), timeout=15)
            key = "Right"
        else:
            desk.wait("the selection to move on", lambda: selected_entry(desk, main) not in (None, now), timeout=15)
    desk.key("Return")

    def dialog():
        for i in range(app.get_child_count()):
            w = app.get_child_at_index(i)
            if w is not None and w.get_name() == shown_name(form["name"]) and w.get_role_name() in ("dialog", "frame"):
                return w
        return None
    window = desk.wait("the form's window", dialog)
    desk.focus_window(shown_name(form["name"]))
    desk.wait("a control of the form to have the focus", lambda: desk.focused(window))
    objects = list(desk.walk(window))
    by_name = {}
    for obj in objects:
        by_name.setdefault(obj.get_name(), []).append(obj)

    # Every control a user can reach says what it is.
    focusable = [o for o in desk.walk(window, into_lists=False) if desk.has(o, Atspi.StateType.FOCUSABLE) and
                 desk.has(o, Atspi.StateType.SHOWING) and o.get_role_name() not in LIST_PARTS]
    for obj in focusable:
        checks.expect(obj.get_name().strip() != "", "a focusable %s has no name" % obj.get_role_name())
        checks.expect(obj.get_role_name() not in SILENT_ROLES, "%s has the role %s" % (label(desk, obj),
                                                                                      obj.get_role_name()))
        checks.expect(not re.search(r"(listbox|picture|combo box|edit|static|button) -?\d+$", obj.get_name(),
                                    re.I), "%s is named after its control id" % label(desk, obj))

    # The number pad: a group named so, of twelve named keys.
    keys = [o for o in objects if o.get_name() == "decimal point" and o.get_role_name() == "push button"]
    if keys:
        pad = keys[0].get_parent()
        checks.expect(pad.get_name() == "Number pad", "the number pad is named %r" % pad.get_name())
        checks.expect(pad.get_child_count() == 12, "the number pad has %d keys" % pad.get_child_count())

    def named(name, roles):
        found = [o for o in by_name.get(name, []) if o.get_role_name() in roles]
        checks.expect(len(found) == 1, "%d objects %s named %r (want one)" % (len(found), "/".join(roles), name))
        return found[0] if found else None

    # Inputs: named by their label; the unit said by the list's chosen entry or the description.
    steps = []
    for spec in form["inputs"]:
        edit = named(spec["label"], ("text", "entry", "spin button"))
        if edit is None:
            continue
        if spec["unitList"] is None and spec["units"]:  # a ratio (R.Q.) has none
            # A value carried in from an earlier form of the session adds where it came from.
            checks.expect(re.fullmatch(re.escape(shown_unit(spec["units"][0])) + r"(, from .+, \d\d:\d\d)?",
                                       edit.get_description()) is not None,
                          "%s says its fixed unit as %r (the form shows %r)" %
                          (label(desk, edit), edit.get_description(), spec["units"]))
        elif spec["unitList"] is not None:
            unit_list = named(spec["label"] + " unit", ("combo box",))
            if unit_list is not None:
                check_chosen_entry(desk, checks, unit_list, shown_unit(spec.get("unit", spec["units"][0])))
        if not desk.has(edit, Atspi.StateType.ENABLED):
            continue  # switched off by a check box (Fick's BSA)
        value = VALUES.get(spec["name"], FALLBACK_VALUE)
        Atspi.Component.grab_focus(edit)
        desk.wait("%s to have the focus" % spec["label"], lambda: desk.has(edit, Atspi.StateType.FOCUSED))
        desk.key("ctrl+a")
        desk.type(value)
        desk.wait("%s to hold %s" % (spec["label"], value), lambda: desk.text_of(edit) == value)
        steps.append("%s=%s" % (spec["name"], value))
    for spec in form["lists"]:
        pick = named(spec["label"], ("combo box",))
        if pick is None:
            continue
        if check_chosen_entry(desk, checks, pick, None) is None:
            # Nothing picked yet (a sex list starts so): the first entry, by its first letter.
            Atspi.Component.grab_focus(pick)
            desk.wait("%s to have the focus" % spec["label"], lambda: desk.focused(window) == pick)
            desk.type(shown_unit(spec["entries"][0])[0])
            desk.wait("%s to show %s" % (spec["label"], shown_unit(spec["entries"][0])),
                      lambda: chosen_entry(desk, pick) == shown_unit(spec["entries"][0]))
        steps.append("%s=%s" % (spec["name"], chosen_entry(desk, pick)))
    for spec in form["checks"]:
        named(spec["label"], ("check box",))
    for spec in form["dates"]:
        named(spec["label"], ("date editor", "spin button", "text", "combo box", "calendar"))

    expected = cli_json(cli, "calc", str(form["id"]), "--format", "json", *steps) if steps or form["dates"] else None
    # Found while they are empty: a result's name is its label, and its value once it has one.
    def result_field(label):
        roles = ("label", "static", "text", "entry")
        if any(o.get_role_name() in roles for o in by_name.get(label, [])):
            return named(label, roles)
        # Shown at opening from carried values, and emptied by a value typed since.
        now_empty = [o for o in desk.walk(window, into_lists=False) if o.get_name() == label and
                     o.get_role_name() in roles]
        if len(now_empty) == 1:
            return now_empty[0]
        # Already showing a value (a pick recalculated it): named by label and value.
        found = [o for o in desk.walk(window, into_lists=False) if o.get_role_name() == "label" and
                 o.get_name().startswith(label + " ") and o.get_description() and
                 o.get_name() == label + " " + o.get_description().split("; Out of date")[0]]
        checks.expect(len(found) == 1, "%d results named %r with their value (want one)" % (len(found), label))
        return found[0] if found else None
    fields = {spec["item"]: result_field(spec["label"]) for spec in form["results"]}
    # A score form adds up as it is answered: its sums were told as they changed, and Calculate
    # changes nothing more to tell.
    live = any((desk.text_of(f) or "").strip() for f in fields.values() if f is not None)
    desk.events.clear()
    desk.key("Return")  # Calculate
    results = []
    for spec in form["results"]:
        field = fields[spec["item"]]
        if field is None or expected is None:
            continue
        shown = expected["fields"].get(str(spec["item"]), "").strip()
        unit = shown_unit(spec["unit"])
        want = (shown + " " + unit).strip() if shown else ""
        if not re.search(r"\d|N/A", shown):
            continue  # a label the form fills with a unit (the adjusted weight's "kg"), or empty
        # A result in a read-only box has its number as its text; a label has the unit too.
        text_want = want if field.get_role_name() == "label" else shown
        try:
            desk.wait("%s to show %r" % (spec["label"], text_want), lambda: desk.text_of(field) == text_want,
                      timeout=15)
        except Timeout:
            pass
        results.append((spec, field, want))
        checks.expect(desk.text_of(field) == text_want, "%s reads %r, the form shows %r" %
                      (spec["label"], desk.text_of(field), text_want))
        checks.expect(field.get_description().startswith(want),
                      "%s describes itself as %r, not by its value %r" % (spec["label"],
                                                                          field.get_description(), want))
        if field.get_role_name() == "label":
            # Orca says a focused label's name alone.
            checks.expect(field.get_name().startswith(spec["label"] + " " + want),
                          "%s is named %r, without its value %r" % (spec["label"], field.get_name(), want))
        category = expected["categories"].get(str(spec["item"]))
        if category:
            lines = [o for o in desk.walk(window) if desk.text_of(o) == category and o is not field]
            checks.expect(len(lines) >= 1, "the category %r of %s is not on the bus" % (category, spec["label"]))
            checks.expect(category in field.get_description(),
                          "%s does not say its category %r" % (spec["label"], category))
    desk.wait("the events of Calculate", lambda: True)
    for spec, field, want in results:
        if field.get_role_name() != "label" or live:
            continue
        desc = [e for e in desk.events if e[1].startswith(spec["label"] + " ") and e[2] == "label" and
                e[0] == "object:property-change:accessible-description"]
        checks.expect(len(desc) == 1, "%s changed and told readers %d times (description)" %
                      (spec["label"], len(desc)))
    if results and not live:
        # What changed is read out once, as a notification, whatever has the focus.
        told = [e for e in desk.events if e[1] == "Calculated" and e[0] == "object:state-changed:showing"]
        checks.expect(len(told) == 1 and told[0][2] == "notification",
                      "Calculate was announced %s, not once as a notification" % told)
        announcer = next((o for o in desk.walk(window) if o.get_name() == "Calculated"), None)
        said = desk.text_of(announcer) if announcer is not None else None
        for spec, field, want in results:
            checks.expect(said is not None and (spec["label"] + " " + want) in said,
                          "the announcement %r does not say %s %s" % (said, spec["label"], want))
    hints = [o for o in desk.walk(window) if o.get_name() == "Hints"]
    if checks.expect(len(hints) == 1, "no hint line on the bus"):
        want_hints = "\n".join(h["text"] if isinstance(h, dict) else str(h) for h in expected["hints"]) \
            if expected else ""
        if want_hints:
            checks.expect(desk.text_of(hints[0]) == want_hints, "the hint line reads %r, the form says %r" %
                          (desk.text_of(hints[0]), want_hints))

    if form["id"] == INTERPRETATION_FORM:
        check_interpretation(desk, checks, app, form)
        desk.focus_window(shown_name(form["name"]))
    check_missing_hint(desk, checks, window, form)
    check_tab_order(desk, checks, window)
    desk.key("Escape")
    desk.wait("the form to close", lambda: dialog() is None)


def check_missing_hint(desk, checks, window, form):
    """An input emptied: Calculate names it on the hint line, which readers hear as an alert, once."""
    Atspi = desk.Atspi
    editable = [spec for spec in form["inputs"] if any(
        o.get_role_name() == "text" and desk.has(o, Atspi.StateType.ENABLED) for o in
        [x for x in desk.walk(window, into_lists=False) if x.get_name() == spec["label"]])]
    if not editable:
        return
    spec = editable[0]
    edit = next(o for o in desk.walk(window, into_lists=False) if o.get_name() == spec["label"] and
                o.get_role_name() == "text")
    Atspi.Component.grab_focus(edit)
    desk.wait("%s to have the focus" % spec["label"], lambda: desk.has(edit, Atspi.StateType.FOCUSED))
    desk.key("ctrl+a", "BackSpace")
    desk.wait("%s to be empty" % spec["label"], lambda: desk.text_of(edit) == "")
    desk.events.clear()
    desk.key("Return")
    line = next((o for o in desk.walk(window) if o.get_name() == "Hints"), None)
    if not checks.expect(line is not None, "no hint line on the bus"):
        return
    want = "%s is missing." % spec["label"]
    try:
        desk.wait("the hint line to say %r" % want, lambda: want in (desk.text_of(line) or ""), timeout=15)
    except Timeout:
        pass
    checks.expect(want in (desk.text_of(line) or ""), "the hint line reads %r, not %r" % (desk.text_of(line), want))
    checks.expect(want in line.get_description(), "the hint line describes itself as %r" % line.get_description())
    desk.wait("the events of Calculate", lambda: True)
    spoken = [e for e in desk.events if e[1] == "Hints" and e[0] == "object:state-changed:showing"]
    checks.expect(len(spoken) == 1 and spoken[0][2] == "notification",
                  "the hint line was announced %s, not once as a notification" % spoken)


def check_interpretation(desk, checks, app, form):
    """F1 opens the form's page; the page is text with a caret the arrow keys move line by line."""
    title = "%s \u2013 Interpretation" % shown_name(form["name"])
    desk.key("F1")
    try:
        viewer = desk.wait("the interpretation page", lambda: top_window(app, title))
    except Timeout as e:
        checks.expect(False, str(e))
        return
    desk.focus_window(title)
    Atspi = desk.Atspi
    try:
        page = desk.wait("the page to have the focus", lambda: (lambda f: f if f is not None and
                         f.get_name() == "Interpretation page" else None)(desk.focused(viewer)))
    except Timeout as e:
        checks.expect(False, str(e))
        desk.key("Escape")
        return
    text = desk.text_of(page) or ""
    checks.expect(len(text) > 100, "the page reads as %d characters of text" % len(text))
    start = Atspi.Text.get_caret_offset(page)
    desk.key("ctrl+Home", "Down")
    try:
        desk.wait("the caret to go down a line", lambda: Atspi.Text.get_caret_offset(page) > 0, timeout=15)
        def line_at_caret():
            now = next(o for o in desk.walk(viewer) if o.get_name() == "Interpretation page")
            # Qt 6.4 answers the older boundary call, not the granularity one.
            return Atspi.Text.get_text_at_offset(now, Atspi.Text.get_caret_offset(now),
                                                 Atspi.TextBoundaryType.LINE_START).content.strip()
        line = desk.wait("the line at the caret", line_at_caret, timeout=15)
        checks.expect(line != "", "the line at the caret reads %r" % line)
    except Timeout:
        checks.expect(False, "Down does not move the caret in the page (from %d)" % start)
    desk.key("Escape")
    try:
        desk.wait("the page to close", lambda: top_window(app, title) is None)
    except Timeout as e:
        checks.expect(False, str(e))


def chosen_entry(desk, combo):
    """The entry a list shows, as a reader finds it: the selected item of its list."""
    for obj in desk.walk(combo):
        if obj is not combo and obj.get_role_name() in ("list item", "menu item", "table cell") and \
                desk.has(obj, desk.Atspi.StateType.SELECTED):
            return obj.get_name()
    return None


def check_chosen_entry(desk, checks, combo, want):
    got = chosen_entry(desk, combo)
    if want is not None:
        checks.expect(got == want, "%s has %r marked as chosen, it shows %r" % (label(desk, combo), got, want))
    return got


def check_tab_order(desk, checks, window):
    Atspi = desk.Atspi
    client = [o for o in desk.walk(window, into_lists=False) if desk.has(o, Atspi.StateType.FOCUSABLE) and
              desk.has(o, Atspi.StateType.SHOWING) and desk.has(o, Atspi.StateType.ENABLED) and
              o.get_role_name() not in LIST_PARTS + ("push button",)]
    if not client:
        return
    seen = []
    Atspi.Component.grab_focus(visual_order(desk, client)[0])
    for _ in range(len(client) + 3):
        now = desk.wait("the focus", lambda: desk.focused(window))
        if any(now == s for s in seen):
            break
        seen.append(now)
        desk.key("Tab")
        try:
            desk.wait("the focus to move on", lambda: (lambda f: f is not None and f != now)(desk.focused(window)),
                      timeout=15)
        except Timeout:
            checks.expect(False, "Tab does not leave %s (after %s)" % (label(desk, now),
                                                                      [label(desk, o) for o in seen[:-1]]))
            return
    tabbed = [o for o in seen if o.get_role_name() != "push button"]
    # A reader reading the form through goes in the order of the bus; that is the Tab order too.
    checks.expect([label(desk, o) for o in client] == [label(desk, o) for o in tabbed],
                  "reading order %s, Tab order %s" % ([label(desk, o) for o in client],
                                                     [label(desk, o) for o in tabbed]))
    want = visual_order(desk, client)
    checks.expect([label(desk, o) for o in tabbed] == [label(desk, o) for o in want],
                  "Tab order %s, screen order %s" % ([label(desk, o) for o in tabbed],
                                                    [label(desk, o) for o in want]))


def have_tools():
    try:
        import_atspi()
    except (ImportError, ValueError):
        return False
    return all(shutil.which(tool) for tool in ("Xvfb", "dbus-daemon", "dbus-send", "xdotool")) and \
        any(os.path.exists(p) for p in ("/usr/libexec/at-spi-bus-launcher",
                                         "/usr/lib/at-spi2-core/at-spi-bus-launcher"))


def ensure_tools():
    """A fresh machine gets what the test needs from the project's setup script."""
    if have_tools():
        return
    setup = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "setup")
    subprocess.run(["bash", setup], check=False, timeout=1200)
    if not have_tools():
        sys.exit("atspi_forms: Xvfb, dbus, at-spi2-core, python3-pyatspi (gir1.2-atspi-2.0) and xdotool are "
                 "needed; scripts/setup installs them")


def main(argv):
    program, cli = argv[1], argv[2]
    ensure_tools()
    only = {int(a) for a in argv[3:]}
    forms = cli_json(cli, "describe")
    if isinstance(forms, dict):
        forms = [forms]
    checks = Checks()
    with Session() as session:
        os.environ.update(session.env)
        Atspi, GLib = import_atspi()
        desk = Desktop(session, Atspi, GLib)
        process = session.start_program([program])
        app = desk.wait("the program on the accessibility bus", desk.application, timeout=30)
        check_main_list(desk, checks, app, forms)
        check_skins_dialog(desk, checks, app)
        for form in forms:
            if only and form["id"] not in only:
                continue
            try:
                check_form(desk, checks, app, cli, form)
            except Timeout as e:
                checks.expect(False, str(e))
                # Back to the list for the next form.
                for _ in range(2):
                    desk.key("Escape")
            if process.poll() is not None:
                checks.expect(False, "the program ended: %s" % process.stderr.read().decode()[-2000:])
                break
    for failure in checks.failures:
        print("FAIL", failure)
    print("%d forms, %d failures" % (len(only) or len(forms), len(checks.failures)))
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
