"""The real screen reader in a private desktop session: the accessibility session of
accessibility_bus.py, plus speech-dispatcher whose only voice appends every utterance to a
file (no sound device), and Orca speaking Polish through it, with its own settings in a
private folder. Keys go to the program with xdotool; what Orca said is read back from the
file. HeardSteps runs a table of key sequences against what must be heard; the desktop's
test and the browser page's test share it.

Also runnable by hand to hear (read) a few keys:
    screen_reader.py build/orvanta Tab Right
"""

import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_bus import START_TIMEOUT_S, Session  # noqa: E402

# The output module: every text speech-dispatcher speaks is appended as one line once it
# has been "spoken" for SPEAKING_S; one that the screen reader cuts short before then (as
# it does when something new is to be said) is not heard, as with a real voice.
# sd_generic puts the text in place of $DATA inside single quotes, with quotes escaped.
SPEAKING_S = 0.3
MODULE_CONF = """\
GenericExecuteSynth "sleep {speaking} && printf '%s\\\\n' \\'$DATA\\' >> {speech_file}"
GenericLanguage "pl" "pl" "utf-8"
AddVoice "pl" "male1" "pl"
DefaultVoice "pl"
"""

SPEECHD_CONF = """\
CommunicationMethod "unix_socket"
SocketPath "{socket}"
Timeout 0
LogLevel 3
DefaultLanguage "pl"
AddModule "plik" "sd_generic" "plik.conf"
DefaultModule plik
LanguageDefaultModule "pl" "plik"
AudioOutputMethod "alsa"
"""


