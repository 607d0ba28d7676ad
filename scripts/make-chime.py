#!/usr/bin/env python3
"""Writes assets/chime.wav: a short, soft two-partial "tink" with a fast decay."""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
LENGTH_S = 0.28
PARTIALS = ((2093.0, 1.0), (3136.0, 0.35), (5274.0, 0.12))  # C7, G7, E8
ATTACK_S = 0.004
DECAY_PER_S = 18.0
PEAK = 0.45


def sample(t: float) -> float:
    envelope = min(t / ATTACK_S, 1.0) * math.exp(-DECAY_PER_S * t)
    tone = sum(weight * math.sin(2 * math.pi * freq * t) for freq, weight in PARTIALS)
    return PEAK * envelope * tone / sum(weight for _, weight in PARTIALS)


def main() -> None:
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "chime.wav"
    frames = b"".join(struct.pack("<h", round(32767 * sample(i / RATE))) for i in range(int(RATE * LENGTH_S)))
    with wave.open(str(target), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


if __name__ == "__main__":
    main()
