"""The guide's pictures: the rooms as the game shows them, and the signs."""

import json
import subprocess
from concurrent.futures import ThreadPoolExecutor

from pages import SOURCES, GuideError

ROOM_CROP = (0, 0, 640, 724)  # of a 640x960 screen: all above the toolbar
ROOM_SIZE = (480, 543)
ROOM_BYTES = 25_000
FADE_TICKS = 90
SIGNS = SOURCES / "signs.svg"


def run(*command, stdin=None):
    done = subprocess.run(list(map(str, command)), input=stdin, capture_output=True, text=True)
    if done.returncode:
        raise GuideError(f"{command[0]} failed: {done.stderr.strip()}")
    return done.stdout


def to_webp(png, webp, *options):
    run("cwebp", "-quiet", "-m", 6, "-sharp_yuv", *options, png, "-o", webp)


def photograph_room(drive, room, webp, scratch):
    # A game of its own for each room, so that no picture depends on which others were due.
    store = scratch / f"store-{room}"
    store.mkdir()
    (store / "Quarnith.json").write_text(json.dumps({"InstructionsShowed": True}))
    shot = scratch / f"{room}.png"
    script = f"room {room}\ntick {FADE_TICKS}\nshot {shot}\n"
    answers = run(drive, "--released", 100, "--store", store, stdin=script)
    for answer in map(json.loads, answers.splitlines()):
        if "error" in answer:
            raise GuideError(f"room {room} cannot be photographed: {answer['error']}")
    to_webp(shot, webp, "-crop", *ROOM_CROP, "-resize", *ROOM_SIZE, "-size", ROOM_BYTES)


def photograph_rooms(drive, webps, scratch):
    """`webps` maps room numbers to the files to write."""
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(lambda room: photograph_room(drive, room, webps[room], scratch), webps))


def signs_source(baker, scratch):
    """The signs' sheet with all that it takes from the kit."""
    run(baker, "--flatten", SIGNS, scratch / "signs.svg")
    return (scratch / "signs.svg").read_bytes()


def draw_signs(baker, webp, scratch):
    run(baker, "--preview", SIGNS, scratch / "signs.png", 3)
    to_webp(scratch / "signs.png", webp, "-q", 85)
