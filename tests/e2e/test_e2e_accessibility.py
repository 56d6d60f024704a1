"""The built program as a screen reader meets it: on a private X server with a D-Bus
session bus and the AT-SPI bus, the accessibility tree is read over the bus with pyatspi
(the library screen readers use), the program is driven with real keys, and the events a
screen reader listens to are checked as they arrive.

Environment: ORVANTA_E2E_PROGRAM, the program to run; ORVANTA_E2E_ARTIFACTS, where the
tree as read is written (accessibility-tree.txt) and logs go.
"""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_bus import START_TIMEOUT_S, Session, describe  # noqa: E402

WAIT_S = 15

session = None
pyatspi = None
GLib = None


def setUpModule():
    global session, pyatspi, GLib
    session = Session()
    try:
        session.start()
    except Exception:
        # tearDownModule does not run after a failed set-up: end what did start.
        session.stop()
        raise
    # Imported only now: the client library connects to the bus named in the environment.
    import pyatspi as atspi
    from gi.repository import GLib as glib
    pyatspi, GLib = atspi, glib


def tearDownModule():
    if session is not None:
        session.stop()


def pump(condition, timeout=WAIT_S):
    """Runs the client's event loop until condition() holds; returns its last value."""
    deadline = time.monotonic() + timeout
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        result = condition()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(0.02)


def find_all(node, role=None, name=None):
    found = []
    for child in node:
        if child is None:
            continue
        if (role is None or child.getRoleName() == role) and (name is None or child.name == name):
            found.append(child)
        found.extend(find_all(child, role, name))
    return found


def value_of(node):
    return int(node.queryValue().currentValue)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


