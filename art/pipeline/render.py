"""Turns SVG into PNG, through a cache that all checkouts of one user share."""

import hashlib
import os
import subprocess
import time
from pathlib import Path

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "ostrel" / "pictures"
CACHE_SECONDS = 14 * 24 * 3600


def replace_file(file, data):
    """Nobody ever sees half a file, and a file that is already right keeps its date."""
    if file.exists() and file.read_bytes() == data:
        return
    file.parent.mkdir(parents=True, exist_ok=True)
    draft = file.with_name(f"{file.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(file)


def convert(svg, zoom):
    command = ["rsvg-convert", "--unlimited", "--zoom", str(zoom)]
    return subprocess.run(command, input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout


def render(svg, zoom):
    cached = CACHE / f"{hashlib.sha256(svg.encode()).hexdigest()[:32]}-{zoom}.png"
    try:
        os.utime(cached)
        return cached.read_bytes()
    except OSError:
        png = convert(svg, zoom)
    try:
        replace_file(cached, png)
    except OSError:
        pass  # Without a writable cache the build is only slower.
    return png


def prune_cache():
    for file in CACHE.glob("*.png"):
        try:
            if file.stat().st_mtime < time.time() - CACHE_SECONDS:
                file.unlink()
        except OSError:
            pass  # Another build came first.
