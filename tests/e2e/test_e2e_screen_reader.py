"""The program heard through the real screen reader: Debian's Orca speaking Polish through
speech-dispatcher, whose only voice writes every utterance to a file (screen_reader.py), on
a private X server and accessibility bus. A pupil's key sequences are pressed with xdotool
and each must make Orca say the given texts, in that order; no utterance of the whole run
may read a mathematical symbol or a bracket by name.

Environment: ORVANTA_E2E_PROGRAM, the program to run; ORVANTA_E2E_ARTIFACTS, where the
speech file, Orca's debug log and the program's output are left when a check fails.
"""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_reader import HeardSteps, SpeakingSession  # noqa: E402


def spoken_number(text):
    """-3 or "minus 3" as a number."""
    m = re.fullmatch(r"(-|minus )?(\d+) ?", text)
    return None if m is None else int(m.group(2)) * (-1 if m.group(1) else 1)


def final_value_then_formula(said):
    """After a held arrow on the slider of b: the last value heard, as a value or first in
    the announcement after the hold ("1, y równa się …"), is the one the formula states
    (the coefficient of x)."""
    formulas = [i for i, line in enumerate(said) if "y równa się" in line]
    if not formulas:
        return False, "no formula"
    last = formulas[-1]
    before, _, formula = said[last].partition("y równa się")
    values = [spoken_number(line) for line in said[:last] + [before.rstrip(", ")]
              if spoken_number(line) is not None]
    if not values:
        return False, "no value heard before the formula"
    term = re.search(r"(plus|minus) (\d+ )?x(?! kwadrat)", formula)
    b = 0 if term is None else int((term.group(2) or "1").strip()) * (
        -1 if term.group(1) == "minus" else 1)
    return values[-1] == b, f"last value {values[-1]}, formula {said[last]!r}"


# A pupil's way through the program, from the start (the tab strip has the focus):
# (what the step checks, keys, what must be heard: texts in this order, counting from the
# step's first key, or a check of the step's utterances). "hold:KEY" holds KEY for 1 s;
# "wait:TEXT" waits until TEXT has been heard.
STEPS = [
    ("point 4, short way in: the page and the group, then the slider",
     ["Tab"], ["Funkcja liniowa panel.", "Wartości współczynników panel.",
               "Współczynnik a suwak 2."]),
    ("point 1, the formula spoken after the new value",
     ["Right"], ["3", "y równa się 3 x plus 3"]),
    ("point 1, the whole description on its key",
     ["F2"], ["Prosta rosnąca, współczynnik kierunkowy 3.",
              "Przecina oś x w punkcie o współrzędnych minus 1 i 0.",
              "Widoczny zakres osi od minus 6 do 6."]),
    # Flat review (keypad minus) once on the first page: Orca reads the whole window then,
    # the hidden pages too. After Ctrl+Tab, flat review again at the focused slider, then
    # up line by line (keypad 7): the new page's formulas, above its sliders, are there.
    ("point 3, the new page in flat review after Ctrl+Tab",
     ["KP_Subtract", "wait:Wejście w tryb nawigacyjny", "KP_Subtract",
      "wait:Wyjście z trybu nawigacyjnego", "ctrl+Tab", "wait:Współczynnik a suwak 2",
      "KP_Subtract", "KP_Home", "KP_Home", "KP_Home", "KP_Home"], ["kwadrat"]),
    ("point 2, the quadratic formula in words",
     ["KP_Subtract", "Left", "Left", "Left", "Left"],
     ["-2", "y równa się minus 2 x kwadrat plus 3 x plus 4"]),
    ("point 2, the vertex and zeros in words on the description key",
     ["F2"], ["Parabola o ramionach skierowanych w dół.",
              "Wierzchołek w punkcie o współrzędnych 3 przez 4 i 41 przez 8.",
              "x jeden równa się 3 plus pierwiastek z 41, całość przez 4."]),
    ("the sound key with no sound server: the reason spoken, no dialog",
     ["d"], ["Nie można odtworzyć dźwięku wykresu: brak dostępnego urządzenia dźwiękowego."]),
    ("point 5, the final value after a one-second hold",
     ["Tab", "Home", "hold:Right"], final_value_then_formula),
    # From the last slider of the page: the focus leaves a control that the page change
    # hides, and the about page still speaks.
    ("point 6, the about page speaks when its panel takes the focus",
     ["Tab", "wait:Współczynnik c suwak", "ctrl+Tab"],
     ["Współczynnik c suwak", "Prawa Autorskie panel.", "Zespół Orvanta", "Wersja 1.0",
      "Copyright 2026 Zespół Orvanta"]),
]


class ScreenReader(HeardSteps, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.artifacts = os.environ.get("ORVANTA_E2E_ARTIFACTS",
                                       os.path.join(os.getcwd(), "e2e-failures"))
        os.makedirs(cls.artifacts, exist_ok=True)
        # A real client starting beside other tests now and then fails to come up: one
        # more try with a fresh session.
        for attempt in range(2):
            cls.session = SpeakingSession()
            try:
                cls.session.start()
                break
            except Exception as error:
                cls.keep_artifacts(f"-start-{attempt + 1}")
                cls.session.stop()
                if attempt == 1:
                    raise
                print(f"RETRY the session's start: {error}", flush=True)
        try:
            cls.log = open(os.path.join(cls.artifacts, "screen-reader-program.log"), "w")
            cls.session.start_program(os.environ["ORVANTA_E2E_PROGRAM"], cls.log)
            cls.window = cls.session.wait_for_window("^Orvanta ©")
            # Orca presents the window and its focused tab once it sees the window become
            # active; on a loaded machine it may miss the first activation: activated again,
            # the window is presented.
            for _ in range(4):
                cls.session.xdotool("windowactivate", "--sync", cls.window)
                if cls.session.wait_for_speech(
                        lambda lines: any("Funkcja liniowa" in line for line in lines), 20):
                    break
                print("RETRY the window's activation: Orca did not present it", flush=True)
                cls.session.xdotool("windowminimize", "--sync", cls.window)
                cls.session.wait_until_quiet(others=(cls.session.program,))
            else:
                raise RuntimeError("Orca did not present the program: "
                                   + repr(cls.session.utterances()))
            cls.session.wait_until_quiet(others=(cls.session.program,))
        except Exception:
            cls.keep_artifacts()
            cls.session.stop()
            raise

    def clients(self):
        return (self.session.program,)

    @classmethod
    def tearDownClass(cls):
        cls.keep_artifacts()
        cls.session.stop()
        cls.log.close()

    def test_1_steps(self):
        self.run_steps(STEPS)

    def test_2_words_only(self):
        self.assert_words_only()


if __name__ == "__main__":
    unittest.main(verbosity=2)
