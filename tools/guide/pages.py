"""The guide's HTML, from the texts and templates under guide/."""

import html
import re
from pathlib import Path
from string import Template

SOURCES = Path(__file__).resolve().parents[2] / "guide"
ROOM_TEXT = re.compile(
    r"Title:(?P<title>.+?)\n\s*\nClue:(?P<clue>.+?)\n\s*\nSolution:(?P<solution>.+)", re.DOTALL
)


class GuideError(Exception):
    """A fault that one line explains."""


def room_numbers():
    return sorted(int(text.stem) for text in (SOURCES / "rooms").glob("*.txt"))


def fill(template, **fields):
    return Template((SOURCES / template).read_text("utf-8")).substitute(fields)


def game_page():
    body = (SOURCES / "game.html").read_text("utf-8")
    return fill("page.html", label="Game guide", title="Ways of the Tomb", body=body)


def room_page(room, picture, width, height):
    source = SOURCES / "rooms" / f"{room}.txt"
    match = ROOM_TEXT.fullmatch(source.read_text("utf-8").strip())
    if not match:
        raise GuideError(f"{source}: expected three paragraphs: Title:, Clue: and Solution:")
    text = {name: html.escape(" ".join(words.split())) for name, words in match.groupdict().items()}
    body = fill("room.html", picture=picture, width=width, height=height, **text)
    return fill("page.html", label=f"Room {room}", title=text["title"], body=body)
