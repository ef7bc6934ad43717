# The season journey's model (tests/e2e/season_test.sh): the season's data, the keys that
# type it, and the checks of the data files, the pane and the printed pages against it.
# Run as: python3 season_model.py CHECK ARGS... (see main at the end).
import math, re, struct, sys

GOLFER = "Test Golfer"

def f32(v):
    return struct.unpack("<f", struct.pack("<f", v))[0]

def rnd_even(v):  # typed numbers that become integers: a half goes to the even neighbour
    return int(round(v))

def number(v, is_float=False):  # the standard number form without its trailing blank
    if is_float:
        v = f32(v)
        for p in range(1, 8):
            s = "%.*g" % (p, abs(v))
            if f32(float(s)) == abs(v):
                break
    else:
        s = str(abs(v))
    return ("-" if v < 0 else " ") + s

def item(v, is_float=False):
    return number(v, is_float) + " "

def picture(pic, v):
    m = re.search(r"#+(\.#+)?", pic)
    ints = m.group(0).split(".")[0].count("#")
    decs = len(m.group(1)) - 1 if m.group(1) else 0
    scale = 10 ** decs
    rounded = math.copysign(math.floor(abs(v) * scale + 0.5), v) / scale
    text = "%.*f" % (decs, rounded)
    width = ints + (decs + 1 if decs else 0)
    text = "%" + text if len(text) > width else text.rjust(width)
    return pic[:m.start()] + text + pic[m.end():]

def text(s, n):
    return s.encode("cp437").ljust(n, b" ")[:n]

def i16(*vs):
    return b"".join(struct.pack("<h", v) for v in vs)

def r32(v):
    return struct.pack("<f", v)

# --- the courses, as typed ---------------------------------------------------------------
COURSES = {
    "oak": dict(typed=["oak ridge", "springfield", "il", "36", "36"]
                + "4 4 3 5 4 4 3 5 4 4 4 3 5 4 4 3 5 4".split() + ["125", "71.5"],
                name="OAK RIDGE", city="Springfield", state="IL", front=36, back=36,
                pars=[4, 4, 3, 5, 4, 4, 3, 5, 4] * 2, slope=125.0, rating=71.5),
    "pine": dict(typed=["  pine hollow", "lake city", "mn", "35", "36"]
                 + "4 3 4 5 4 3 4 4 4 4 4 3 5 4 4 3 5 4".split() + ["", "70.2"],
                 name="PINE HOLLOW", city="Lake City", state="MN", front=35, back=36,
                 pars=[4, 3, 4, 5, 4, 3, 4, 4, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4], slope=113.0, rating=70.2),
}
COURSE_ORDER = ["oak", "pine"]

def course_record(key):
    c = COURSES[key]
    r = (text(c["name"], 18) + text(c["city"], 18) + text(c["state"], 2) + i16(c["front"] + c["back"])
         + r32(c["rating"]) + r32(c["slope"]) + i16(c["front"], c["back"]) + i16(*c["pars"])
         + text("Cardlan v6.1 course record", 38) + i16(1))
    assert len(r) == 128
    return r

# --- the games, as typed -----------------------------------------------------------------
# index: the golfer's index when the game is typed (0 until the handicap screen saves one).
HANDICAP_SCORES = ["85", "90", "88", "92", "87"]

def handicap_index():
    low = min(min(max(float(s), 54.0), 137.0) for s in HANDICAP_SCORES)
    c = COURSES["oak"]
    adjusted = f32(f32(f32(low) * f32(10.31)) * f32(0.096))
    difference = f32(abs(adjusted - f32(c["rating"])))
    if low <= c["rating"]:
        return 0.0
    return min(f32(f32(difference * 113.0) / f32(c["slope"])), f32(38.4))

