#!/usr/bin/env python3
"""A season of 40 rounds over two game files: every figure of `cardlan --handicap --format
json` equals the one the independent reference (whs_reference.py) works out, the JSON
reads back with Python's json, and the text form fits 80 columns.

Usage: handicap_season_test.py CARDLAN
"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile
from fractions import Fraction as F

sys.dont_write_bytecode = True  # the checkout stays as it was: no __pycache__ beside the tests
sys.path.insert(0, str(pathlib.Path(__file__).parent))
import whs_reference  # noqa: E402

failures = []


def check(what, got, expected):
    if got != expected:
        failures.append(f"{what}: got {got!r}, expected {expected!r}")


def as_number(value):
    """A figure of the reference as the JSON number it should be (one decimal for tenths)."""
    if value is None:
        return None
    if isinstance(value, F):
        return float(value)
    return value


def main():
    cardlan = sys.argv[1]
    rounds = whs_reference.season()
    expected = whs_reference.work_out(rounds)
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        whs_reference.write_files(folder, rounds)
        env = dict(os.environ, CARDLAN_DIR=str(folder))
        run = subprocess.run([cardlan, "--handicap", "--format", "json", "SPRING.DAT", "AUTUMN.DAT"],
                             capture_output=True, env=env, check=False)
        check("exit status", run.returncode, 0)
        check("standard error", run.stderr, b"")
        got = json.loads(run.stdout.decode("utf-8"), parse_constant=lambda c: failures.append(c))
        text = subprocess.run([cardlan, "--handicap", "SPRING.DAT", "AUTUMN.DAT"], capture_output=True, env=env,
                              check=False).stdout.decode("utf-8")
        # A file that cannot be read is named, and the others still make the history.
        missing = subprocess.run([cardlan, "--handicap", "--format=json", "GONE.DAT", "AUTUMN.DAT"],
                                 capture_output=True, env=env, check=False)
        check("a missing file's status", missing.returncode, 1)
        check("a missing file named", b"GONE.DAT: No such file or directory" in missing.stderr, True)
        check("the other file's scores", len(json.loads(missing.stdout)["scores"]), 18)
        # Standard output added to a game file would add text to its records.
        before = (folder / "SPRING.DAT").read_bytes()
        with open(folder / "SPRING.DAT", "ab") as onto:
            onto_data = subprocess.run([cardlan, "--handicap", "SPRING.DAT"], stdout=onto, stderr=subprocess.PIPE,
                                       env=env, check=False)
        check("output onto a game file's status", onto_data.returncode, 2)
        check("the game file after it", (folder / "SPRING.DAT").read_bytes() == before, True)
        wrong = subprocess.run([cardlan, "--handicap", "--format", "csv"], capture_output=True, env=env, check=False)
        check("an unknown format's status", wrong.returncode, 2)

    check("keys", list(got), ["index", "low_index", "scores"])
    check("index", got["index"], as_number(expected["index"]))
    check("low_index", got["low_index"], as_number(expected["low_index"]))
    check("scores", len(got["scores"]), len(expected["scores"]))
    names = ["SPRING.DAT", "AUTUMN.DAT"]
    for n, (g, e) in enumerate(zip(got["scores"], expected["scores"])):
        where = f"score {n + 1} ({names[e['record'][0]]} #{e['record'][1]})"
        check(where + " source", (g["source_file"], g["record_number"]), (names[e["record"][0]], e["record"][1]))
        for key in ("date", "course_name", "holes", "gross", "adjusted_gross", "course_rating", "slope",
                    "differential", "counting", "index_after", "exceptional_reduction"):
            check(f"{where} {key}", g[key], as_number(e[key]))
        if e.get("note") == "course not found":
            check(where + " note", g["note"], "course not found")

    # The season is meant to reach what the rules are about; say so if a change of it stops.
    scores = expected["scores"]
    reached = {
        "an exceptional score": any(s["exceptional_reduction"] for s in scores),
        "a 9-hole pair": sum(1 for s in scores if s["holes"] == 9 and s["differential"] is not None) >= 2,
        "20 differentials and a low index": expected["low_index"] is not None,
        "an unread date": any(s["date"] is None for s in scores),
        "the soft cap": any(s.get("cap") == "soft" for s in scores),
    }
    for what, done in reached.items():
        if not done:
            failures.append("the season no longer has " + what)

    for line in text.splitlines():
        if len(line) > 80:
            failures.append(f"text line of {len(line)} columns: {line!r}")
    if "no stroke index" not in text:
        failures.append("the text does not say where the extra strokes go")

    for f in failures:
        print(f, file=sys.stderr)
    print(f"{len(scores)} scores, index {got['index']}, low index {got['low_index']}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
