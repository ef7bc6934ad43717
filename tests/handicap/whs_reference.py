#!/usr/bin/env python3
"""An independent reference for the handicap index worked out from the game records.

Written from the rules of the index alone, not from the program's code: exact fractions
instead of the program's tenths and binary reals, the extra strokes of a course handicap
handed out hole by hole instead of counted, the 9-hole pairs and the table of 3 to 20
spelt out again. It builds a season of 40 rounds over two game files, writes them and a
course file in the program's record layouts, and works out every figure of every score.

Used by handicap_season_test.py, which compares the program's --handicap output with it.
"""
import datetime
import random
import struct
from fractions import Fraction as F

EARLIEST = datetime.date.min


# --- The data files, in the program's record layouts -----------------------------------

def text(value, width):
    return value.encode("cp437")[:width].ljust(width, b" ")


def course_record(name, rating, slope, hole_pars):
    b = bytearray(128)
    b[0:18] = text(name, 18)
    b[18:36] = text("SOMEWHERE", 18)
    b[36:38] = text("ST", 2)
    front, back = sum(hole_pars[:9]), sum(hole_pars[9:])
    struct.pack_into("<h", b, 38, front + back)
    struct.pack_into("<f", b, 40, rating)
    struct.pack_into("<f", b, 44, slope)
    struct.pack_into("<hh", b, 48, front, back)
    for h, par in enumerate(hole_pars):
        struct.pack_into("<h", b, 52 + 2 * h, par)
    b[88:126] = text("reference course", 38)
    struct.pack_into("<h", b, 126, 1)
    return bytes(b)


def game_record(r):
    """r: a round dict with date, course, nine ("F", "B" or None for 18), pars, strokes."""
    b = bytearray(256)
    b[16:26] = text(r["date"], 10)
    b[26:44] = text(r["course"], 18)
    b[44:62] = text("SOMEWHERE", 18)
    b[62:64] = text("ST", 2)
    b[64:94] = text("None Listed", 30)
    holes = [(0, 0)] * 18
    played = range(18) if r["nine"] is None else (range(9) if r["nine"] == "F" else range(9, 18))
    for h, (par, strokes) in zip(played, zip(r["pars"], r["strokes"])):
        holes[h] = (par, strokes)
    b[102:107] = text("FB@18" if r["nine"] is None else r["nine"] + "@@09", 5)
    struct.pack_into("<f", b, 107, float(len(r["strokes"])))
    struct.pack_into("<f", b, 111, float(sum(r["strokes"])))
    for h, (par, strokes) in enumerate(holes):
        struct.pack_into("<hh", b, 149 + 4 * h, par, strokes)
    front_par, back_par = r["course_pars"]
    front = sum(s for _, s in holes[:9])
    back = sum(s for _, s in holes[9:])
    par_played = sum(r["pars"])
    struct.pack_into("<hhhhh", b, 221, front_par, front, back_par, back, par_played)
    b[241:254] = text("@Cardlan v6.1", 13)
    struct.pack_into("<h", b, 254, 1)
    return bytes(b)


# --- The season --------------------------------------------------------------------------

COURSES = [
    # name, rating, slope, pars of holes 1-18
    ("OAK HOLLOW", "71.3", "125", [4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4]),
    ("RIVER BEND", "69.8", "118", [4, 3, 4, 4, 5, 3, 4, 4, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5]),
    ("HIGH MEADOW", "73.6", "139", [5, 4, 4, 3, 4, 5, 4, 3, 4, 4, 4, 5, 3, 4, 4, 5, 3, 4]),
]


def season():
    """Two files of rounds, in file order. Fixed by a seed; it holds dates out of order, an
    unreadable date, a course not on file, 9-hole rounds with 18-hole ones between them,
    blow-up holes for the caps, an exceptional round and a bad stretch for the soft cap."""
    rng = random.Random(20241221)
    rounds = []
    day = datetime.date(2023, 3, 4)
    for k in range(40):
        day += datetime.timedelta(days=rng.choice([3, 5, 7, 9]))
        name, rating, slope, pars = COURSES[k % 3]
        nine = None
        if k in (5, 9, 14, 15, 27, 33):
            nine = "F" if k % 2 else "B"
        hole_pars = pars if nine is None else (pars[:9] if nine == "F" else pars[9:])
        skill = 0.55 if k < 25 else 2.3  # strokes over par per hole, on average
        if k == 19:
            skill = -0.1  # the round of the season
        strokes = []
        for par in hole_pars:
            over = round(rng.gauss(skill, 0.9))
            if rng.random() < 0.06:
                over += rng.choice([3, 4, 5])  # a blow-up hole
            strokes.append(max(1, par + over))
        date = day.strftime("%m/%d/%y")
        if k == 12:
            date = "next tues"
        if k == 21:
            date = day.strftime("%m/%d/%Y")
        if k in (7, 8):
            # Entered late: dated two weeks before the rounds around them.
            date = (day - datetime.timedelta(days=14)).strftime("%m/%d/%y")
        course = "LOST LINKS" if k == 17 else name
        rounds.append({
            "file": 0 if k < 22 else 1,
            "record": k + 1 if k < 22 else k - 21,
            "date": date, "course": course, "nine": nine,
            "pars": hole_pars, "strokes": strokes,
            "course_pars": (sum(pars[:9]), sum(pars[9:])),
        })
    return rounds


def write_files(folder, rounds, names=("SPRING.DAT", "AUTUMN.DAT")):
    with open(folder / "COURSE.DAT", "wb") as f:
        for name, rating, slope, pars in COURSES:
            f.write(course_record(name, float(rating), float(slope), pars))
    for n, name in enumerate(names):
        with open(folder / name, "wb") as f:
            for r in rounds:
                if r["file"] == n:
                    f.write(game_record(r))


