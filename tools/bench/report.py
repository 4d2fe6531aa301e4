"""Measures the native game and prints each figure beside its limit. Needs a display."""

import json
import os
import statistics
import subprocess
import tempfile
import time
from pathlib import Path


def row(figure, measured, limit):
    print(f"{figure:<56}{measured:<46} at most {limit}", flush=True)


def frames():
    output = subprocess.check_output(["build/quarnith-bench-frames", "--benchmark_format=json"])
    runs = {run["name"].split("/iter")[0].replace("/", " "): run for run in json.loads(output)["benchmarks"]}
    rooms = {name: run for name, run in runs.items() if name.startswith("room ")}

    def worst(key):
        name = max(rooms, key=lambda room: rooms[room][key])
        return name, rooms[name][key]

    name, nanoseconds = worst("cpu_time")
    row("a tick and its draw list, busiest room", f"{nanoseconds / 1e6:.4f} ms ({name})", "0.1 ms")
    row("  with a glowing item", f"{runs['roomInPlay']['cpu_time'] / 1e6:.4f} ms", "0.1 ms")
    row("  on the room-select screen", f"{runs['roomSelect']['cpu_time'] / 1e6:.4f} ms", "0.1 ms")
    # A room that deals or launches something by itself allocates at that moment.
    counts = [f"{name}: {run['framesAllocating']:.0f}" for name, run in runs.items() if run["framesAllocating"]]
    row(f"frames of {runs['home']['iterations']} that allocate", ", ".join(counts) or "0", "0 when steady")
    name, calls = worst("drawCalls")
    row("draw calls under a popup, worst room", f"{calls:.0f} ({name})", "12")
    row("frames drawn on the idle home screen", f"{runs['home']['framesDrawn']:.0f}", "0")


def window(mode):
    lines = subprocess.check_output(["build/quarnith-bench-window", mode], text=True).splitlines()
    return {name: float(value) for name, value in map(str.split, lines)}


def start_and_rooms():
    pairs = [(window("bare"), window("start")) for _ in range(9)]
    bare, start = (statistics.median(run["milliseconds"] for run in runs) for runs in zip(*pairs))
    row("start to the home screen, against a bare window",
        f"{start / bare:.2f} times ({start:.0f} ms, {bare:.0f} ms)", "1.5 times")
    rooms = window("rooms")
    row("loading one room's folder at 2x, slowest", f"{rooms['milliseconds']:.1f} ms", "30 ms")
    row("memory above the bare window, after the released rooms",
        f"{rooms['megabytes'] - pairs[0][0]['megabytes']:.0f} MB", "130 MB")


def idle(seconds=15):
    def processor_seconds(process):
        threads = Path(f"/proc/{process.pid}/task").glob("*/schedstat")
        return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9

    with subprocess.Popen("build/quarnith") as game:
        try:
            time.sleep(4)
            before = processor_seconds(game)
            time.sleep(seconds)
            share = (processor_seconds(game) - before) / seconds
        finally:
            game.terminate()
    row("idle home screen with music", f"{share:.1%} of a core", "2%")


def rebuild(what, path, edit):
    """Times the build after a real edit, and then takes the edit back."""
    build = ["cmake", "--build", "build", "--target", "quarnith", "quarnith-drive", "assets", "guide"]
    original = path.read_text()
    try:
        path.write_text(edit(original))
        start = time.monotonic()
        subprocess.run(build, check=True, stdout=subprocess.DEVNULL)
        row(f"rebuild after editing a room's {what}", f"{time.monotonic() - start:.1f} s", "15 s")
    finally:
        path.write_text(original)
        subprocess.run(build, check=True, stdout=subprocess.DEVNULL)


with tempfile.TemporaryDirectory() as store:
    os.environ.update(XDG_DATA_HOME=store, SDL_AUDIODRIVER="dummy")
    frames()
    start_and_rooms()
    idle()
stamp = time.time_ns()  # so that no cache knows the result
rebuild("class", Path("src/levels/rooms/Level2.cpp"), lambda text: f"{text}static_assert({stamp} > 0);\n")
rebuild("sheet", Path("art/rooms/2.svg"), lambda text: text.replace("<use ", f'<use data-edit="{stamp}" '))
