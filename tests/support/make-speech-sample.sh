#!/usr/bin/env bash
# Remakes speech_sample.mp3, the audio the test API server returns for speech requests:
# a short spoken sentence, mono, small enough to commit. Needs the Debian packages
# espeak-ng and lame (only to remake the file; the tests use the committed copy).
set -euo pipefail
cd "$(dirname "$0")"
wave=$(mktemp --suffix=.wav)
trap 'rm -f "$wave"' EXIT
espeak-ng -v en-us -s 150 -w "$wave" "I trust my judgment and decisions."
lame --quiet -m m -b 24 --resample 16 "$wave" speech_sample.mp3