class SpeakingSession(Session):
    def __init__(self):
        super().__init__()
        self.speech_file = os.path.join(self.runtime, "speech.txt")
        self.orca_log = os.path.join(self.runtime, "orca-debug.txt")
        self._seen = []

    def _make_locale(self):
        # Orca's own words (role names) in Polish: a private compiled locale, so the
        # machine's locale set-up does not matter.
        locales = os.path.join(self.runtime, "locale")
        os.makedirs(locales, exist_ok=True)
        subprocess.run(["localedef", "-i", "pl_PL", "-f", "UTF-8",
                        os.path.join(locales, "pl_PL.UTF-8")], check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        self.env["LOCPATH"] = locales
        self.env["LANG"] = "pl_PL.UTF-8"
        self.env["LANGUAGE"] = "pl"
        self.env.pop("LC_ALL", None)
        # No sound server for the program: the sound key's message is heard instead.
        self.env["PULSE_SERVER"] = "unix:" + os.path.join(self.runtime, "no-sound-server")

    def _start_speech(self):
        config = os.path.join(self.runtime, "speechd")
        os.makedirs(os.path.join(config, "modules"), exist_ok=True)
        socket = os.path.join(self.runtime, "speechd.sock")
        with open(os.path.join(config, "speechd.conf"), "w") as out:
            out.write(SPEECHD_CONF.format(socket=socket))
        with open(os.path.join(config, "modules", "plik.conf"), "w") as out:
            out.write(MODULE_CONF.format(speech_file=self.speech_file, speaking=SPEAKING_S))
        open(self.speech_file, "w").close()
        # speech-dispatcher opens a sound device even for a module that plays nothing:
        # ALSA's null device.
        asound = os.path.join(config, "asound.conf")
        with open(asound, "w") as out:
            out.write("pcm.!default { type null }\n")
        self.env["ALSA_CONFIG_PATH"] = "/usr/share/alsa/alsa.conf:" + asound
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self._spawn(["speech-dispatcher", "--run-single", "--config-dir", config,
                     "--socket-path", socket, "--timeout", "0", "--log-dir", self.runtime],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + START_TIMEOUT_S
        while not os.path.exists(socket):
            if time.monotonic() > deadline:
                raise RuntimeError("speech-dispatcher did not start")
            time.sleep(0.1)

    def _start_orca(self):
        prefs = os.path.join(self.runtime, "orca")
        os.makedirs(prefs, exist_ok=True)
        self._spawn(["orca", "--user-prefs", prefs, "--debug-file", self.orca_log],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Ready once it greets: its first utterance ("Czytnik ekranu włączony").
        if not self.wait_for_speech(lambda lines: len(lines) > 0, 60):
            raise RuntimeError("Orca did not speak")

    def start(self):
        self._make_locale()
        super().start()
        self._start_speech()
        self._start_orca()

    def start_program(self, program, log):
        p = super().start_program(program, log)
        return p

    def utterance_times(self):
        """(seconds on the monotonic clock when first seen, line) for every line heard, as
        far as wait_for_speech has looked."""
        return list(self._seen)

    def utterances(self):
        with open(self.speech_file, encoding="utf-8", errors="replace") as f:
            return [line.rstrip("\n") for line in f]

    def wait_for_speech(self, condition, timeout, every=0.1):
        deadline = time.monotonic() + timeout
        while True:
            lines = self.utterances()
            now = time.monotonic()
            self._seen.extend((now, line) for line in lines[len(self._seen):])
            if condition(lines) or now > deadline:
                return condition(lines)
            time.sleep(every)


WAIT_S = 20

# What Orca must never say about the program's texts: the names it gives to symbols
# ("slesz", "indeksie górnym", "lewy nawias", "dwukropek", "superscript"), the symbols
# themselves, and a square written as a bare "x2".
FORBIDDEN = re.compile(r"slesz|ukośnik|indeks|nawias|dwukropek|superscript|\bx2\b|"
                       r"[/()√²³₀₁₂Δ=^−]")


def in_order(lines, expected):
    """True when the texts are heard in this order (a text may span no line break)."""
    text = "\n".join(lines)
    position = 0
    for part in expected:
        found = text.find(part, position)
        if found < 0:
            return False
        position = found + len(part)
    return True


class HeardSteps:
    """A unittest mixin: `session` (a started SpeakingSession) hears a table of steps,
    each (what it checks, keys, what must be heard: texts in this order, counting from the
    step's first key, a set of texts heard in any order, or a function of the step's
    utterances giving (heard, why)).
    "hold:KEY" holds KEY for 1 s; "wait:TEXT" waits until TEXT has been heard in the step.
    Orca's own keys (the keypad's flat review) reach the client instead when Orca answers
    too late: they wait until it has caught up."""

    artifacts_prefix = "screen-reader"

    @classmethod
    def keep_artifacts(cls):
        for source, name in ((cls.session.speech_file, "speech.txt"),
                             (cls.session.orca_log, "orca-debug.txt")):
            if os.path.exists(source):
                shutil.copy(source, os.path.join(cls.artifacts,
                                                 f"{cls.artifacts_prefix}-{name}"))

    def press(self, key):
        if key.startswith("wait:"):
            start = self.step_start
            self.assertTrue(self.session.wait_for_speech(
                lambda lines: any(key[5:] in line for line in lines[start:]), WAIT_S),
                f"{key[5:]!r} not heard")
            time.sleep(1)
            return
        if key.startswith("hold:"):
            down = self.session.xdotool("keydown", key[5:])
            time.sleep(1.0)
            up = self.session.xdotool("keyup", key[5:])
            self.assertEqual((down.returncode, up.returncode), (0, 0), down.stderr + up.stderr)
        else:
            result = self.session.xdotool("key", "--clearmodifiers", key)
            self.assertEqual(result.returncode, 0, result.stderr)
        time.sleep(1.5 if key.startswith("KP_") else 0.4)

    def run_steps(self, steps, settled=lambda line: "y równa się" in line):
        """A step may name, fourth, texts that must be heard once only in it."""
        for what, keys, expected, *once in steps:
            with self.subTest(what):
                start = self.step_start = len(self.session.utterances())
                for key in keys:
                    self.press(key)
                if isinstance(expected, (set, frozenset)):
                    # Each heard, in any order.
                    heard = self.session.wait_for_speech(
                        lambda lines: all(any(t in l for l in lines[start:]) for t in expected),
                        WAIT_S)
                    said = self.session.utterances()[start:]
                    why = f"expected {sorted(expected)}"
                elif callable(expected):
                    # Checked once the speech has settled.
                    self.session.wait_for_speech(
                        lambda lines: any(settled(l) for l in lines[start:]), WAIT_S)
                    time.sleep(3)
                    said = self.session.utterances()[start:]
                    heard, why = expected(said)
                else:
                    heard = self.session.wait_for_speech(
                        lambda lines: in_order(lines[start:], expected), WAIT_S)
                    said = self.session.utterances()[start:]
                    why = f"expected {expected} in order"
                if heard and once:
                    time.sleep(2)
                    said = self.session.utterances()[start:]
                    twice = [t for t in once[0] if sum(l.count(t) for l in said) != 1]
                    heard, why = not twice, f"heard other than once: {twice}"
                print(f"--- {what}: {keys}\n" + "\n".join(said), flush=True)
                self.assertTrue(heard, f"{why}; Orca said {said}")
                # Whatever is still to be said is said before the next step's keys.
                time.sleep(2)

    def assert_words_only(self):
        said = self.session.utterances()
        bad = [line for line in said if FORBIDDEN.search(line)]
        self.assertFalse(bad, "symbols read by name: " + repr(bad))


if __name__ == "__main__":
    session = SpeakingSession()
    try:
        session.start()
        session.start_program(sys.argv[1], subprocess.DEVNULL)
        found = session.xdotool("search", "--sync", "--name", "^Orvanta ©")
        window = found.stdout.split()[0]
        session.xdotool("windowactivate", "--sync", window)
        time.sleep(3)
        for key in sys.argv[2:]:
            print(">>> " + key)
            if key.startswith("hold:"):
                session.xdotool("keydown", key[5:])
                time.sleep(1)
                session.xdotool("keyup", key[5:])
            else:
                session.xdotool("key", key)
            time.sleep(2)
        time.sleep(2)
        print("\n".join(session.utterances()))
        subprocess.run(["cp", session.orca_log, "/tmp/orca-debug-last.txt"])
    finally:
        session.stop()
