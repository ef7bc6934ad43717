"""Journeys in a pseudo-terminal that look at bytes and times: python3 terminal_bytes.py
JOURNEY CARDLAN. Each journey runs the program in a fresh data folder."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # the checkout stays as it was: no __pycache__ beside the tests
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_session import PtySession, colour_codes, fail  # noqa: E402

MENU = b"Select"


def course_form(session):
    session.wait_for(MENU)
    session.settle()
    session.send(b"2")
    session.wait_for(b"Course Name:")
    session.settle()


def escape_timing(cardlan, folder):
    """A lone Esc acts after the escape delay and no later than a little over it."""
    session = PtySession([cardlan], cwd=folder)
    course_form(session)
    latencies = []
    for _ in range(5):
        typed = len(session.output)
        session.send(b"abc")
        while len(session.output) == typed:
            session.read(2.0)
        session.settle(0.2)
        sent = time.monotonic()
        start = len(session.output)
        session.send(b"\x1b")
        while len(session.output) == start:
            if not session.read(2.0):
                fail("nothing came after Esc")
        latencies.append((session.pieces[-1][0] - sent) * 1000)
        session.settle(0.2)
    latencies.sort()
    print("Esc to its effect: %s ms (median %.0f)" % (", ".join("%.0f" % l for l in latencies), latencies[2]))
    if latencies[0] < 90:
        fail("Esc acted before the escape delay was over")
    if latencies[2] > 250:
        fail("Esc took %.0f ms" % latencies[2])
    # At the save question, where Esc throws the course away, an arrow whose bytes come
    # 60 ms apart (as over ssh) is an arrow.
    answer_course(session, [b"oak ridge"], save=False)
    for _ in range(3):
        start = len(session.output)
        times = []
        for byte in (b"\x1b", b"[", b"A"):
            times.append(time.monotonic())
            session.send(byte)
            time.sleep(0.06)
        session.settle(0.4)
        if b"Course Records" in session.output[start:]:
            fail("an arrow sent 60 ms apart ended the save question")
        gaps = [b - a for a, b in zip(times, times[1:])]
        if max(gaps) < 0.09:
            break
        print("the machine delayed the bytes %.0f ms apart: sent again" % (max(gaps) * 1000))
    else:
        print("could not send the bytes 60 ms apart on this machine: journey skipped")
        sys.exit(77)
    session.send(b" ")
    session.wait_for(b"Course Records: 1")
    session.close()


def no_color(cardlan, folder):
    """Under NO_COLOR not one colour code is sent; without it the menu has its colours."""
    for env, wanted in (({"NO_COLOR": "1"}, False), ({}, True)):
        session = PtySession([cardlan], env=env, cwd=folder)
        session.wait_for(MENU)
        session.settle()
        session.send(b"\x1b[B")  # a highlight move
        session.settle()
        count = colour_codes(session.output)
        print("%s: %d colour codes" % ("NO_COLOR=1" if env else "colours", count))
        if wanted and count == 0:
            fail("no colour codes without NO_COLOR: the count is wrong")
        if not wanted and count != 0:
            fail("%d colour codes sent under NO_COLOR" % count)
        if not wanted and b"\x1b[7m" not in session.output and b";7m" not in session.output:
            fail("no reverse video under NO_COLOR")
        session.send(b"q")
        if session.wait_exit() != 0:
            fail("quit")


def built_locale(folder, source, charset):
    """A locale made with localedef in a folder of its own; the journey is skipped without one."""
    locales = os.path.join(folder, "..", "locales")
    name = "%s.%s" % (source, charset)
    os.makedirs(locales, exist_ok=True)
    subprocess.run(["localedef", "-i", source, "-f", charset, os.path.join(locales, name)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not os.path.isdir(os.path.join(locales, name)):
        print("could not build the locale %s with localedef: journey skipped" % name)
        sys.exit(77)
    return {"LOCPATH": locales, "LANG": name, "LC_ALL": name}


def answer_course(session, first, save=True):
    """Answers the course form's questions after the ones in `first`, up to the save question."""
    for answer in first + [b"springfield", b"il", b"36", b"36"] + [b"4"] * 18 + [b"125", b"71.5"]:
        session.send(answer + b"\r")
        time.sleep(0.02)
    session.wait_for(b"Press <SpaceBar> to Save")
    session.settle()
    if save:
        session.send(b" ")
        session.wait_for(b"Course Records: 1")


