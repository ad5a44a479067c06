#!/usr/bin/env python3
"""usage: build.py OUT_DIR

Builds the atlases, skeletons and generated prefabs. docs/art.md says how to add a picture.
"""

import hashlib
import os
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

from pipeline.atlas import pack
from pipeline.catalog import collect, element, sources
from pipeline.render import prune_cache, render, replace_file

MANIFEST = "pictures.manifest"  # the fingerprint of the sources, then the files that were built from them


def render_all(jobs, out):
    """`jobs` maps a file name to its SVG and zoom."""
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        largest_first = sorted(jobs, key=lambda file: -len(jobs[file][0]))
        running = {pool.submit(render, *jobs[file]): file for file in largest_first}
        for count, job in enumerate(as_completed(running), 1):
            replace_file(out / running[job], job.result())
            if count % 10 == 0 or count == len(jobs):
                print(f"Pictures: {count} of {len(jobs)}", flush=True)


def build(out):
    """Returns the names of the files."""
    catalog = collect()
    pages = [page for name, sprites in sorted(catalog.atlases.items()) for page in pack(name, sprites)]
    jobs = {file: (svg, 1) for file, svg in catalog.pictures.items()}
    for page in pages:
        svg = page.svg()
        jobs.update({f"{page.file}.png": (svg, 1), f"{page.file}.half.png": (svg, .5)})
    render_all(jobs, out)

    documents = {**catalog.documents, "Sprites.xml": element("Sprites", [page.listing() for page in pages])}
    for file, xml in documents.items():
        replace_file(out / file, (xml + "\n").encode())
    return [*jobs, *documents]


def main(out):
    fingerprint = hashlib.sha256(b"".join(file.read_bytes() for file in sources())).hexdigest()
    manifest = out / MANIFEST
    built_from, *old_files = manifest.read_text().splitlines() if manifest.exists() else [None]
    if built_from == fingerprint and all((out / file).exists() for file in old_files):
        return
    # A build that is interrupted from here on must not pass for the previous one.
    replace_file(manifest, "\n".join(["unfinished", *old_files]).encode())
    files = build(out)
    for stale in set(old_files) - set(files):
        (out / stale).unlink(missing_ok=True)
    replace_file(manifest, "\n".join([fingerprint, *files]).encode())
    prune_cache()


if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1].startswith("-"):
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
