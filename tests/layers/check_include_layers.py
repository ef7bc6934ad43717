#!/usr/bin/env python3
"""Checks that the source folders include one another one way only, from the top down.

Usage: check_include_layers.py SOURCE_ROOT

Each folder may include its own headers and those of the folders below it, as the
libraries link: platform at the bottom; toolkit and store side by side on it; the golf
rules over both; reports and convert side by side (neither includes the other); entry;
shell; export beside shell. Only the programs in
apps/ include convert, shell and export (no source folder does). Prints every include that breaks this, with its
file and line, and exits 1; exits 0 when there is none.
"""

import pathlib
import re
import sys

# What each folder may include besides itself.
ALLOWED = {
    "platform": set(),
    "toolkit": {"platform"},
    "store": {"platform"},
    "rules": {"platform", "toolkit", "store"},
    "reports": {"platform", "toolkit", "store", "rules"},
    "convert": {"platform", "toolkit", "store"},
    "entry": {"platform", "toolkit", "store", "rules", "reports"},
    "shell": {"platform", "toolkit", "store", "rules", "reports", "entry"},
    "export": {"platform", "toolkit", "store", "rules", "reports"},
}
# Folders of the project that are no layer: nothing in a layer may include them.
ABOVE_ALL = {"apps", "tests", "fuzz", "bench"}
# Folders that hold no C++ sources of the program.
NOT_SOURCES = {"man", "packaging"}

SOURCE_SUFFIXES = {".cpp", ".cc", ".c", ".h", ".hpp", ".inc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def included_folder(path, including_file, root):
    """The top folder of the project an include names, or None for a system header."""
    parts = pathlib.PurePosixPath(path).parts
    if parts and parts[0] in ALLOWED.keys() | ABOVE_ALL:
        return parts[0]
    # A relative include ("x.h", "../shell/x.h") is found beside the including file.
    beside = (including_file.parent / path).resolve()
    try:
        relative = beside.relative_to(root.resolve())
    except ValueError:
        return None
    if beside.exists() and relative.parts and relative.parts[0] in ALLOWED.keys() | ABOVE_ALL:
        return relative.parts[0]
    return None


def unlayered_folders(root):
    """Top folders with sources that belong to no layer (a new folder must be placed)."""
    found = []
    for folder in sorted(p for p in root.iterdir() if p.is_dir()):
        name = folder.name
        if name.startswith(".") or name in ALLOWED or name in ABOVE_ALL or name in NOT_SOURCES:
            continue
        if (folder / "CMakeCache.txt").exists():
            continue  # a build folder
        if any(f.suffix in SOURCE_SUFFIXES for f in folder.rglob("*")):
            found.append(name)
    return found


def offences(root):
    found = []
    for layer, allowed in ALLOWED.items():
        folder = root / layer
        if not folder.is_dir():
            continue
        for source in sorted(folder.rglob("*")):
            if source.suffix not in SOURCE_SUFFIXES or not source.is_file():
                continue
            lines = source.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = included_folder(match.group(1), source, root)
                if target is None or target == layer or target in allowed:
                    continue
                may = ", ".join(sorted(allowed | {layer}))
                found.append(f'{source.relative_to(root)}:{number}: includes "{match.group(1)}": '
                             f"{layer} may include only {may}")
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = pathlib.Path(sys.argv[1])
    problems = offences(root)
    problems += [f"{name}/: a source folder in no layer; give it its place in {pathlib.Path(__file__).name}"
                 for name in unlayered_folders(root)]
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} break(s) of the layers")
        return 1
    print("every include goes down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