# --- The rules ---------------------------------------------------------------------------

def round_half_up(x):
    """To the nearest whole number, halves towards plus infinity."""
    return (x + F(1, 2)).__floor__()


def tenth(x):
    return F(round_half_up(x * 10), 10)


def read_date(text_):
    parts = text_.strip().split("/")
    if len(parts) != 3 or not all(p.isdigit() for p in parts):
        return None
    m, d, y = parts
    if len(y) == 2:
        y = ("19" if int(y) >= 69 else "20") + y
    elif len(y) != 4:
        return None
    try:
        return datetime.date(int(y), int(m), int(d))
    except ValueError:
        return None


def lowest_counted(n):
    """How many of the lowest differentials count, and what is taken off, for n of them."""
    table = {3: (1, F(2)), 4: (1, F(1)), 5: (1, F(0)), 6: (2, F(1)), 7: (2, F(0)), 8: (2, F(0)),
             9: (3, F(0)), 10: (3, F(0)), 11: (3, F(0)), 12: (4, F(0)), 13: (4, F(0)), 14: (4, F(0)),
             15: (5, F(0)), 16: (5, F(0)), 17: (6, F(0)), 18: (6, F(0)), 19: (7, F(0)), 20: (8, F(0))}
    return table.get(n)


def adjusted_gross(pars, strokes, course_handicap):
    if course_handicap is None:
        return sum(min(s, p + 5) for p, s in zip(pars, strokes))
    n = len(pars)
    each = course_handicap // n  # floor, also below zero
    extra = course_handicap - n * each
    limits = [p + 2 + each for p in pars]
    if course_handicap > 54:
        limits = [min(limit, p + 5) for limit, p in zip(limits, pars)]
    # Hand the extra strokes out one at a time, each to a hole whose score it still raises.
    given = set()
    for _ in range(extra):
        for h in range(n):
            raised = limits[h] + 1
            if h not in given and strokes[h] > limits[h] and (course_handicap <= 54 or raised <= pars[h] + 5):
                limits[h] = raised
                given.add(h)
                break
    return sum(min(s, limit) for s, limit in zip(strokes, limits))


def work_out(rounds):
    """Every score's figures, in date order, and the index and low index at the end."""
    courses = {}
    for name, rating, slope, _ in COURSES:
        courses.setdefault(name, (F(rating), F(slope)))
    dated = []
    last = EARLIEST
    for order, r in enumerate(rounds):
        d = read_date(r["date"])
        if d is not None:
            last = d
        dated.append((last, order, r, d))
    dated.sort(key=lambda t: (t[0], t[1]))

    index = None
    diffs = []  # [reduced value, score position] in the order posted
    full_indexes = []  # (day, index) of indexes made of 20 differentials
    waiting = None  # (position, unrounded 9-hole differential)
    scores = []
    low_of_latest = None
    for pos, (day, _, r, d) in enumerate(dated):
        s = {"date": d.isoformat() if d else None, "gross": sum(r["strokes"]), "holes": len(r["strokes"]),
             "adjusted_gross": None, "differential": None, "index_after": index, "exceptional_reduction": 0,
             "course_rating": None, "slope": None, "counting": False, "course_name": r["course"],
             "record": (r["file"], r["record"])}
        scores.append(s)
        if r["course"] not in courses:
            s["note"] = "course not found"
            continue
        rating, slope = courses[r["course"]]
        s["course_rating"], s["slope"] = rating, slope
        par = sum(r["pars"])
        ch = None
        if index is not None:
            if s["holes"] == 18:
                ch = round_half_up(index * slope / 113 + (rating - par))
            else:
                ch = round_half_up(index / 2 * slope / 113 + (rating / 2 - par))
        adj = adjusted_gross(r["pars"], r["strokes"], ch)
        s["adjusted_gross"] = adj
        if s["holes"] == 18:
            differential = tenth(F(113) / slope * (adj - rating))
        else:
            nine = F(113) / slope * (adj - rating / 2)
            if waiting is None:
                waiting = (pos, nine)
                continue
            differential = tenth(waiting[1] + nine)
            waiting = None
        s["differential"] = differential
        reduction = 0
        if index is not None and index - differential >= 10:
            reduction = 2
        elif index is not None and index - differential >= 7:
            reduction = 1
        s["exceptional_reduction"] = reduction
        diffs.append([differential, pos])
        for entry in diffs[-20:]:
            entry[0] -= reduction
        recent = diffs[-20:]
        rule = lowest_counted(len(recent))
        if rule is None:
            continue
        k, off = rule
        lowest = sorted(recent, key=lambda e: (e[0], e[1]))[:k]
        new = tenth(sum(e[0] for e in lowest) / k - off)
        low = None
        if len(recent) == 20:
            window = [i for (when, i) in full_indexes if (day - when).days <= 365]
            low = min(window) if window else None
        if low is not None:
            if new - low > 3:
                new = low + 3 + tenth((new - low - 3) / 2)
                s["cap"] = "soft"
            if new > low + 5:
                new = low + 5
                s["cap"] = "hard"
        new = min(new, F(54))
        index = new
        s["index_after"] = index
        low_of_latest = low
        if len(recent) == 20:
            full_indexes.append((day, index))
    if diffs:
        recent = diffs[-20:]
        rule = lowest_counted(len(recent))
        if rule:
            for e in sorted(recent, key=lambda e: (e[0], e[1]))[:rule[0]]:
                scores[e[1]]["counting"] = True
    return {"index": index, "low_index": low_of_latest, "scores": scores}
