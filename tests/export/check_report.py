#!/usr/bin/env python3
"""Checks a season report page.

Usage: check_report.py PAGE.html --marks N [--text TEXT] [--chart NAME]... [--browser CHROMIUM [--shots DIR]]

The page must parse in html.parser with every element closed in order (void elements
apart), hold N round marks (class game-mark), show TEXT as text (not as markup), carry no
control byte but the line end, load no resource from elsewhere, and have every chart
labelled as an image for screen readers (role="img", aria-label, <title> and <desc>);
each NAME must be one chart's label. On every time axis the ticks' dates rise from left
to right, and so do the marks' dates. With CHROMIUM the page is also opened headless: no
console message, the dumped DOM holds the same marks, screenshots at 1200 and at 400
pixels wide are not blank (kept in DIR as report-1200.png and report-400.png), and the
page prints. Exit 0 when all holds, 1 with the reason otherwise.
"""
import argparse
import html.parser
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}
SVG_LEAVES = {"line", "circle", "rect", "path", "polyline"}  # written with "/>"


def fail(message):
    print("check_report: " + message, file=sys.stderr)
    sys.exit(1)


class Chart:
    def __init__(self, attrs):
        self.attrs = attrs
        self.children = []  # the tags directly inside, in order
        self.ticks = []  # (x, date) of the time axis
        self.marks = []  # (cx, date) of the marks with a date
        self.title = ""


