#!/usr/bin/env python3
"""Start-up time, idle memory and idle CPU of the real brevola program on a private X server.

Usage: startup_bench.py PATH_TO_BREVOLA [--idle-seconds 60]
Targets: first frame under 400 ms, under 60 MB resident after 10 s, idle CPU under 0.1 % of a core.
"""

import argparse
import os
import statistics
import subprocess
import tempfile
import time

FIRST_FRAME_LINE = "[BrevolaApp] first frame drawn"


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1440x900x24", "-nolisten", "tcp"],
                              pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        return server, ":" + pipe.readline().strip()


def first_frame_ms(binary, env):
    """Milliseconds from starting the process to its first drawn frame."""
    started = time.monotonic()
    process = subprocess.Popen([binary], env=env, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    for line in process.stderr:
        if FIRST_FRAME_LINE in line:
            elapsed = (time.monotonic() - started) * 1000
            return process, elapsed
    raise RuntimeError("brevola ended before drawing a frame")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def run_time_seconds(pid):
    """CPU time of the whole process to the nanosecond (the scheduler's own account), where the
    tick-based figure above moves in steps of 10 ms. Read from the process's CPU clock, which
    keeps the time of threads that have ended: summing the live threads would lose it, and a
    thread pool's idle thread ending during the window would make the figure negative."""
    process_cpu_clock = ((~pid) << 3) | 2  # clock_getcpuclockid(pid): CPUCLOCK_SCHED
    return time.clock_gettime(process_cpu_clock)


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--idle-seconds", type=int, default=60)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    server, display = start_xvfb()
    home = tempfile.TemporaryDirectory()
    env = {**os.environ, "DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "BREVOLA_STARTUP_TRACE": "1",
           "XDG_DATA_HOME": home.name + "/data", "XDG_CACHE_HOME": home.name + "/cache",
           "XDG_CONFIG_HOME": home.name + "/config"}
    try:
        times = []
        for run in range(args.runs + 1):
            process, elapsed = first_frame_ms(args.binary, env)
            if run > 0:  # the first run creates the database
                times.append(elapsed)
            if run < args.runs:
                process.terminate()
                process.wait(timeout=10)
        print(f"first frame: median {statistics.median(times):.0f} ms, "
              f"min {min(times):.0f} ms, max {max(times):.0f} ms over {len(times)} starts")

        time.sleep(10)
        print(f"resident memory after 10 s idle: {resident_mb(process.pid):.1f} MB")
        before, before_exact = cpu_seconds(process.pid), run_time_seconds(process.pid)
        time.sleep(args.idle_seconds)
        used = cpu_seconds(process.pid) - before
        used_exact = run_time_seconds(process.pid) - before_exact
        print(f"idle CPU over {args.idle_seconds} s: {100 * used / args.idle_seconds:.3f} % of a core "
              f"(scheduler's account: {100 * used_exact / args.idle_seconds:.4f} %)")
        process.terminate()
        process.wait(timeout=10)
    finally:
        server.terminate()
        home.cleanup()


if __name__ == "__main__":
    main()
