"""The browser page heard through the real screen reader, as a blind pupil meets it: Debian's
chromium (its accessibility on, --force-renderer-accessibility) or firefox-esr showing the
built site from a server on 127.0.0.1, Orca speaking Polish through speech-dispatcher's file
voice, on the desktop test's private X server, buses and locale
(tests/e2e/screen_reader.py). The pupil's key sequences are pressed with xdotool; each must
make Orca say the given texts in that order, and no utterance of the whole run may read a
symbol by name.

    test_web_screen_reader.py [chromium|firefox]     (chromium when not given)

The expected words are the desktop's (its screen-reader test and the worked examples: the
parabola y = x² + 4x − 10 has the discriminant 56 and the vertex (−2, −14)).

Environment: ORVANTA_SITE, the built site (default build-web/); ORVANTA_E2E_ARTIFACTS,
where the speech file, Orca's debug log and the browser's output are left.
"""

import functools
import http.server
import json
import os
import shutil
import sys
import tempfile
import threading
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from screen_reader import (STEP_QUIET_S, WAIT_S, HeardSteps,  # noqa: E402
                           SpeakingSession)

SITE = os.path.abspath(os.environ.get("ORVANTA_SITE", os.path.join(ROOT, "build-web")))
# From the page's load (Orca says it has finished loading, naming the page) to the focused
# tab heard.
LANDING_S = 2.0

# Chromium says "poziomy suwak", Firefox "suwak".
A = ["Współczynnik a", "suwak 2."]
A_HINT = ["Ustawia wartość współczynnika a.", "Klawisz F2 czyta cały opis wykresu."]

# From the landing (the focus on the tab "Funkcja liniowa"): (what the step checks, keys,
# the texts heard in this order[, texts heard once only in the step]).
STEPS = [
    ("the first Tab: the page, its group once, the slider with its hint and key",
     ["Tab"], ["Funkcja liniowa panel.", "Wartości współczynników panel.",
               *A, *A_HINT], ["Wartości współczynników"]),
    ("one Right on slider a: the value, then the formula with every sign in words",
     ["Right"], ["3", "y równa się 3 x plus 3"]),
    ("F2: the whole description in words, once",
     ["F2"], ["Prosta rosnąca, współczynnik kierunkowy 3.",
              "Przecina oś y w punkcie o współrzędnych 0 i 3.",
              "Przecina oś x w punkcie o współrzędnych minus 1 i 0.",
              "Widoczny zakres osi od minus 6 do 6."], ["Prosta rosnąca"]),
    ("a slider on Tab: name, value, hint and the description key",
     ["Tab"], ["Współczynnik b", "suwak 3.", "Ustawia wartość współczynnika b.",
               "Klawisz F2 czyta cały opis wykresu."]),
    ("the page key from a slider: the new page's name, its first slider, its formula",
     ["F4"], ["Funkcja kwadratowa panel.", "Wartości współczynników panel.",
              *A, *A_HINT,
              "y równa się 2 x kwadrat plus 3 x plus 4"]),
    ("a = 1: no coefficient said before x kwadrat",
     ["Left"], ["1", "y równa się x kwadrat plus 3 x plus 4"]),
    ("b = 4", ["Tab", "Right"], ["4", "y równa się x kwadrat plus 4 x plus 4"]),
    ("slider c to minus 10: the minus kept, as a word",
     ["Tab", "Home"], ["minus 10", "y równa się x kwadrat plus 4 x minus 10"]),
    ("F2 on the quadratic page: the desktop's sentences",
     ["F2"], ["Parabola o ramionach skierowanych w górę.", "Wyróżnik delta równa się 56.",
              "Wierzchołek w punkcie o współrzędnych minus 2 i minus 14.",
              "Widoczny zakres osi od minus 6 do 6."], ["Parabola o ramionach"]),
    ("the page key to the about page: its texts, read at once",
     ["F4"], ["Prawa Autorskie zakładka strony.", "Zespół Orvanta",
              "Wykresy funkcji liniowej i kwadratowej", "Wersja 1.0",
              "Program do nauki matematyki w szkole", "Copyright 2026 Zespół Orvanta"]),
    ("Right on the tab strip: round to the first page, its formula",
     ["Right"], ["Funkcja liniowa zakładka strony.", "y równa się 3 x plus 3"]),
    ("End on the tab strip: the about page", ["End"], ["Prawa Autorskie zakładka strony.",
                                                     "Zespół Orvanta"]),
    ("the page key back (Shift) on the tab strip",
     ["shift+F4"], ["Funkcja kwadratowa zakładka strony.",
                    "y równa się x kwadrat plus 4 x minus 10"]),
    ("the general formula, a heading in browse mode",
     ["Insert+a", "wait:Tryb przeglądania", "h"],
     ["y równa się a x kwadrat plus b x plus c nagłówek"]),
    # In browse mode Orca may say the about texts before the tab that took the focus.
    ("the page key in browse mode too",
     ["F4"], {"Prawa Autorskie zakładka strony.", "Copyright 2026 Zespół Orvanta"}),
]


