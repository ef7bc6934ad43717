#!/usr/bin/env python3
"""Lists the functions the golf log runs from its start to the menu, then those the summary
adds, for the release link to place side by side (cardlan_start_order.txt).

Usage: start_order.py CARDLAN RECORDS-TOOL OUT
       start_order.py --check CARDLAN LIST   (how many listed names the program lacks, and
                                              which libraries a start loads)
CARDLAN is a release build, RECORDS-TOOL the benchmark's cardlan_bench_records. Runs the
program twice under callgrind on an 80x25 pseudo-terminal: once to the menu and out, once
to the summary of a few games. The pages of code a start touches are read in whole blocks
(the kernel maps the pages around each one touched), so code run at the start that lies
among code that is not costs memory: kept together, it fills fewer blocks. Names missing
from a later build are passed over by the linker, so a stale list costs only memory.
"""
import fcntl
import os
import pty
import re
import select
import struct
import subprocess
import sys
import tempfile
import termios
import time


def run_to(cardlan, folder, profile, keys, wait):
    """Runs CARDLAN under callgrind in FOLDER, types KEYS once the menu is up, waits for WAIT."""
    argv = ["valgrind", "--tool=callgrind", "--demangle=no", "--callgrind-out-file=" + profile, cardlan]
    env = {"TERM": "xterm-256color", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "PATH": os.environ["PATH"],
           "CARDLAN_GOLFER": "Bench Golfer", "NO_COLOR": ""}
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(folder)
        os.execvpe(argv[0], argv, env)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    shown = b""

    def read_until(text, seconds=60):
        nonlocal shown
        end = time.monotonic() + seconds
        while text.encode() not in shown:
            if time.monotonic() > end:
                raise RuntimeError(f"{text!r} never shown")
            if select.select([fd], [], [], 0.1)[0]:
                shown += os.read(fd, 65536)

    read_until("Quit Cardlan")
    if keys:
        shown = b""
        os.write(fd, keys.encode())
        read_until(wait)
    os.kill(pid, 15)  # callgrind writes its profile as the program ends
    try:
        while select.select([fd], [], [], 5)[0] and os.read(fd, 65536):
            pass
    except OSError:
        pass
    os.waitpid(pid, 0)


def functions_of(profile, binary):
    """The mangled names of the functions of BINARY the profile saw run."""
    objects, names, run, current = {}, {}, [], None
    for line in open(profile):
        m = re.match(r"^(c?)(ob|fn)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
        if not m:
            continue
        call, kind, ident, name = m.groups()
        table = objects if kind == "ob" else names
        if name:
            table[ident] = name
        if call:
            continue
        if kind == "ob":
            current = table[ident]
        elif current == binary:
            function = table[ident].split("'")[0]  # callgrind marks recursion levels with 'N
            if not function.startswith(("0x", "(")) and function not in run:
                run.append(function)  # not addresses without a name nor "(below main)"
    return run


def check(cardlan, listed):
    """Names of the list the program no longer has: renamed or gone, so laid out anywhere."""
    symbols = subprocess.run(["nm", cardlan], capture_output=True, text=True, check=True).stdout
    present = {line.split()[-1] for line in symbols.splitlines() if line.strip()}
    names = [n for n in open(listed).read().split("\n") if n]
    missing = [n for n in names if n not in present]
    advice = " (make start-order lists them anew)" if missing else ""
    print(f"start-up layout: {len(missing)} of {len(names)} listed functions not in the program{advice}")
    libraries = needed_libraries(cardlan)
    verdict = "none, as intended" if not libraries else "NOT none, as intended: " + ", ".join(libraries)
    print(f"shared libraries a start loads: {verdict}")


def needed_libraries(binary):
    """The release build links cardlan whole (a static position-independent program), so
    a start maps, relocates and binds no shared library; each one would cost that at every
    start."""
    dynamic = subprocess.run(["readelf", "-d", binary], capture_output=True, text=True, check=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)


def main():
    if sys.argv[1] == "--check":
        check(sys.argv[2], sys.argv[3])
        return
    cardlan, records_tool, out = (os.path.abspath(a) for a in sys.argv[1:4])
    with tempfile.TemporaryDirectory() as scratch:
        empty, records = os.path.join(scratch, "empty"), os.path.join(scratch, "records")
        os.mkdir(empty)
        os.mkdir(records)
        subprocess.run([records_tool, records], check=True)
        start_profile, summary_profile = os.path.join(scratch, "start.out"), os.path.join(scratch, "summary.out")
        run_to(cardlan, empty, start_profile, "", "")
        run_to(cardlan, records, summary_profile, "5", "[ Hit any Key ]")
        # Sorted, so that a new list differs from the last by what changed: all of a group is
        # run, so its order within matters little.
        start = sorted(functions_of(start_profile, cardlan))
        summary = sorted(set(functions_of(summary_profile, cardlan)) - set(start))
    with open(out, "w") as f:
        f.write("".join(name + "\n" for name in start + summary))
    print(f"{len(start)} functions to the menu, {len(summary)} more for the summary: {out}")


main()