class ProgramOnTheBus(unittest.TestCase):
    """One program for all checks, in the order a user would go: read, press, change."""

    @classmethod
    def setUpClass(cls):
        artifacts = os.environ.get("ORVANTA_E2E_ARTIFACTS", os.path.join(os.getcwd(), "e2e-failures"))
        os.makedirs(artifacts, exist_ok=True)
        cls.artifacts = artifacts
        cls.log = open(os.path.join(artifacts, "accessibility-program.log"), "w")
        session.start_program(os.environ["ORVANTA_E2E_PROGRAM"], cls.log)
        cls.events = []
        cls.listener = lambda event: cls.events.append(
            (event.type, event.source, event.any_data))
        for kind in ("object:property-change:accessible-value",
                     "object:property-change:accessible-name",
                     "object:property-change:accessible-description"):
            pyatspi.Registry.registerEventListener(cls.listener, kind)

        def application():
            return next((a for a in pyatspi.Registry.getDesktop(0)
                         if a is not None and a.name == "Orvanta" and a.childCount > 0), None)
        cls.app = pump(application, START_TIMEOUT_S)
        if cls.app is None:
            raise RuntimeError("the program did not appear on the accessibility bus")
        found = session.xdotool("search", "--sync", "--name", "^Orvanta ©")
        cls.window = found.stdout.split()[0] if found.stdout.split() else None
        if cls.window is None:
            raise RuntimeError("no program window on the X server")
        session.xdotool("windowactivate", "--sync", cls.window)

    @classmethod
    def tearDownClass(cls):
        pyatspi.Registry.deregisterEventListener(cls.listener,
                                                 "object:property-change:accessible-value",
                                                 "object:property-change:accessible-name",
                                                 "object:property-change:accessible-description")
        cls.log.close()

    def page(self, name):
        pages = find_all(self.app, "panel", name)
        self.assertEqual(len(pages), 1, f"page {name!r}")
        return pages[0]

    def keys(self, *names):
        for key in names:
            result = session.xdotool("key", "--window", self.window, key)
            self.assertEqual(result.returncode, 0, result.stderr)

    def test_1_tree(self):
        tree = "\n".join(describe(self.app))
        with open(os.path.join(self.artifacts, "accessibility-tree.txt"), "w") as out:
            out.write(tree + "\n")
        frames = [c for c in self.app if c is not None]
        self.assertEqual([(f.getRoleName(), f.name) for f in frames],
                         [("frame", "Orvanta \u00a9 2026 Zesp\u00f3\u0142 Orvanta")])
        cases = [
            ("Funkcja liniowa", [("Współczynnik a", 2, -10, 10), ("Współczynnik b", 3, -10, 10)]),
            ("Funkcja kwadratowa", [("Współczynnik a", 2, -5, 5), ("Współczynnik b", 3, -10, 10),
                                    ("Współczynnik c", 4, -10, 10)]),
            ("Wielkość wykresu", [("Wielkość wykresu", 6, 1, 10)]),
        ]
        for container, sliders in cases:
            with self.subTest(container=container):
                found = find_all(self.page(container), "slider")
                self.assertEqual(
                    [(s.name, value_of(s), int(s.queryValue().minimumValue),
                      int(s.queryValue().maximumValue)) for s in found], sliders)
                for s in found:
                    self.assertTrue(s.description.startswith("Ustawia "), s.description)
                    self.assertTrue(s.description.endswith(
                        "Klawisz F2 czyta cały opis wykresu."), s.description)
        graph = find_all(self.page("Funkcja liniowa"), "image")
        self.assertEqual([g.name for g in graph], ["Wykres funkcji y równa się 2 x plus 3"])
        self.assertIn("Przecina oś x w punkcie o współrzędnych minus 3 przez 2 i 0.",
                      graph[0].description)

    def test_2_key_moves_a_slider(self):
        linear = self.page("Funkcja liniowa")
        slider = find_all(linear, "slider", "Współczynnik a")[0]
        formula = find_all(find_all(linear, "panel", "Aktualna postać funkcji")[0], "label")[0]
        self.assertEqual(text_of(formula), "y równa się 2 x plus 3")
        # The tab strip has the focus at start; Tab gives it to the page's first slider.
        self.keys("Tab")
        self.assertTrue(pump(lambda: slider.getState().contains(pyatspi.STATE_FOCUSED)),
                        "the slider did not take the focus")
        del self.events[:]
        self.keys("Right")

        def value_event():
            return [e for e in self.events
                    if e[0] == "object:property-change:accessible-value" and e[1] == slider]
        self.assertTrue(pump(value_event), f"no value change from the slider: {self.events}")
        self.assertEqual(value_of(slider), 3)
        self.assertTrue(pump(lambda: text_of(formula) == "y równa się 3 x plus 3"),
                        text_of(formula))
        self.assertEqual(formula.name, "y równa się 3 x plus 3")
        self.assertTrue(pump(lambda: any(
            e[0] == "object:property-change:accessible-name" and e[1] == formula
            for e in self.events)), "no name change from the formula label")

    def test_3_description_follows_a_coefficient(self):
        quadratic = self.page("Funkcja kwadratowa")
        graph = find_all(quadratic, "image")[0]
        self.assertIn("Wierzchołek w punkcie o współrzędnych minus 3 przez 4 i 23 przez 8.",
                      graph.description)
        slider = find_all(quadratic, "slider", "Współczynnik c")[0]
        del self.events[:]
        # Set by assistive technology: the program takes the path of a key.
        slider.queryValue().currentValue = -1
        self.assertTrue(pump(lambda: value_of(slider) == -1))
        # y = 2x² + 3x − 1: Δ = 17, W(−3/4, −17/8), x₁,₂ = (−3 ∓ √17)/4.
        self.assertTrue(pump(lambda: graph.name ==
                             "Wykres funkcji y równa się 2 x kwadrat plus 3 x minus 1"),
                        graph.name)
        description = graph.description
        for part in ("Wyróżnik delta równa się 17.",
                     "Wierzchołek w punkcie o współrzędnych minus 3 przez 4 i minus 17 przez 8.",
                     "x jeden równa się minus 3 minus pierwiastek z 17, całość przez 4. "
                     "x dwa równa się minus 3 plus pierwiastek z 17, całość przez 4."):
            self.assertIn(part, description)
        self.assertTrue(pump(lambda: any(
            e[0] == "object:property-change:accessible-description" and e[1] == graph
            for e in self.events)), "no description change from the graph")
        value_label = [label for label in find_all(quadratic, "label")
                       if label.name == "minus 1"]
        self.assertTrue(value_label, "the value label of c does not read minus 1")


    def test_4_wheel_moves_a_slider_as_a_key(self):
        linear = self.page("Funkcja liniowa")
        slider = find_all(linear, "slider", "Współczynnik b")[0]
        formula = find_all(find_all(linear, "panel", "Aktualna postać funkcji")[0], "label")[0]
        start = value_of(slider)
        box = slider.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        centre = (str(box.x + box.width // 2), str(box.y + box.height // 2))

        def told():
            return sum(1 for e in self.events
                       if e[0] == "object:property-change:accessible-value" and e[1] == slider)

        def step(action, expected):
            del self.events[:]
            action()
            self.assertTrue(pump(told), f"no value change: {self.events}")
            pump(lambda: False, 0.5)  # nothing more may follow
            self.assertEqual(value_of(slider), expected)
            # The formula label as a screen reader receives it: in spoken words.
            a = value_of(find_all(linear, 'slider', 'Współczynnik a')[0])
            self.assertNotIn(a, (-1, 0, 1))
            self.assertNotEqual(expected, 0)
            want = (f"y równa się {'minus ' if a < 0 else ''}{abs(a)} x "
                    f"{'minus' if expected < 0 else 'plus'} {abs(expected)}")
            self.assertTrue(pump(lambda: text_of(formula) == want), text_of(formula))
            return told()

        def wheel(button):
            result = session.xdotool("mousemove", *centre, "click", button)
            self.assertEqual(result.returncode, 0, result.stderr)

        # A notch down (X button 5) is the Down key's step, a notch up (4) the Up key's,
        # told to assistive technology as the key's step is; the pointer needs no focus.
        by_wheel = [step(lambda: wheel("5"), start + 1), step(lambda: wheel("4"), start)]
        self.keys("Tab")  # from linear a, where the key test left the focus
        self.assertTrue(pump(lambda: slider.getState().contains(pyatspi.STATE_FOCUSED)))
        by_keys = [step(lambda: self.keys("Down"), start + 1), step(lambda: self.keys("Up"), start)]
        self.assertEqual(by_wheel, by_keys)
        self.assertEqual(by_keys, [1, 1])

if __name__ == "__main__":
    unittest.main(verbosity=2)