GAMES = {
    1: dict(course="oak", date="04/02/95", partner="bob smith", green="30", cart="15", holes="18",
            strokes="5 4 3 5 4 4 6 3 5 4 4 5 3 4 5 4 3 5".split(), stats=["6", "34", "8", "1"],
            rate="n"),
    2: dict(course="pine", date="04/09/95", partner="", green="22.5", cart="", holes="",
            strokes="5 3 5 6 4 4 5 5 4 5 4 3 6 5 4 4 6 5".split(), stats=["20", "11", "20", "0"],
            rate="y", ratings=["8", "7", "9", "6", "10"]),
    3: dict(course="oak", date="04/16/95", partner="ann lee-jones", green="30", cart="15", holes="18",
            strokes="1 4 3 5 4 4 10 3 5 3 4 5 3 4 6 4 3 5".split(), stats=["9", "32", "7", "2"],
            rate="n"),
    4: dict(course="pine", date="04/23/95", partner="chris o'neil", green="35", cart="12.5", holes="18",
            strokes="4.5 3 4 5 5 3 4 4 4 4 5 3 5 4 4 3 5.5 4".split(), stats=["", "30", "", ""],
            rate="Escape"),
    5: dict(course="oak", date="04/30/95", partner="bob smith", green="30", cart="15", holes="18",
            strokes="5 5 4 6 5 4 3 6 5 5 4 6 4 5 5 5 4 6".split(), stats=["5", "36", "6", "0"],
            rate="y", ratings=["15", "0", "10.5", "1.5", ""]),
    6: dict(course="pine", date="05/07/95", partner="", green="18", cart="", holes="9", nine="b",
            strokes="5 4 3 6 4 5 3 5 4".split(), stats=["4", "15", "3", "0"], rate="n",
            indexed=True),
}

def proper(s):
    s = s.lower().rstrip()
    if not s:
        return s
    out = list(s)
    out[0] = out[0].upper()
    for i in range(len(out) - 1):
        if out[i] in " ,-/":
            out[i + 1] = out[i + 1].upper()
    return "".join(out)

def classify(par, strokes, counts):  # returns 1 for a par-3 hole
    if par not in (3, 4, 5, 6):
        return 0
    d = strokes - par
    if strokes == 1 and par in (3, 4):
        counts[0] += 1
    elif d >= -3:
        counts[min(d, 4) + 4] += 1
    return 1 if par == 3 else 0

