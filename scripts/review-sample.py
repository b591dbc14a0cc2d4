#!/usr/bin/env python3
"""Draws the hand-review sample from a built level table: 60 verse and 30 fact questions
(seeded), printed as the rows of the review file with an empty verdict.

    python3 scripts/review-sample.py build/content/English/Level.csv [seed]
"""
import csv
import random
import sys


def main():
    path = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 4099
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    verse = [r for r in rows if "{0}" in r["Question"]]
    fact = [r for r in rows if "{0}" not in r["Question"]]
    rng = random.Random(seed)
    for title, picked in (("Verse questions", rng.sample(verse, 60)), ("Fact questions", rng.sample(fact, 30))):
        print(f"## {title}\n")
        print("| # | Level | Source | Question | Answer | Wrong options | Verdict |")
        print("|---|---|---|---|---|---|---|")
        for n, r in enumerate(picked, 1):
            wrong = "; ".join(r[f"Option{k}"] for k in (1, 2, 3))
            print(f"| {n} | {r['Level']} | {r['Source']} | {r['Question']} | {r['Answer']} | {wrong} | |")
        print()


if __name__ == "__main__":
    main()
