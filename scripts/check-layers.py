#!/usr/bin/env python3
"""Fails when a source includes a header of a layer above its own.

Each layer lists the layers it may include; a layer always uses itself. Tools, tests,
benchmarks and fuzz targets sit above every layer and are not checked."""
import pathlib
import re
import sys

# Bottom to top. The composition root in game/ builds everything and is used by nothing.
ALLOWED = {
    "engine": [],
    "framework": ["engine"],
    "records": ["framework", "engine"],
    "app": ["records", "framework", "engine"],
    "services": ["app", "records", "framework", "engine"],
    "core": ["services", "app", "records", "framework", "engine"],
    "strategy": ["core", "services", "app", "records", "framework", "engine"],
    "ui": ["strategy", "core", "services", "app", "records", "framework", "engine"],
    "game": ["ui", "strategy", "core", "services", "app", "records", "framework", "engine"],
}

# Known upward includes, each to be replaced by an event or an interface. The play loop asks the
# features for today's challenge, the favourites and the guide, and the player's progress tells
# the daily tasks, experiments, attribution and leaderboard of every passed level.
EXCEPTIONS = {
    ("core/game/GameManager.cpp", "strategy/StrategyManager.h"),
    ("core/player/PlayerManager.cpp", "strategy/StrategyManager.h"),
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    faults = []
    for layer, allowed in ALLOWED.items():
        usable = set(allowed) | {layer}
        for source in sorted((root / layer).rglob("*")):
            if source.suffix not in (".h", ".cpp", ".in"):
                continue
            text = source.read_text(encoding="utf-8", errors="replace")
            for match in INCLUDE.finditer(text):
                target = match.group(1).split("/", 1)[0]
                name = source.relative_to(root).as_posix()
                if (name, match.group(1)) in EXCEPTIONS:
                    continue
                if target in ALLOWED and target not in usable:
                    line = text.count("\n", 0, match.start()) + 1
                    faults.append(f"{name}:{line}: {layer}/ may not include "
                                  f"\"{match.group(1)}\" ({target}/ is above it)")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} upward include(s): move the code down, or reach it through an "
              "event or an interface the upper layer fills (layer table in scripts/check-layers.py)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
