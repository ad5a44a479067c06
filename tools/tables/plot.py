#!/usr/bin/env python3
"""Draws days against rank from the output of `ostrel-drive autoplay`, as a small SVG.

    build/release/bin/ostrel-drive --seed N autoplay --until-rank 20 | tools/tables/plot.py docs/balance-drawn.svg

Each "rank R day D minutes M" line is a point; the shaded bands are the limits of docs/balance.md."""

import re
import sys

WIDTH, HEIGHT, MARGIN = 560, 320, 48
LIMITS = {2: (0, 5 / 1440), 4: (0, 45 / 1440), 10: (3, 10), 20: (30, 120)}


def read(lines):
    points = []
    for line in lines:
        found = re.match(r"rank (\d+) day ([\d.]+) minutes ([\d.]+)", line)
        if found:
            points.append((int(found[1]), float(found[2])))
    return points


def svg(points):
    top_day = max([day for _, day in points] + [high for _, high in LIMITS.values()])
    x = lambda rank: MARGIN + (rank - 1) * (WIDTH - 2 * MARGIN) / 19
    y = lambda day: HEIGHT - MARGIN - day * (HEIGHT - 2 * MARGIN) / top_day
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" font-family="sans-serif" '
             f'font-size="11"><rect width="100%" height="100%" fill="#fbf7ee"/>']
    for rank, (low, high) in LIMITS.items():
        parts.append(f'<rect x="{x(rank) - 6:.1f}" y="{y(high):.1f}" width="12" height="{max(2, y(low) - y(high)):.1f}" '
                     f'fill="#c9e3c4"/>')
    parts.append(f'<line x1="{MARGIN}" y1="{HEIGHT - MARGIN}" x2="{WIDTH - MARGIN}" y2="{HEIGHT - MARGIN}" '
                 f'stroke="#333"/><line x1="{MARGIN}" y1="{MARGIN}" x2="{MARGIN}" y2="{HEIGHT - MARGIN}" stroke="#333"/>')
    for rank in range(1, 21):
        parts.append(f'<text x="{x(rank):.1f}" y="{HEIGHT - MARGIN + 16}" text-anchor="middle">{rank}</text>')
    for step in range(0, 6):
        day = top_day * step / 5
        parts.append(f'<text x="{MARGIN - 6}" y="{y(day) + 4:.1f}" text-anchor="end">{day:.0f}</text>')
    parts.append(f'<text x="{WIDTH / 2}" y="{HEIGHT - 10}" text-anchor="middle">rank</text>')
    parts.append(f'<text x="14" y="{HEIGHT / 2}" transform="rotate(-90 14 {HEIGHT / 2})" text-anchor="middle">'
                 f'days since the first start</text>')
    if points:
        line = " ".join(f"{x(rank):.1f},{y(day):.1f}" for rank, day in [(1, 0)] + points)
        parts.append(f'<polyline points="{line}" fill="none" stroke="#8a2b2b" stroke-width="2"/>')
        parts += [f'<circle cx="{x(rank):.1f}" cy="{y(day):.1f}" r="3" fill="#8a2b2b"/>' for rank, day in points]
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: ostrel-drive autoplay --until-rank N | plot.py FILE.svg")
    with open(sys.argv[1], "w") as out:
        out.write(svg(read(sys.stdin)))


if __name__ == "__main__":
    main()
