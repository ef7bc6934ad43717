"""The cursor shape as the terminal receives it: python3 cursor_shape_bytes.py CARDLAN.
Under xterm-256color the course name is asked with a block cursor and the rating with an
underline one, each sent with the terminal's Ss string, and the terminal's own shape (Se)
is given back at the end; a terminal type without Ss is sent no shape at all."""
import os
import re
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # the checkout stays as it was: no __pycache__ beside the tests
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_session import PtySession, fail  # noqa: E402
from terminal_bytes import MENU, answer_course  # noqa: E402

# xterm-256color: Ss=\E[%p1%d q with 2 for a steady block and 4 for a steady underline;
# Se=\E[2 q.
BLOCK = b"\x1b[2 q"
UNDERLINE = b"\x1b[4 q"
RESET = b"\x1b[2 q"
ANY_SHAPE = re.compile(rb"\x1b\[[0-9]* q")


def shapes(data):
    return ANY_SHAPE.findall(data)


def course_form_then_quit(cardlan, folder, term):
    """The course form answered up to its save question, thrown away, then the program
    quit; the output from the course form on, split at the quit key."""
    session = PtySession([cardlan], env={"TERM": term}, cwd=folder)
    session.wait_for(MENU)
    session.settle()
    form = len(session.output)
    session.send(b"2")
    session.wait_for(b"Course Name:", start=form)
    session.settle()
    answer_course(session, [b"oak ridge"], save=False)
    back = len(session.output)
    session.send(b"\x1b")  # no save
    session.wait_for(MENU, start=back)
    session.settle()
    leaving = len(session.output)
    session.send(b"q")
    if session.wait_exit() != 0:
        fail("quit under TERM=%s" % term)
    session.close()
    return session.output[form:leaving], session.output[leaving:]


def xterm(cardlan, folder):
    form, end = course_form_then_quit(cardlan, folder, "xterm-256color")
    print("xterm-256color, in the course form: %r; at the end: %r" % (shapes(form), shapes(end)))
    name = form.find(b"Course Name:")
    rating = form.find(b"USGA Rating:")
    if rating < 0:
        fail("the rating question was not seen")
    # The block is sent after the update that shows the name question, before any answer.
    block = form.find(BLOCK)
    if not name < block < form.find(b"City:"):
        fail("the course name was not asked with a block cursor (%r)" % shapes(form[:rating]))
    if UNDERLINE in form[:rating]:
        fail("an underline cursor before the rating question")
    if form.find(UNDERLINE, rating) < 0:
        fail("the rating was not asked with an underline cursor (%r)" % shapes(form[rating:]))
    if shapes(form) != [BLOCK, UNDERLINE]:
        fail("the shapes sent in the course form: %r" % shapes(form))
    if shapes(end) != [RESET]:
        fail("the terminal's own cursor shape was not given back at the end: %r" % shapes(end))
    if end.find(RESET) < len(end) - 200:
        fail("the cursor shape was given back long before the end")


def linux(cardlan, folder):
    form, end = course_form_then_quit(cardlan, folder, "linux")
    print("linux: %d shape sequences" % len(shapes(form + end)))
    if shapes(form + end):
        fail("cursor shapes sent to a terminal type without Ss: %r" % shapes(form + end))


def main():
    cardlan = os.path.realpath(sys.argv[1])
    root = tempfile.mkdtemp(prefix="cardlan-shape.")
    try:
        for number, journey in enumerate((xterm, linux)):
            folder = os.path.join(root, "data%d" % number)
            os.makedirs(folder)
            journey(cardlan, folder)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print("cursor shape journey passed")


if __name__ == "__main__":
    main()
