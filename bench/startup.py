#!/usr/bin/env python3
"""Cold start of the whole game process, headless: the median of ten runs to the first frame
(aim 30 ms) and to the home screen (aim 100 ms), and the peak memory of a start-up that reaches
home (aim 1.3x the decoded texts plus 40 MB). Usage: startup.py [BUILD_DIR] [RUNS]."""
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

peak_only = len(sys.argv) > 1 and sys.argv[1] == "--peak"
arguments = sys.argv[2:] if peak_only else sys.argv[1:]
build = arguments[0] if arguments else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build")
runs = int(arguments[1]) if len(arguments) > 1 else 10
game = os.path.join(build, "orvane")
resources = os.path.join(build, "resources", "Orvane")


def folder_bytes(folder):
    return sum(os.path.getsize(os.path.join(root, f)) for root, _, files in os.walk(folder) for f in files)


def decoded_text_bytes():
    """Bytes of what start-up reads: the level tables (deciphered to about their own size) and
    the Bibles of the languages that have them; the other languages play those and read no
    Bible of their own."""
    levels = os.path.join(resources, "Levels")
    languages = sorted(os.listdir(levels)) if os.path.isdir(levels) else []
    return sum(folder_bytes(os.path.join(levels, language)) + folder_bytes(os.path.join(resources, "Bibles", language))
               for language in languages)


def run(args, script_text=None):
    """Seconds the process took and its peak resident memory in bytes."""
    with tempfile.TemporaryDirectory() as scratch:
        command = [game, "--headless", "--data-dir", os.path.join(scratch, "data")] + args
        if script_text is not None:
            script = os.path.join(scratch, "script.txt")
            with open(script, "w") as out:
                out.write(script_text)
            command += ["--script", script]
        before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        start = time.perf_counter()
        done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        seconds = time.perf_counter() - start
        if done.returncode != 0:
            sys.exit(f"{' '.join(command)} failed with {done.returncode}")
        peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        return seconds, max(peak, before) * 1024


def median_ms(args, script_text=None):
    return statistics.median(run(args, script_text)[0] for _ in range(runs)) * 1e3


def main():
    if not os.path.exists(game):
        sys.exit(f"no game at {game}: build first")
    print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores; median of {runs} runs")
    first = median_ms(["--frames", "1"])
    home = median_ms([], "await-view Home 5\n")
    print(f"start to first frame        {first:7.1f} ms   aim <= 30 ms")
    print(f"start to the home screen    {home:7.1f} ms   aim <= 100 ms")
    # One process alone, so the peak is its own.
    peak = subprocess.run([sys.executable, __file__, "--peak", build], capture_output=True, text=True).stdout.strip()
    aim = 1.3 * decoded_text_bytes() + 40e6
    print(f"peak memory at home         {float(peak) / 1e6:7.1f} MB   aim <= {aim / 1e6:.1f} MB")


if __name__ == "__main__":
    if peak_only:
        print(run([], "await-view Home 5\n")[1])
    else:
        main()