def game(n):
    g = GAMES[n]
    c = COURSES[g["course"]]
    index = handicap_index() if g.get("indexed") else 0.0
    h = float(g["holes"] or 0)
    h = 18.0 if h <= 0 or (h > 9 and h != 18) else 9.0 if h < 9 else h
    nine = g.get("nine", "").upper()
    played = list(range(18)) if h == 18 else list(range(9)) if nine == "F" else list(range(9, 18))
    exact = f32(f32(f32(index) * f32(c["slope"])) / 113.0)
    handicap = int(math.floor(exact) + (1 if exact - math.floor(exact) >= 0.5 else 0))
    strokes = [0] * 18
    pars = [0] * 18
    counts = [0] * 9
    par3 = 0
    for hole, typed in zip(played, g["strokes"]):
        strokes[hole] = rnd_even(float(typed))
        pars[hole] = c["pars"][hole]
        par3 += classify(pars[hole], strokes[hole], counts)
    front, back = sum(strokes[:9]), sum(strokes[9:])
    greens, putts, fairways, sand = (rnd_even(float(s or 0)) for s in g["stats"])
    greens = min(greens, int(h))
    if putts < (12 if h == 18 else 6):
        putts = 40 if h == 18 else 20
    fairway_holes = int(h) - par3
    fairways = min(fairways, fairway_holes)
    sand = min(sand, int(h))
    if g["rate"] == "y":
        rates = []
        for typed in g["ratings"]:
            v = min(rnd_even(float(typed or 0)), 10)
            rates.append(3 if v < 1 else v)
        rates.append(sum(rates) // 5)
    else:
        rates = [3] * 6
    total = f32(front + back)
    net = f32(total - (handicap if h == 18 else handicap // 2))
    par_played = c["front"] + c["back"] if h == 18 else c["front"] if nine == "F" else c["back"]
    return dict(index=f32(index), greens=greens, putts=putts, par3=par3, fairway_holes=fairway_holes,
                fairways=fairways, sand=sand, date=g["date"], course=c["name"], city=c["city"],
                state=c["state"], partner=proper(g["partner"][:30]) or "None Listed",
                green=f32(float(g["green"] or 0)), cart=f32(float(g["cart"] or 0)),
                nines="FB@18" if h == 18 else nine + "@@09", holes=h, total=total, counts=counts,
                per_hole=f32(total / h), rates=rates, pars=pars, strokes=strokes, front_par=c["front"],
                front=front, back_par=c["back"], back=back, par_played=par_played, net=net,
                net_per_hole=f32(net / h), handicap=handicap)

def game_record(n):
    g = game(n)
    r = (r32(g["index"]) + i16(g["greens"], g["putts"], g["par3"], g["fairway_holes"], g["fairways"], g["sand"])
         + text(g["date"], 10) + text(g["course"], 18) + text(g["city"], 18) + text(g["state"], 2)
         + text(g["partner"], 30) + r32(g["green"]) + r32(g["cart"]) + text(g["nines"], 5)
         + r32(g["holes"]) + r32(g["total"]) + i16(*g["counts"]) + r32(g["per_hole"]) + i16(*g["rates"])
         + b"".join(i16(p, s) for p, s in zip(g["pars"], g["strokes"]))
         + i16(g["front_par"], g["front"], g["back_par"], g["back"], g["par_played"])
         + r32(g["net"]) + r32(g["net_per_hole"]) + i16(g["handicap"]) + b"@Cardlan v6.1" + i16(1))
    assert len(r) == 256
    return r

def player_record():
    return r32(handicap_index()) + text(GOLFER, 122) + i16(1)

# --- keys ----------------------------------------------------------------------------------
def steps_course(key):
    out = [("key", "2"), ("wait", "Course Name:")]
    out += [("answer", a) for a in COURSES[key]["typed"]]
    out += [("wait", "Press <SpaceBar> to Save"), ("key", "Space")]
    return out

def steps_game(n):
    g = GAMES[n]
    number_of_course = COURSE_ORDER.index(g["course"]) + 1
    out = [("key", "1"), ("wait", "Select a Course Number"), ("answer", str(number_of_course)),
           ("wait", "Game Date [MM/DD/YY]")]
    out += [("answer", a) for a in (g["date"], g["partner"], g["green"], g["cart"], g["holes"])]
    if "nine" in g:
        out += [("wait", "Did you play the Front 9 or Back 9"), ("type", g["nine"])]
    out += [("wait", "Type your score")]
    out += [("answer", s) for s in g["strokes"]]
    out += [("wait", "Greens in Regulation:")]
    out += [("answer", s) for s in g["stats"]]
    out += [("wait", "Do you want to rate the Course")]
    if g["rate"] == "Escape":
        out += [("key", "Escape")]
    else:
        out += [("type", g["rate"])]
    if g["rate"] == "y":
        out += [("wait", "Enter a value from 1 to 10 for each item")]
        out += [("answer", s) for s in g["ratings"]]
        out += [("wait", "Overall Rating:")]
    out += [("wait", "Press <SpaceBar> to Save"), ("key", "Space")]
    return out

def steps_handicap():
    out = [("key", "h"), ("wait", "1st Score:")]
    out += [("answer", s) for s in HANDICAP_SCORES]
    out += [("wait", "Are these correct"), ("type", "y"), ("wait", "Name of Course to be used:"),
            ("answer", "  oak ridge "), ("wait", "<== This is your new Handicap Index")]
    return out

# --- screens -------------------------------------------------------------------------------
class Rows:
    def __init__(self):
        self.rows = {}
    def put(self, row, col, s):
        line = self.rows.get(row, " " * 80)
        self.rows[row] = line[:col - 1] + s + line[col - 1 + len(s):]
        self.rows[row] = self.rows[row][:80].ljust(80)
    def frame(self, top, left, bottom, right, chars="│"):
        for row in range(top + 1, bottom):
            self.put(row, left, chars)
            self.put(row, right, chars)

def centred(rows, row, s):
    rows.put(row, 41 - (len(s) + 1) // 2, s)

def pct(a, b):
    return int(round(a / b * 100))

def view_rows(n):
    g = game(n)
    r = Rows()
    r.frame(2, 2, 24, 79)
    for row in (10, 19):
        r.put(row, 2, "│")
        r.put(row, 79, "│")
    r.put(3, 4, "Record for: " + GOLFER)
    r.put(5, 4, "Course/Club .... " + g["course"].ljust(18))
    r.put(5, 43, "City ........ " + g["city"] + ", " + g["state"])
    r.put(6, 4, "Date of Play ... " + g["date"].ljust(10))
    r.put(6, 43, "Handicap ...." + item(g["handicap"]))
    r.put(7, 4, picture("Green Fee ...... $###.##", g["green"]))
    r.put(7, 43, picture("Cart Fee .... $##.##", g["cart"]))
    r.put(8, 4, "Played with .... " + g["partner"].ljust(30))
    centred(r, 10, "* * * * *   S C O R I N G   * * * * *")
    c = g["counts"]
    three = [
        (11, "Score ..........", item(g["total"], True), "Holes Played .......", item(g["holes"], True),
         "NET Score ......", item(g["net"], True)),
        (12, "HoleInOne ......", item(c[0]), "DoubleEagle ........", item(c[1]), "Eagle ..........", item(c[2])),
        (13, "Birdie .........", item(c[3]), "Par ................", item(c[4]), "Bogey ..........", item(c[5])),
        (14, "Double Bogey ...", item(c[6]), "Triple Bogey .......", item(c[7]), "Other ..........", item(c[8])),
        (17, "% FairWays Hit .", number(pct(g["fairways"], g["fairway_holes"])) + "%", "# FairWays Hit .....",
         item(g["fairways"]), "Sand Saves .....", item(g["sand"])),
        (20, "Greens .........", item(g["rates"][0]), "Fairways ...........", item(g["rates"][1]),
         "Course Layout ..", item(g["rates"][2])),
        (21, "Facilities .....", item(g["rates"][3]), "Personnel ..........", item(g["rates"][4]),
         "Club OverAll ...", item(g["rates"][5])),
    ]
    for row, a, av, b, bv, c3, cv in three:
        r.put(row, 4, a + av)
        r.put(row, 29, b + bv)
        r.put(row, 57, c3 + cv)
    r.put(15, 4, picture("Hole Avg ....... #.#", g["per_hole"]) + " " * 5
          + picture("NET Per Hole ....... #.#", g["net_per_hole"]) + " " * 4 + "Total Putts ...." + item(g["putts"]))
    r.put(16, 4, "% Greens In Reg." + number(pct(g["greens"], g["holes"])) + "%")
    r.put(16, 29, "# Greens in Reg ...." + item(g["greens"]))
    r.put(16, 57, picture("Putting Avg .... #.#", f32(g["putts"] / g["holes"])))
    centred(r, 19, "* * * * *  Club/Course Evaluation  * * * * *")
    r.put(2, 2, "╒" + "═" * 76 + "╕")
    centred(r, 2, " Game Record Number" + number(n) + " ")
    r.put(24, 2, "╘" + "═" * 76 + "╛")
    centred(r, 24, "[ Hit any Key for Score Card ]")
    return r.rows

def card_rows(n):
    g = game(n)
    r = Rows()
    r.put(2, 6, "ScoreCard for: " + GOLFER)
    r.put(3, 6, "Date: " + g["date"].ljust(10))
    centred(r, 3, "Game Record #" + str(n))
    r.put(3, 64, "Handicap:" + item(g["handicap"]))
    r.put(4, 2, "╔" + "═" * 76 + "╗")
    r.put(5, 2, "║" + " " * 76 + "║")
    r.put(6, 2, "╠" + "═" * 37 + "╦" + "═" * 38 + "╣")
    for row in list(range(7, 16)) + [17]:
        r.put(row, 2, "║" + " " * 37 + "║" + " " * 38 + "║")
    r.put(16, 2, "╠" + "═" * 37 + "╬" + "═" * 38 + "╣")
    r.put(18, 2, "╚" + "═" * 37 + "╩" + "═" * 38 + "╝")
    r.put(5, 6, " Hole   Par   Score " + " " * 18 + " Hole   Par   Score ")
    for h in range(9):
        r.put(7 + h, 6, " #%d     " % (h + 1) + item(g["pars"][h]) + "    " + item(g["strokes"][h]))
        r.put(7 + h, 45, "#%d    " % (h + 10) + item(g["pars"][h + 9]) + "    " + item(g["strokes"][h + 9]))
    front_par = g["front_par"] if g["front"] else 0
    back_par = g["back_par"] if g["back"] else 0
    r.put(17, 6, " Front  " + item(front_par) + "   " + item(g["front"]))
    r.put(17, 29, "   OUT")
    r.put(17, 45, "Back   " + item(back_par) + "   " + item(g["back"]) + "     IN")
    holes = item(g["holes"], True)
    r.put(19, 5, "Club/Course: " + g["course"].ljust(18))
    r.put(19, 43, "PAR for" + holes + "Holes:" + item(g["par_played"]))
    r.put(20, 5, "SCORE for" + holes + "Holes:" + item(g["total"], True))
    r.put(20, 43, "NET (Handicap) Score:" + item(g["net"], True))
    centred(r, 21, "═" * 78)
    centred(r, 24, "[ Hit any Key for Menu ]")
    return r.rows

def list_rows(order, entry):
    r = Rows()
    count = len(order)
    depth = (count + 1) // 2
    for i, n in enumerate(order):
        row, col = (i + 1, 1) if i < depth else (i - depth + 1, 41)
        r.put(row, 40, "║")
        r.put(row, col, ("  [" if n < 10 else " [") + str(n) + "]" + entry(n))
    r.put(depth + 1, 1, "═" * 39 + "╩" + "═" * 40)
    return r.rows

def review_rows(by):
    games = sorted(GAMES)
    if by == "course":
        order = sorted(games, key=lambda n: (text(game(n)["course"], 18), n))
        return list_rows(order, lambda n: "  " + game(n)["course"].ljust(18) + "on " + game(n)["date"].ljust(10))
    order = sorted(games, key=lambda n: (game(n)["total"], n))
    return list_rows(order, lambda n: (" " if game(n)["total"] > 99 else "  ") + item(game(n)["total"], True)
                     + "  @  " + game(n)["course"].ljust(18))

def summary_rows(records):
    games = [game(n) for n in records]
    holes = strokes = s18 = n18 = green = cart = 0.0
    counts = [0] * 9
    putts = fairway_holes = greens = fairways = sand = 0
    eighteen = 0
    for g in games:
        holes = f32(holes + g["holes"])
        strokes = f32(strokes + g["total"])
        if g["holes"] == 18:
            eighteen += 1
            s18 = f32(s18 + g["total"])
            n18 = f32(n18 + g["net"])
        green = f32(green + g["green"])
        cart = f32(cart + g["cart"])
        counts = [a + b for a, b in zip(counts, g["counts"])]
        putts += g["putts"]; fairway_holes += g["fairway_holes"]; greens += g["greens"]
        fairways += g["fairways"]; sand += g["sand"]
    h18 = f32(18 * eighteen)
    avg = f32(f32(s18 * 18) / h18) if eighteen else 0.0
    net_avg = f32(f32(n18 * 18) / h18) if eighteen else 0.0
    net_hole = f32(n18 / h18) if eighteen else 0.0
    per_hole = f32(strokes / holes)
    r = Rows()
    r.put(6, 8, "Total Games Played ...." + item(len(games)))
    r.put(6, 43, "18 Hole Games ........." + item(eighteen))
    r.put(7, 8, "Total Holes Played ...." + item(holes, True))
    r.put(7, 43, "Total Strokes ........." + item(strokes, True))
    r.put(8, 6, picture("* Stroke Average ........ ##.##", avg) + "    "
          + picture("* NET Stroke Average .... ##.##", net_avg))
    r.put(9, 8, picture("Per Hole Average ...... #.##", per_hole) + " " * 5
          + picture("* NET Per Hole Average .. #.##", net_hole))
    r.put(10, 8, picture("Current Index ......... ##.#", f32(handicap_index())) + " " * 7
          + "Courses On Record ....." + item(len(COURSES)))
    pairs = [(12, "Hole In One ...........", counts[0], "Double Eagle ..........", counts[1]),
             (13, "Eagle .................", counts[2], "Birdie ................", counts[3]),
             (14, "Par ...................", counts[4], "Bogey .................", counts[5]),
             (15, "Double Bogey ..........", counts[6], "Triple Bogey ..........", counts[7]),
             (16, "Others ................", counts[8], "Sand Saves ............", sand)]
    for row, a, av, b, bv in pairs:
        r.put(row, 8, a + item(av))
        r.put(row, 43, b + item(bv))
    r.put(17, 8, "Total Putts ..........." + item(putts))
    r.put(17, 43, picture("Putting Average ....... #.##", f32(putts / holes)))
    r.put(18, 8, "Greens in Regulation .." + item(greens))
    r.put(18, 43, "Percent Greens in Reg.." + number(int(round(greens * 100 / holes))) + "%")
    r.put(19, 8, "FairWays Hit .........." + item(fairways))
    r.put(19, 43, "Percent FairWays Hit .." + number(pct(fairways, fairway_holes)) + "%")
    r.put(21, 8, picture("Total Green Fee ....... $####.##", green) + "   "
          + picture("Total Cart Fee ........ $###.##", cart))
    for row in r.rows:
        r.put(row, 2, "│")
        r.put(row, 79, "│")
    return r.rows

# --- the printed page ------------------------------------------------------------------------
def page(n):
    g = game(n)
    c = g["counts"]
    lines = []
    def line(*parts):  # (column, text) pairs: TAB to the column, then the text
        s = ""
        for col, t in parts:
            s = s.ljust(col - 1) + t
        lines.append(s)
    holes = item(g["holes"], True)
    line((2, "Cardlan v6.1"))
    line((2, "Game Record and Score Card for: " + GOLFER))
    line((2, "Game Record #" + number(n)))
    line()
    line((2, "Course/Club .... " + g["course"].ljust(18)), (40, "City .......... " + g["city"] + ", " + g["state"]))
    line((2, "Date of Play ... " + g["date"].ljust(10)), (40, "Course Index .." + item(g["handicap"])))
    line((2, picture("Green Fee ...... $###.## ", g["green"])), (40, picture("Cart Fee ...... $##.##", g["cart"])))
    line((2, "Played with .... " + g["partner"].ljust(30)))
    line()
    line((2, "Score .........." + item(g["total"], True)), (30, "NET Score ......" + item(g["net"], True)),
         (55, "Holes Played ..." + holes))
    line((2, "HoleInOne ......" + item(c[0])), (30, "DoubleEagle ...." + item(c[1])), (55, "Eagle .........." + item(c[2])))
    line((2, "Birdie ........." + item(c[3])), (30, "Par ............" + item(c[4])), (55, "Bogey .........." + item(c[5])))
    line((2, "Double Bogey ..." + item(c[6])), (30, "Triple Bogey ..." + item(c[7])), (55, "Other .........." + item(c[8])))
    line((2, picture("Hole Average ... #.#", g["per_hole"])), (30, picture("NET Hole Avg ... #.#", g["net_per_hole"])),
         (55, "Greens in Reg .." + item(g["greens"])))
    line((2, "Greens Percent ." + item(pct(g["greens"], g["holes"])) + "%"), (30, "Total Putts ...." + item(g["putts"])),
         (55, picture("Putting Avg .... #.#", f32(g["putts"] / g["holes"]))))
    line((2, "FairWays Hit ..." + item(g["fairways"])), (30, "FairWay Percent." + item(pct(g["fairways"], g["fairway_holes"])) + "%"),
         (55, "Sand Saves ....." + item(g["sand"])))
    line()
    line((30, "Course/Club Ratings"))
    line()
    rt = g["rates"]
    line((2, "Greens ........." + item(rt[0])), (30, "Fairways ......." + item(rt[1])), (55, "Course Layout .." + item(rt[2])))
    line((2, "Facilities ....." + item(rt[3])), (30, "Personnel ......" + item(rt[4])), (55, "Club OverAll ..." + item(rt[5])))
    line()
    line()
    line((2, "╔" + "═" * 76 + "╗"))
    line((2, "║"), (5, " Hole   Par   Score " + " " * 18 + " Hole   Par   Score " + " " * 16 + "║"))
    line((2, "╠" + "═" * 37 + "╦" + "═" * 38 + "╣"))
    labels = ["#%d " % h for h in range(1, 10)] + ["#%d" % h for h in range(10, 19)]
    for h in range(9):
        a, b = h, h + 9
        line((2, "║"), (7, labels[a] + "   " + item(g["pars"][a]) + "    " + item(g["strokes"][a])
                        + " " * (17 if g["strokes"][a] < 10 else 16) + "║    " + labels[b] + "   "
                        + item(g["pars"][b]) + "    " + item(g["strokes"][b])
                        + " " * (18 if g["strokes"][b] < 10 else 17) + "║"))
    line((2, "╠" + "═" * 37 + "╬" + "═" * 38 + "╣"))
    if g["front"] or g["back"]:
        fp = g["front_par"] if g["front"] else 0
        bp = g["back_par"] if g["back"] else 0
        line((2, "║"), (5, " Front  " + item(fp) + ("  " if g["front"] else "    ") + item(g["front"]) + " " * 17
                        + "║   Back   " + item(bp) + ("  " if g["back"] else "    ") + item(g["back"]) + " " * 18 + "║"))
    line((2, "╚" + "═" * 37 + "╩" + "═" * 38 + "╝"))
    line((4, "PAR for" + holes + "Holes:" + item(g["par_played"])),
         (42, "SCORE for" + holes + "Holes:" + item(g["total"], True)))
    line((4, "Club/Course: " + g["course"].ljust(18)), (42, "NET SCORE for Game:" + item(g["net"], True)))
    line((25, "* * * * *   N O T E S   * * * * *"))
    # A page printed to a file is in the locale's character set: the journeys run in UTF-8.
    return "".join(l + "\r\n" for l in lines).encode("utf-8") + b"\x0c"

# --- checks ----------------------------------------------------------------------------------
def compare(name, want, got):
    if want == got:
        return
    diff = next(i for i in range(min(len(want), len(got)) + 1) if i >= min(len(want), len(got)) or want[i] != got[i])
    sys.exit(f"{name}: {len(got)} bytes where {len(want)} were expected; first difference at byte {diff}: "
             f"want {want[diff:diff + 16]!r}, got {got[diff:diff + 16]!r}")

def check_rows(name, want, pane_file):
    pane = open(pane_file, encoding="utf-8").read().split("\n")
    for row, line in sorted(want.items()):
        got = pane[row - 1].rstrip() if row <= len(pane) else ""
        if got != line.rstrip():
            sys.exit(f"{name}, row {row}:\n  want |{line.rstrip()}|\n  got  |{got}|")

def main(argv):
    what = argv[1]
    if what == "steps":
        kind = argv[2]
        steps = (steps_course(argv[3]) if kind == "course" else steps_game(int(argv[3])) if kind == "game"
                 else steps_handicap())
        for verb, arg in steps:
            print(f"{verb}\t{arg}")
    elif what == "courses":  # courses FILE KEY...
        compare("COURSE.DAT", b"".join(course_record(k) for k in argv[3:]), open(argv[2], "rb").read())
    elif what == "games":  # games FILE N...
        compare("game file", b"".join(game_record(int(n)) for n in argv[3:]), open(argv[2], "rb").read())
    elif what == "player":
        compare("PLAYER.DAT", player_record(), open(argv[2], "rb").read())
    elif what == "pages":  # pages FILE N...
        compare("printed pages", b"".join(page(int(n)) for n in argv[3:]), open(argv[2], "rb").read())
    elif what == "view":
        check_rows("record view of game " + argv[2], view_rows(int(argv[2])), argv[3])
    elif what == "card":
        check_rows("score card of game " + argv[2], card_rows(int(argv[2])), argv[3])
    elif what == "review":
        check_rows("review by " + argv[2], review_rows(argv[2]), argv[3])
    elif what == "summary":
        check_rows("summary", {r: l for r, l in summary_rows(sorted(GAMES)).items() if 6 <= r <= 21}, argv[2])
    elif what == "index":
        print(picture("##.#", handicap_index()))
    elif what == "count":
        print(len(argv) - 2)
    else:
        sys.exit("unknown check " + what)

main(sys.argv)
