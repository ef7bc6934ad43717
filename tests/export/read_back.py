#!/usr/bin/env python3
"""Reads an export back with Python's csv and json modules.

Usage: read_back.py EXPORT.csv EXPORT.jsonl
Checks that every CSV row has the header's fields, that every JSON line is one object
with the same names in the same order, and that both hold the same values. Prints, per
source file in first-seen order, "name<TAB>games<TAB>sum of total_strokes".
"""
import csv
import json
import math
import sys


def fail(message):
    print("read_back: " + message, file=sys.stderr)
    sys.exit(1)


def same_value(text, value):
    if value is None:
        return text == ""
    if isinstance(value, str):
        return text == value
    return float(text) == float(value)


def main():
    csv_path, json_path = sys.argv[1], sys.argv[2]
    with open(csv_path, newline="", encoding="utf-8") as f:
        raw = f.read()
    if "\r\n" not in raw or raw.replace("\r\n", "").count("\n") != 0:
        fail("CSV rows do not all end in CR LF")
    rows = list(csv.reader(raw.splitlines(keepends=True), strict=True))
    header, body = rows[0], rows[1:]
    with open(json_path, encoding="utf-8") as f:
        objects = [json.loads(line, parse_constant=lambda c: fail("non-standard constant " + c)) for line in f]
    if len(objects) != len(body):
        fail(f"{len(body)} CSV rows but {len(objects)} JSON lines")
    sums = {}
    for row, obj in zip(body, objects):
        if len(row) != len(header):
            fail(f"a row of {len(row)} fields under a header of {len(header)}")
        if list(obj.keys()) != header:
            fail("JSON names differ from the CSV header")
        for name, text in zip(header, row):
            if not same_value(text, obj[name]):
                fail(f"{name}: CSV {text!r} but JSON {obj[name]!r}")
        for name, value in obj.items():
            if isinstance(value, float) and not math.isfinite(value):
                fail(f"{name}: {value} in JSON")
        entry = sums.setdefault(row[0], [0, 0.0])
        entry[0] += 1
        entry[1] += float(obj["total_strokes"])
    for name, (games, strokes) in sums.items():
        print(f"{name}\t{games}\t{strokes:g}")


main()
