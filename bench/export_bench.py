#!/usr/bin/env python3
"""How long the export, the report and the handicap index take over a folder of 30 season
files of 90 games, and how much memory the export and the report of one file of 32 767
games need.

Usage: export_bench.py CARDLAN [RUNS]
Writes the files (and a COURSE.DAT of their courses) into a temporary folder, runs
CARDLAN --export (CSV and JSON), --report and --handicap over all 30 files RUNS times
(default 20) and prints the fastest and the median wall time of each, the start of the
process included, and the median CPU time (which a busy machine changes less). Then it
exports a file of 32 767 games (the most a game file can hold) and writes its report,
printing the process's peak resident memory of each, and the median wall and CPU times of
that export in CSV and JSON over 21 runs or more. When CARDLAN_BENCH_BASELINE names another
cardlan (an older build), it exports the same file in turn with ours, run by run, and its
medians are printed beside ours. Not a test: the figures to stay under are 100 ms for the
export, the report and the index, 8 MiB for the memory of the export and of the report,
and the older build's times for the export of the long file.
"""
import os
import random
import resource
import statistics
import struct
import subprocess
import sys
import tempfile
import time


def text(value, width):
    return value.encode("cp437")[:width].ljust(width, b" ")


def game(rng, season, number):
    """One 256-byte game record of the current layout, as the add-game screens save it."""
    holes = 18 if rng.random() < 0.8 else 9
    pars = [4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4]
    scores = [p + rng.choice([-1, 0, 0, 1, 1, 1, 2]) if h < holes else 0 for h, p in enumerate(pars)]
    played = [p if h < holes else 0 for h, p in enumerate(pars)]
    front, back = sum(scores[:9]), sum(scores[9:])
    strokes = front + back
    net = strokes - (14 if holes == 18 else 7)
    par3 = sum(1 for p in played if p == 3)
    record = struct.pack("<f6h", 12.8, rng.randint(2, 9), rng.randint(28, 36) * holes // 18, par3,
                         holes - par3, rng.randint(3, 9), rng.randint(0, 2))
    record += text(f"{rng.randint(1, 12):02d}/{rng.randint(1, 28):02d}/{season % 100:02d}", 10)
    record += text(rng.choice(["PEBBLE BEACH", "SPYGLASS HILL", "LINKS", "OLD COURSE"]), 18)
    record += text("Carmel", 18) + text("CA", 2) + text(rng.choice(["None Listed", "Jürgen", "Pat O'Neil"]), 30)
    record += struct.pack("<ff", 25.0, 12.5) + text("FB@18" if holes == 18 else "F@@09", 5)
    record += struct.pack("<ff", holes, strokes) + struct.pack("<9h", 0, 0, 0, 2, 8, 6, 2, 0, 0)
    record += struct.pack("<f6h", strokes / holes, 5, 6, 7, 8, 9, 7)
    for p, s in zip(played, scores):
        record += struct.pack("<hh", p, s)
    record += struct.pack("<5h", 36, front, 36, back, 72 if holes == 18 else 36)
    record += struct.pack("<ffh", net, net / holes, 14) + text("@Cardlan v6.1", 13) + struct.pack("<h", 1)
    assert len(record) == 256
    return record


COURSES = ["PEBBLE BEACH", "SPYGLASS HILL", "LINKS", "OLD COURSE"]


def course(name, rating, slope):
    """One 128-byte course record of par-72 holes as the game records above play them."""
    pars = [4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4]
    record = text(name, 18) + text("Carmel", 18) + text("CA", 2)
    record += struct.pack("<hffhh", 72, rating, slope, 36, 36) + struct.pack("<18h", *pars)
    record += text("benchmark course", 38) + struct.pack("<h", 1)
    assert len(record) == 128
    return record


def peak_memory_mib(command):
    """The peak resident memory of one run, in MiB. GNU time reports it for the process it
    starts; a child of this script would count this script's own memory from before its
    exec."""
    with tempfile.NamedTemporaryFile("r") as report:
        subprocess.run(["/usr/bin/time", "-o", report.name, "-f", "%M"] + command, stdout=subprocess.DEVNULL,
                       check=True)
        return int(report.read().split()[-1]) / 1024


def timed(command, runs):
    """Wall times and the CPU time (user + system) of the runs, in ms."""
    times, cpu = [], []
    for _ in range(runs):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
        times.append((time.perf_counter() - start) * 1000)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu.append((after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime) * 1000)
    return min(times), statistics.median(times), statistics.median(cpu)


def alternated(commands, runs):
    """The medians of wall and CPU time of each command, run in turn so that a change in the
    machine's load meets them alike: [(wall, cpu)] in ms."""
    times = [([], []) for _ in commands]
    for run in range(runs):
        order = list(range(len(commands)))
        if run % 2:
            order.reverse()
        for i in order:
            _, wall, cpu = timed(commands[i], 1)
            times[i][0].append(wall)
            times[i][1].append(cpu)
    return [(statistics.median(wall), statistics.median(cpu)) for wall, cpu in times]


def main():
    cardlan = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    rng = random.Random(1995)
    with tempfile.TemporaryDirectory() as folder:
        names = []
        for season in range(1997, 2027):
            name = f"SEASON{season % 100:02d}.DAT"
            with open(os.path.join(folder, name), "wb") as f:
                f.write(b"".join(game(rng, season, n) for n in range(90)))
            names.append(name)
        with open(os.path.join(folder, "COURSE.DAT"), "wb") as f:
            f.write(b"".join(course(name, 70.5 + n, 113 + 7 * n) for n, name in enumerate(COURSES)))
        os.environ["CARDLAN_DIR"] = folder
        print(f"30 game files of 90 games in {folder}, {runs} runs each")
        for label, args in [("export CSV", ["--export", "games"]),
                            ("export JSON", ["--export", "games", "--format", "json"]),
                            ("report", ["--report", os.path.join(folder, "season.html")]),
                            ("handicap", ["--handicap"]),
                            ("handicap JSON", ["--handicap", "--format", "json"])]:
            fastest, median, cpu = timed([cardlan] + args + names, runs)
            print(f"  {label:13} fastest {fastest:6.1f} ms  median {median:6.1f} ms  CPU (median) {cpu:6.1f} ms")
        with open(os.path.join(folder, "FULL.DAT"), "wb") as f:
            for block in range(0, 32767, 1024):
                f.write(b"".join(game(rng, 2026, n) for n in range(block, min(block + 1024, 32767))))
        for label, args in [("export games peak", ["--export", "games"]),
                            ("export JSON peak", ["--export", "games", "--format", "json"]),
                            ("report peak", ["--report", os.path.join(folder, "full.html")])]:
            mib = peak_memory_mib([cardlan] + args + ["FULL.DAT"])
            print(f"  {label:17} of 32767 games {mib:6.1f} MiB")
        baseline = os.environ.get("CARDLAN_BENCH_BASELINE")
        for label, args in [("CSV", ["--export", "games", "FULL.DAT"]),
                            ("JSON", ["--export", "games", "--format", "json", "FULL.DAT"])]:
            programs = [cardlan] + ([os.path.abspath(baseline)] if baseline else [])
            medians = alternated([[program] + args for program in programs], max(runs, 21))
            line = f"  export 32767 games {label:4} wall {medians[0][0]:6.1f} ms  CPU {medians[0][1]:6.1f} ms"
            if baseline:
                line += f"  older wall {medians[1][0]:6.1f} ms  CPU {medians[1][1]:6.1f} ms"
            print(line)


main()
