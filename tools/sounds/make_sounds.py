#!/usr/bin/env python3
"""Writes the game's stand-in sound clips: short synthesised tones and noise bursts as 8 kHz mono 8-bit WAV.

Run from the repository root: python3 tools/sounds/make_sounds.py
The output is committed (assets/resources/Sounds/); running again gives the same bytes.
"""
import math
import os
import random
import struct
import wave

RATE = 8000
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "resources", "Sounds")


def envelope(i, n, attack=0.01, release=0.3):
    t = i / n
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (1.0 - t) / release) if release > 0 else 1.0
    return a * r


def tone(freqs, seconds, volume=0.6, release=0.3):
    """A sweep through the given frequencies (one segment each), softened at both ends."""
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        seg = min(len(freqs) - 1, i * len(freqs) // n)
        phase += 2 * math.pi * freqs[seg] / RATE
        out.append(math.sin(phase) * volume * envelope(i, n, release=release))
    return out


def noise(seconds, volume=0.5, seed=1, decay=6.0):
    rnd = random.Random(seed)
    n = int(RATE * seconds)
    return [rnd.uniform(-1, 1) * volume * math.exp(-decay * i / n) for i in range(n)]


def melody(notes, beat, volume=0.35):
    """Plain square-ish notes for the music loops; every note ends at zero so the loop has no click."""
    out = []
    for f in notes:
        n = int(RATE * beat)
        for i in range(n):
            s = 0.0 if f == 0 else (1.0 if math.sin(2 * math.pi * f * i / RATE) >= 0 else -1.0) * 0.5
            s += 0.0 if f == 0 else math.sin(2 * math.pi * f / 2 * i / RATE) * 0.5
            out.append(s * volume * envelope(i, n, attack=0.05, release=0.2))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".wav")
    data = bytes(max(0, min(255, int(128 + s * 127))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(data)
    print(f"{os.path.relpath(path)}: {len(data) / RATE:.2f} s, {os.path.getsize(path)} bytes")


def main():
    write("ui_in", tone([520, 660, 880], 0.18))
    write("ui_out", tone([880, 660, 520], 0.18))
    write("button_down", tone([1200], 0.05, release=0.6))
    write("button_up", tone([900], 0.05, release=0.6))
    write("hit", mix(noise(0.12, 0.6, seed=2, decay=9), tone([180, 120], 0.12, 0.4)))
    write("death", mix(noise(0.45, 0.4, seed=3, decay=4), tone([300, 220, 160, 110], 0.45, 0.4)))
    write("success", tone([523, 659, 784, 1047], 0.4, 0.5))
    write("fail", tone([392, 330, 262], 0.4, 0.5))
    write("star", tone([1319, 1568], 0.2, 0.45))
    # Music loops: two short phrases, looped by their rows.
    write("music_home", melody([262, 330, 392, 330, 294, 349, 440, 349], 0.2))
    write("music_fight", melody([220, 0, 220, 262, 196, 0, 196, 247], 0.14, volume=0.4))
    write("music_boss", melody([147, 156, 147, 0, 139, 147, 0, 110], 0.15, volume=0.45))


if __name__ == "__main__":
    main()
