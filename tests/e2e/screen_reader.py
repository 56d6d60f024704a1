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


# Ceilings, not pauses: each wait ends as soon as its condition holds. Orca calls the
# applications over the accessibility bus, and a call to a client too busy to answer takes
# up to the bus's 25 s timeout before Orca goes on: a step's words may come that late on a
# loaded machine.
WAIT_S = 90
ORCA_START_S = 180
# Orca has handled what it was sent once it has been idle (no processor time, nothing new
# said) this long: longer than the file voice's speaking time.
QUIET_S = 0.6
# Between steps, idle for longer than the program's pause before a formula it speaks after a
# value (desktop/accessibility/Announcer.h); after a held key, longer than that plus the hold.
STEP_QUIET_S = 1.5
ORCA_KEY_QUIET_S = 1.0
SETTLED_QUIET_S = 3.0
# Keys that only ask for words (the description, the sound key's message): pressed again,
# they change nothing.
RETRYABLE_KEYS = {"F2", "d"}


class SpeakingSession(Session):
    def __init__(self):
        super().__init__()
        self.speech_file = os.path.join(self.runtime, "speech.txt")
        self.orca_log = os.path.join(self.runtime, "orca-debug.txt")
        self._seen = []
        # The state (processor times, utterances) of the last wait that found everything
        # idle, and for how long it had been.
        self._quiet = None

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
        # Its socket comes before its voice: ready once a text sent to it has been spoken
        # (a screen reader that finds no voice at its start stays silent).
        subprocess.run(["spd-say", "--wait", "--language", "pl", "gotowe"], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=ORCA_START_S)
        if not self.wait_for_speech(lambda lines: "gotowe" in lines, START_TIMEOUT_S):
            raise RuntimeError("speech-dispatcher did not speak")
        open(self.speech_file, "w").close()
        self._seen = []

    def _start_orca(self):
        prefs = os.path.join(self.runtime, "orca")
        os.makedirs(prefs, exist_ok=True)
        self.orca = self._spawn(["orca", "--user-prefs", prefs, "--debug-file", self.orca_log],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Ready once it greets: its first utterance ("Czytnik ekranu włączony"). On a loaded
        # machine its start (Python, its settings, every application on the bus asked for
        # its tree, each call allowed the bus's 25 s) takes far longer than on a quiet one.
        if not self.wait_for_speech(lambda lines: len(lines) > 0, ORCA_START_S):
            raise RuntimeError("Orca did not speak within %d s" % ORCA_START_S)

    def start(self):
        self._make_locale()
        super().start()
        self._start_speech()
        self._start_orca()

    def start_program(self, program, log):
        p = super().start_program(program, log)
        return p

    def wait_for_window(self, name):
        """The id of the first window whose title matches `name`, once there is one (the
        program may take long to start beside other work)."""
        deadline = time.monotonic() + WAIT_S
        while True:
            found = self.xdotool("search", "--name", name)
            if found.stdout.split():
                return found.stdout.split()[0]
            if time.monotonic() > deadline:
                raise RuntimeError(f"no window {name!r} on the X server within {WAIT_S} s")
            time.sleep(0.1)

    def utterance_times(self):
        """(seconds on the monotonic clock when first seen, line) for every line heard, as
        far as wait_for_speech has looked."""
        return list(self._seen)

    def utterances(self):
        with open(self.speech_file, encoding="utf-8", errors="replace") as f:
            return [line.rstrip("\n") for line in f]

    @staticmethod
    def _cpu_times(processes):
        """The processor time (clock ticks) used so far by every process of each of the
        sessions that `processes` lead (a browser's renderers are in its session)."""
        leaders = {p.pid: 0 for p in processes}
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                session = int(fields[3])
                if session in leaders:
                    leaders[session] += int(fields[11]) + int(fields[12])
            except (OSError, IndexError, ValueError):
                continue
        return list(leaders.values())

    def forget_quiet(self):
        """Something has just been sent (a key): whatever idleness was seen before it says
        nothing of its handling, which may take less than a clock tick of processor time."""
        self._quiet = None

    def wait_until_quiet(self, timeout=None, quiet_s=QUIET_S, others=()):
        """Waits until Orca (and each process of `others`) has used no processor time and
        nothing new has been spoken for `quiet_s`: every event and key it was sent has been
        handled and its words are out. True when quiet within `timeout` (WAIT_S)."""
        watched = [self.orca, *others]
        deadline = time.monotonic() + (WAIT_S if timeout is None else timeout)
        last = None
        since = time.monotonic()
        while True:
            state = (self._cpu_times(watched), len(self.utterances()))
            now = time.monotonic()
            if state != last:
                last, since = state, now
                # Nothing has happened since the last wait found everything idle for as long.
                quiet = self._quiet
                if quiet is not None and quiet[0] == state and quiet[1] >= quiet_s:
                    return True
            elif now - since >= quiet_s:
                self.wait_for_speech(lambda lines: True, 0)
                self._quiet = (state, now - since)
                return True
            if now > deadline:
                return False
            time.sleep(0.05)

    def wait_for_speech(self, condition, timeout, every=0.1):
        deadline = time.monotonic() + timeout
        while True:
            lines = self.utterances()
            now = time.monotonic()
            self._seen.extend((now, line) for line in lines[len(self._seen):])
            if condition(lines) or now > deadline:
                return condition(lines)
            time.sleep(every)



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
    def keep_artifacts(cls, attempt=""):
        """Copies what Orca said and its log to the artifacts folder (`attempt`: a suffix
        for a start that is tried again)."""
        for source, name in ((cls.session.speech_file, "speech"),
                             (cls.session.orca_log, "orca-debug")):
            if os.path.exists(source):
                shutil.copy(source, os.path.join(
                    cls.artifacts, f"{cls.artifacts_prefix}-{name}{attempt}.txt"))

    def press(self, key):
        if key.startswith("wait:"):
            start = self.step_start
            self.assertTrue(self.session.wait_for_speech(
                lambda lines: any(key[5:] in line for line in lines[start:]), WAIT_S),
                f"{key[5:]!r} not heard")
            self.quiet()
            return
        # Orca has caught up with everything before the key: a key of its own (the keypad's
        # flat review) that arrives while it is still busy reaches the client instead.
        self.quiet()
        self.session.forget_quiet()
        if key.startswith("hold:"):
            down = self.session.xdotool("keydown", key[5:])
            time.sleep(1.0)
            up = self.session.xdotool("keyup", key[5:])
            self.assertEqual((down.returncode, up.returncode), (0, 0), down.stderr + up.stderr)
        else:
            result = self.session.xdotool("key", "--clearmodifiers", key)
            self.assertEqual(result.returncode, 0, result.stderr)
        # A key of Orca's own changes what it reviews or its mode: it has to be settled
        # before the next key, or that key may go to the client.
        self.quiet(ORCA_KEY_QUIET_S if key.startswith("KP_") else QUIET_S)

    def quiet(self, quiet_s=QUIET_S):
        """Until the screen reader and the client are idle (a ceiling of WAIT_S, noted in
        the output when reached)."""
        if not self.session.wait_until_quiet(quiet_s=quiet_s, others=self.clients()):
            print(f"note: not idle within {WAIT_S} s", flush=True)

    def clients(self):
        """The processes whose work comes before the screen reader's (the program or the
        browser): a test sets them."""
        return ()

    def hear_step(self, keys, expected, once, settled):
        """Presses the step's keys; (heard, why, what was said)."""
        start = self.step_start = len(self.session.utterances())
        for key in keys:
            self.press(key)
        if isinstance(expected, (set, frozenset)):
            # Each heard, in any order.
            heard = self.session.wait_for_speech(
                lambda lines: all(any(t in l for l in lines[start:]) for t in expected),
                WAIT_S)
            why = f"expected {sorted(expected)}"
        elif callable(expected):
            # Checked once the speech has settled: the formula heard, then nothing more
            # for longer than the program waits before its last announcement after a held
            # key (its value pause plus the hold).
            self.session.wait_for_speech(
                lambda lines: any(settled(l) for l in lines[start:]), WAIT_S)
            self.quiet(SETTLED_QUIET_S)
            heard, why = expected(self.session.utterances()[start:])
        else:
            heard = self.session.wait_for_speech(
                lambda lines: in_order(lines[start:], expected), WAIT_S)
            why = f"expected {expected} in order"
        if heard and once:
            # Nothing said again once everything is out.
            self.quiet(STEP_QUIET_S)
            said = self.session.utterances()[start:]
            twice = [t for t in once[0] if sum(l.count(t) for l in said) != 1]
            heard, why = not twice, f"heard other than once: {twice}"
        return heard, why, self.session.utterances()[start:]

    def run_steps(self, steps, settled=lambda line: "y równa się" in line):
        """A step may name, fourth, texts that must be heard once only in it. A step whose
        keys only ask for words (RETRYABLE_KEYS) and whose words were not heard is pressed
        once more, and the retry is printed: a screen reader under load may drop a request;
        a second miss fails."""
        for what, keys, expected, *once in steps:
            with self.subTest(what):
                heard, why, said = self.hear_step(keys, expected, once, settled)
                if not heard and all(k in RETRYABLE_KEYS for k in keys):
                    print(f"RETRY {what}: {why}; Orca said {said}", flush=True)
                    self.quiet(STEP_QUIET_S)
                    heard, why, said = self.hear_step(keys, expected, once, settled)
                print(f"--- {what}: {keys}\n" + "\n".join(said), flush=True)
                self.assertTrue(heard, f"{why}; Orca said {said}")
                # Whatever is still to be said is said before the next step's keys.
                self.quiet(STEP_QUIET_S)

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