def german(cardlan, folder):
    """In a German locale (a comma for the decimal point) a rating typed as 71.5 is 71.5."""
    session = PtySession([cardlan], env=built_locale(folder, "de_DE", "UTF-8"), cwd=folder)
    course_form(session)
    answer_course(session, [b"oak ridge"])
    with open(os.path.join(folder, "COURSE.DAT"), "rb") as f:
        record = f.read()
    if struct.pack("<f", 71.5) not in record:
        fail("the rating 71.5 was not stored as 71.5")
    session.send(b"q")
    if session.wait_exit() != 0:
        fail("quit")


def latin1(cardlan, folder):
    """In an ISO-8859-1 locale the screen is sent in ISO-8859-1, and typed bytes and a game
    file named on the command line are read in it."""
    env = built_locale(folder, "fr_FR", "ISO-8859-1")
    env["TERM"] = "xterm"
    session = PtySession([cardlan], env=env, cwd=folder)
    session.wait_for(MENU)
    session.settle()
    frame = session.output
    high = [b for b in frame if b >= 0x80]
    if any(0x80 <= b < 0xA0 for b in high):
        fail("C1 control bytes or UTF-8 sent to an ISO-8859-1 terminal")
    if b"\x1b(0" not in frame:
        fail("the box lines were not drawn with the line-drawing characters")
    session.send(b"2")
    session.wait_for(b"Course Name:")
    session.settle()
    start = len(session.output)
    session.send(b"caf\xe9\r")  # "café" and Enter, as an ISO-8859-1 terminal sends them
    session.wait_for(b"City:", start=start)
    if b"\xe9" not in session.output[start:]:
        fail("the typed \xe9 was not echoed in ISO-8859-1")
    answer_course(session, [])
    with open(os.path.join(folder, "COURSE.DAT"), "rb") as f:
        name = f.read(18)
    if name[:4] not in (b"CAF\x82", b"CAF\x90"):
        fail("the course name was stored as %r" % name)
    session.send(b"q")
    if session.wait_exit() != 0:
        fail("quit")
    # The converter's last screen, printed after the terminal is given back, is in
    # ISO-8859-1 too.
    empty = os.path.join(folder, "..", "empty")
    os.makedirs(empty)
    session = PtySession([HOPLET], env=env, cwd=empty)
    session.wait_for(b"not found")
    session.settle()
    session.send(b"\r")
    if session.wait_exit() != 1:
        fail("hoplet without a game file")
    if any(0x80 <= b < 0xA0 for b in session.output):
        fail("hoplet's last screen was printed in UTF-8")
    if session.output.count(b"CARD_LAN.DAT is not found") < 2:
        fail("hoplet's last screen was not printed after the end")
    # A game file named in ISO-8859-1 on the command line is shown as named.
    session = PtySession([HOPLET, os.fsdecode(b"m\xe9dal.dat")], env=env, cwd=empty)
    session.wait_for(b"is not found")
    session.send(b"\r")
    session.wait_exit()
    if b"M\xe9DAL.DAT is not found" not in session.output:
        fail("the game file's name typed in ISO-8859-1 was not shown in it")


def idle(cardlan, folder):
    """Asleep while idle: one wake-up a second at the menu (its clock), none in a form."""
    session = PtySession([cardlan], cwd=folder)
    session.wait_for(MENU)
    session.settle(0.5)
    results = {}
    for place in ("menu", "form"):
        if place == "form":
            session.send(b"2")
            session.wait_for(b"Course Name:")
            session.settle(0.5)
        before = session.voluntary_switches()
        end = time.monotonic() + 5
        while time.monotonic() < end:
            session.read(end - time.monotonic())
        results[place] = session.voluntary_switches() - before
    print("wake-ups over 5 s idle: menu %d, form %d" % (results["menu"], results["form"]))
    if results["menu"] > 7:
        fail("%d wake-ups in 5 s at the menu" % results["menu"])
    if results["form"] > 1:
        fail("%d wake-ups in 5 s in a form" % results["form"])
    session.close()


HOPLET = None


def main():
    global HOPLET
    journey, cardlan = sys.argv[1], os.path.realpath(sys.argv[2])
    HOPLET = os.path.realpath(sys.argv[3]) if len(sys.argv) > 3 else None
    root = tempfile.mkdtemp(prefix="cardlan-pty.")
    folder = os.path.join(root, "data")
    os.makedirs(folder)
    try:
        {"escape_timing": escape_timing, "no_color": no_color, "latin1": latin1, "german": german,
         "idle": idle}[journey](cardlan, folder)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print(journey + " journey passed")


if __name__ == "__main__":
    main()