class StrictParser(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack, self.marks, self.texts, self.tags, self.charts = [], 0, [], [], []
        self.capture = None

    def element(self, tag, attrs):
        self.tags.append(tag)
        for name in ("src", "href"):
            if attrs.get(name) and not attrs[name].startswith("#"):
                fail(f"<{tag}> loads {attrs[name]}")
        classes = (attrs.get("class") or "").split()
        if "game-mark" in classes:
            self.marks += 1
        if tag == "svg":
            self.charts.append(Chart(attrs))
        elif self.charts and any(t == "svg" for t, _ in self.stack):
            chart = self.charts[-1]
            if self.stack[-1][0] == "svg":
                chart.children.append(tag)
            if "time-tick" in classes:
                chart.ticks.append((float(attrs["x"]), attrs["data-date"]))
            if "data-date" in attrs and tag == "circle":
                chart.marks.append((float(attrs["cx"]), attrs["data-date"]))

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        self.element(tag, attrs)
        if tag == "title" and self.stack and self.stack[-1][0] == "svg":
            self.capture = self.charts[-1]
        if tag not in VOID:
            self.stack.append((tag, self.getpos()))

    def handle_startendtag(self, tag, attrs):
        self.element(tag, dict(attrs))
        if tag not in VOID and tag not in SVG_LEAVES:
            fail(f"<{tag}/> closed by itself at {self.getpos()}")

    def handle_endtag(self, tag):
        if not self.stack:
            fail(f"</{tag}> without an open element at {self.getpos()}")
        open_tag, where = self.stack.pop()
        if open_tag != tag:
            fail(f"</{tag}> at {self.getpos()} closes <{open_tag}> of {where}")
        if tag == "title":
            self.capture = None

    def handle_data(self, data):
        self.texts.append(data)
        if self.capture is not None:
            self.capture.title += data


def check_charts(charts, names):
    labels = []
    for chart in charts:
        label = chart.attrs.get("aria-label")
        if chart.attrs.get("role") != "img" or not label:
            fail(f"a chart without role=img and aria-label: {chart.attrs}")
        if chart.children[:2] != ["title", "desc"] or chart.title != label:
            fail(f"the chart {label!r} does not start with its <title> and <desc>")
        ticks = chart.ticks
        if ticks and (sorted(ticks) != ticks or sorted(d for _, d in ticks) != [d for _, d in ticks]):
            fail(f"the time axis of {label!r} is not in date order: {ticks}")
        by_place = [d for _, d in sorted(chart.marks, key=lambda m: m[0])]
        if by_place != sorted(by_place):
            fail(f"the marks of {label!r} are not in date order from left to right")
        labels.append(label)
    for name in names:
        if name not in labels:
            fail(f"no chart labelled {name!r} among {labels}")


def png_colours(path):
    """The distinct colours of an 8-bit RGB or RGBA PNG (without any imaging library)."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("the screenshot is not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", chunk[:10])
            if depth != 8 or colour_type not in (2, 6):
                fail(f"unexpected PNG type {depth}/{colour_type}")
            channels = 3 if colour_type == 2 else 4
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    previous = bytearray(stride)
    colours = set()
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            a = row[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + a) & 255
            elif kind == 2:
                row[i] = (row[i] + b) & 255
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        for x in range(0, stride, channels):
            colours.add(bytes(row[x:x + 3]))
        previous = row
    return colours


def check_in_browser(chromium, page, marks, shots):
    profile = tempfile.mkdtemp()
    flags = [chromium, "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    url = "file://" + os.path.abspath(page)
    dom = subprocess.run(flags + ["--enable-logging=stderr", "--v=0", "--dump-dom", url],
                         capture_output=True, text=True, timeout=120)
    if dom.returncode != 0:
        fail(f"chromium --dump-dom ended with {dom.returncode}: {dom.stderr[-2000:]}")
    console = [line for line in dom.stderr.splitlines() if "CONSOLE" in line or "Uncaught" in line]
    if console:
        fail("the page logged errors: " + " | ".join(console))
    if "</main>" not in dom.stdout:
        fail("the dumped DOM is not the whole page")
    found = len(re.findall(r'class="game-mark"', dom.stdout))
    if found != marks:
        fail(f"the browser's DOM holds {found} game marks, not {marks}")
    colours = {}
    for width in (1200, 400):
        shot = os.path.join(profile, f"report-{width}.png")
        run = subprocess.run(flags + ["--hide-scrollbars", f"--screenshot={shot}", f"--window-size={width},2400", url],
                             capture_output=True, text=True, timeout=120)
        if run.returncode != 0 or not os.path.exists(shot):
            fail(f"chromium --screenshot at {width} px ended with {run.returncode}: {run.stderr[-2000:]}")
        colours[width] = len(png_colours(shot))
        if colours[width] < 8:
            fail(f"the screenshot at {width} px has only {colours[width]} colours")
        if shots:
            shutil.copy(shot, os.path.join(shots, f"report-{width}.png"))
    pdf = os.path.join(profile, "report.pdf")
    run = subprocess.run(flags + ["--no-pdf-header-footer", f"--print-to-pdf={pdf}", url],
                         capture_output=True, text=True, timeout=120)
    pages = len(re.findall(rb"/Type\s*/Page\b", open(pdf, "rb").read())) if os.path.exists(pdf) else 0
    if run.returncode != 0 or pages == 0:
        fail(f"chromium --print-to-pdf ended with {run.returncode} and {pages} pages")
    shutil.rmtree(profile, ignore_errors=True)
    print(f"browser: {found} marks, {colours[1200]} and {colours[400]} colours in the screenshots, {pages} printed pages")


def main():
    args = argparse.ArgumentParser()
    args.add_argument("page")
    args.add_argument("--marks", type=int, required=True)
    args.add_argument("--text")
    args.add_argument("--chart", action="append", default=[])
    args.add_argument("--browser")
    args.add_argument("--shots")
    a = args.parse_args()
    raw = open(a.page, "rb").read()
    if any(b < 0x20 and b != 0x0A or b == 0x7F for b in raw):
        fail("the page holds a control byte")
    parser = StrictParser()
    parser.feed(raw.decode("utf-8"))
    parser.close()
    if parser.stack:
        fail("elements left open: " + ", ".join(tag for tag, _ in parser.stack))
    if parser.marks != a.marks:
        fail(f"{parser.marks} game marks for {a.marks} rounds")
    if a.text is not None and not any(a.text in t for t in parser.texts):
        fail(f"{a.text!r} is not shown as text")
    if "b" in parser.tags:
        fail("stored text became markup")
    if "script" in parser.tags:
        fail("the page holds a script")
    check_charts(parser.charts, a.chart)
    print(f"parsed: {len(parser.tags)} elements, {parser.marks} marks, {len(parser.charts)} charts")
    if a.browser:
        check_in_browser(a.browser, a.page, a.marks, a.shots)


main()