class _Site(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


def chromium(profile, url):
    # A fresh profile that offers no translation of the Polish page.
    os.makedirs(os.path.join(profile, "Default"))
    with open(os.path.join(profile, "Default", "Preferences"), "w") as out:
        json.dump({"translate": {"enabled": False}, "intl": {"accept_languages": "pl"}}, out)
    return [os.environ.get("CHROMIUM", "/usr/bin/chromium"), "--force-renderer-accessibility",
            "--no-sandbox", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--password-store=basic", "--disable-features=Translate",
            f"--user-data-dir={profile}", "--window-position=0,0", "--window-size=1200,950",
            url], {}


FIREFOX_PREFS = {
    "browser.shell.checkDefaultBrowser": False, "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False, "app.update.enabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False, "browser.startup.page": 0,
    "browser.startup.homepage_override.mstone": "ignore", "browser.newtabpage.enabled": False,
    "browser.translations.enable": False, "intl.accept_languages": "pl",
}


def firefox(profile, url):
    # A fresh profile with no first-run pages; the accessibility bridge on for the session.
    with open(os.path.join(profile, "user.js"), "w") as out:
        for name, value in FIREFOX_PREFS.items():
            out.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
    return [os.environ.get("FIREFOX", "/usr/bin/firefox-esr"), "--no-remote", "--profile",
            profile, url], {"GNOME_ACCESSIBILITY": "1"}


BROWSERS = {"chromium": chromium, "firefox": firefox}


class PageHeard(HeardSteps, unittest.TestCase):
    browser = "chromium"

    @classmethod
    def setUpClass(cls):
        cls.artifacts_prefix = f"web-screen-reader-{cls.browser}"
        cls.artifacts = os.environ.get("ORVANTA_E2E_ARTIFACTS",
                                       os.path.join(os.getcwd(), "e2e-failures"))
        os.makedirs(cls.artifacts, exist_ok=True)
        if not os.path.exists(os.path.join(SITE, "index.html")):
            raise RuntimeError(f"no built site in {SITE}")
        cls.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(_Site, directory=SITE))
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        url = f"http://127.0.0.1:{cls.server.server_address[1]}/"
        cls.log = open(os.path.join(cls.artifacts, f"{cls.artifacts_prefix}.log"), "w")
        # A real client starting beside other tests now and then fails to come up (Orca
        # not speaking, the page not presented): one more try in a fresh session, printed.
        for attempt in range(2):
            try:
                cls._start(url)
                break
            except Exception as error:
                cls.keep_artifacts(f"-start-{attempt + 1}")
                cls.session.stop()
                shutil.rmtree(cls.profile, ignore_errors=True)
                if attempt == 1:
                    cls.server.shutdown()
                    cls.log.close()
                    raise
                print(f"RETRY the session's start: {error}", flush=True)

    @classmethod
    def _start(cls, url):
        cls.profile = tempfile.mkdtemp(prefix=f"orvanta-{cls.browser}-")
        cls.session = SpeakingSession()
        cls.session.start()
        # The pointer in the screen's corner, off the browser's window: no hover card or
        # hint comes up while keys are pressed.
        cls.session.xdotool("mousemove", "1279", "1023")
        args, env = BROWSERS[cls.browser](cls.profile, url)
        cls.browser_process = cls.session.start_client(args, cls.log, env)
        # Finely timed: the landing is judged by when its words were first heard.
        if not cls.session.wait_for_speech(
                lambda lines: any("Funkcja liniowa zakładka" in line for line in lines),
                WAIT_S, every=0.05):
            raise RuntimeError("the page's focused tab was not heard: "
                               + repr(cls.session.utterances()))
        cls.session.wait_until_quiet(quiet_s=STEP_QUIET_S, others=(cls.browser_process,))

    def clients(self):
        return (self.browser_process,)

    @classmethod
    def tearDownClass(cls):
        cls.keep_artifacts()
        cls.session.stop()
        cls.server.shutdown()
        cls.log.close()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def test_0_landing(self):
        """Within LANDING_S of the page's loading the program's name and the focus are
        heard, once each."""
        heard = self.session.utterance_times()
        print("--- landing\n" + "\n".join(f"{t - heard[0][0]:6.2f} {l}" for t, l in heard),
              flush=True)
        loading = next((t for t, line in heard if "Ukończono wczytywanie" in line), None)
        self.assertIsNotNone(loading, "the page's load was not heard")
        after = [(t, line) for t, line in heard if t >= loading]
        name = next((t for t, line in after if "Orvanta" in line), None)
        focus = [t for t, line in after if "Funkcja liniowa zakładka strony" in line]
        self.assertIsNotNone(name, "the program's name was not heard")
        self.assertEqual(len(focus), 1, "the focused tab heard once")
        self.assertLessEqual(max(name, focus[0]) - loading, LANDING_S)

    def test_1_steps(self):
        self.run_steps(STEPS, settled=lambda line: "równa się" in line)

    def test_2_words_only(self):
        self.assert_words_only()


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] in BROWSERS:
        PageHeard.browser = sys.argv.pop(1)
    unittest.main(verbosity=2)
