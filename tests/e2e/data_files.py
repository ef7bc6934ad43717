# Data files of known bytes for the journeys: 18-hole games, the course OAK RIDGE and a
# player record, laid out as the program writes them.
# Run as: python3 data_files.py games FILE COUNT [FIRST-STROKES]
#         python3 data_files.py course FILE
#         python3 data_files.py player FILE [INDEX]
import struct, sys

def text(s, n):
    return s.ljust(n)[:n].encode()

def games(count, first_strokes):
    out = b""
    for n in range(count):
        g = bytearray(256)
        g[16:26] = text("06/%02d/95" % (n + 1), 10)
        g[26:44] = text("OAK RIDGE", 18)
        g[107:115] = struct.pack("<ff", 18.0, first_strokes + n)
        g[254:256] = struct.pack("<h", 1)
        out += bytes(g)
    return out

def course():
    return (text("OAK RIDGE", 18) + text("Springfield", 18) + text("IL", 2) + struct.pack("<h", 72)
            + struct.pack("<ff", 71.5, 125.0) + struct.pack("<hh", 36, 36) + struct.pack("<h", 4) * 18
            + text("", 38) + struct.pack("<h", 1))

def player(index):
    return struct.pack("<f", index) + text("Old Golfer", 122) + struct.pack("<h", 1)

def main(kind, path, *args):
    if kind == "games":
        data = games(int(args[0]), float(args[1]) if len(args) > 1 else 80.0)
    elif kind == "course":
        data = course()
    else:
        data = player(float(args[0]) if args else 13.6)
    with open(path, "wb") as f:
        f.write(data)

if __name__ == "__main__":
    main(*sys.argv[1:])
