#!/usr/bin/env python3
"""Checks a season report page.

Usage: check_report.py PAGE.html GAMES TEXT [CHROMIUM]
The page must parse in html.parser with every element closed in order (void elements
apart), hold GAMES marks of class game-mark, show TEXT as text (not as markup), and
load no resource from elsewhere. With CHROMIUM (a browser binary) the page is also
opened headless: the dumped DOM must hold the same marks and the screenshot must not
be blank. Exit 0 when all holds, 1 with the reason otherwise.
"""
import html.parser
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}
# SVG elements written with "/>" close themselves.


def fail(message):
    print("check_report: " + message, file=sys.stderr)
    sys.exit(1)


class StrictParser(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack, self.marks, self.texts, self.tags = [], 0, [], []

    def handle_starttag(self, tag, attrs):
        self.tags.append(tag)
        attrs = dict(attrs)
        for name in ("src", "href"):
            if name in attrs and attrs[name] and not attrs[name].startswith("#"):
                fail(f"<{tag}> loads {attrs[name]}")
        if "game-mark" in (attrs.get("class") or "").split():
            self.marks += 1
        if tag not in VOID:
            self.stack.append((tag, self.getpos()))

    def handle_startendtag(self, tag, attrs):
        self.tags.append(tag)
        if tag not in VOID and tag not in ("line", "circle", "rect", "path", "polyline"):
            fail(f"<{tag}/> closed by itself at {self.getpos()}")

    def handle_endtag(self, tag):
        if not self.stack:
            fail(f"</{tag}> without an open element at {self.getpos()}")
        open_tag, where = self.stack.pop()
        if open_tag != tag:
            fail(f"</{tag}> at {self.getpos()} closes <{open_tag}> of {where}")

    def handle_data(self, data):
        self.texts.append(data)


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


def check_in_browser(chromium, page, games):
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
    marks = len(re.findall(r'class="game-mark"', dom.stdout))
    if marks != games:
        fail(f"the browser's DOM holds {marks} game marks, not {games}")
    shot = os.path.join(profile, "report.png")
    run = subprocess.run(flags + ["--hide-scrollbars", f"--screenshot={shot}", "--window-size=1200,2000", url],
                         capture_output=True, text=True, timeout=120)
    if run.returncode != 0 or not os.path.exists(shot):
        fail(f"chromium --screenshot ended with {run.returncode}: {run.stderr[-2000:]}")
    colours = png_colours(shot)
    if len(colours) < 8:
        fail(f"the screenshot has only {len(colours)} colours")
    print(f"browser: {marks} marks, {len(colours)} colours in the screenshot")


def main():
    page, games, text = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    parser = StrictParser()
    parser.feed(open(page, encoding="utf-8").read())
    parser.close()
    if parser.stack:
        fail("elements left open: " + ", ".join(tag for tag, _ in parser.stack))
    if parser.marks != games:
        fail(f"{parser.marks} game marks for {games} games")
    if not any(text in t for t in parser.texts):
        fail(f"{text!r} is not shown as text")
    if "b" in parser.tags:
        fail("stored text became markup")
    if "script" in parser.tags:
        fail("the page holds a script")
    print(f"parsed: {len(parser.tags)} elements, {parser.marks} marks")
    if len(sys.argv) > 4:
        check_in_browser(sys.argv[4], page, games)


main()
