#!/usr/bin/env python3
"""Writes the pages that the game's guide buttons open to BUILD/guide."""

import argparse
import hashlib
import json
import sys
import tempfile
from pathlib import Path

import pages
import pictures


def room_picture(room):
    return f"room-{room}.webp"


def baked_bytes(build, room):
    folder = build / "data/roomAssets/2x" / str(room)
    if not folder.is_dir():
        raise pages.GuideError(f"guide/rooms/{room}.txt: room {room} has no baked art")
    return b"".join(file.read_bytes() for file in sorted(folder.iterdir()))


def write_pages(out, rooms):
    """Returns the files' names. Unchanged files keep their dates."""
    texts = {
        "guide.css": (pages.SOURCES / "guide.css").read_text("utf-8"),
        "quarnith---game-guide.html": pages.game_page(),
    }
    for room in rooms:
        page = pages.room_page(room, room_picture(room), *pictures.ROOM_SIZE)
        texts[f"level-{room}-guide.html"] = page
    for name, text in texts.items():
        if not (out / name).exists() or (out / name).read_text("utf-8") != text:
            (out / name).write_text(text, "utf-8")
    return set(texts)


def write_pictures(out, rooms, args, scratch):
    """Returns the files' names. A picture is made again only if its source has changed."""
    sources = {room_picture(room): baked_bytes(args.build, room) for room in rooms}
    sources["signs.webp"] = pictures.signs_source(args.baker, scratch)
    hashes = {name: hashlib.sha1(source).hexdigest() for name, source in sources.items()}

    record = args.build / "guide-pictures.json"
    made_from = json.loads(record.read_text()) if record.exists() else {}
    due = {n for n in hashes if made_from.get(n) != hashes[n] or not (out / n).exists()}

    if "signs.webp" in due:
        pictures.draw_signs(args.baker, out / "signs.webp", scratch)
    webps = {room: out / room_picture(room) for room in rooms if room_picture(room) in due}
    pictures.photograph_rooms(args.drive, webps, scratch)
    record.write_text(json.dumps(hashes))
    return set(hashes)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path)
    parser.add_argument("--baker", type=Path, required=True)
    parser.add_argument("--drive", type=Path, required=True)
    args = parser.parse_args()

    out = args.build / "guide"
    out.mkdir(exist_ok=True)
    rooms = pages.room_numbers()
    with tempfile.TemporaryDirectory() as scratch:
        wanted = write_pages(out, rooms) | write_pictures(out, rooms, args, Path(scratch))
    for file in out.iterdir():
        if file.name not in wanted:
            file.unlink()


if __name__ == "__main__":
    try:
        main()
    except (pages.GuideError, OSError) as fault:
        sys.exit(str(fault))
