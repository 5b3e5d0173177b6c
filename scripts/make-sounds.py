#!/usr/bin/env python3
"""Writes the suite's notice sounds and the about box's music into data/.

Standard library only; the output is committed, so this runs only when a sound changes.
Deterministic: the same script always writes the same bytes.
"""
import math
import os
import random
import struct
import wave

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


def note(name):
    """Frequency of a note such as "A4", "C#5", "Eb3"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    n = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        n, rest = n + 1, rest[1:]
    elif rest[0] == "b":
        n, rest = n - 1, rest[1:]
    return 440.0 * 2 ** ((n + 12 * (int(rest) - 4)) / 12)


def bell(rate, freq, length, decay=7.0, partials=((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05))):
    """A soft struck tone: a few partials under an exponential decay and a short attack."""
    out = []
    attack = int(rate * 0.006)
    for i in range(int(rate * length)):
        t = i / rate
        env = math.exp(-decay * t) * (min(1.0, i / attack) if attack else 1.0)
        s = sum(a * math.sin(2 * math.pi * freq * k * t) * math.exp(-k * 1.5 * t) for k, a in partials)
        out.append(env * s)
    return out


def pluck(rate, freq, length, rng, damping=0.996):
    """Karplus-Strong string: a burst of noise through a delay line that loses its highs."""
    period = max(2, int(round(rate / freq)))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    out = []
    for i in range(int(rate * length)):
        a = line[i % period]
        b = line[(i + 1) % period]
        line[i % period] = damping * 0.5 * (a + b)
        out.append(a)
    # Fade the tail so notes never click off.
    fade = min(len(out), int(rate * 0.02))
    for j in range(fade):
        out[-1 - j] *= j / fade
    return out


def mix(buffer, samples, start, gain=1.0):
    end = start + len(samples)
    if end > len(buffer):
        buffer.extend([0.0] * (end - len(buffer)))
    for i, s in enumerate(samples):
        buffer[start + i] += gain * s


def write(name, rate, samples, level=0.6):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = level * 32767 / peak
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(os.path.join(DATA, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


def chime(rate, notes, spacing, length, decay):
    buffer = []
    for k, n in enumerate(notes):
        mix(buffer, bell(rate, note(n), length, decay), int(k * spacing * rate))
    return buffer


def squelch(rate):
    """A wet splat for a deleted file: a noise burst through a resonance that falls in pitch."""
    rng = random.Random(4711)
    out = []
    low = 0.0
    band = 0.0
    length = 0.35
    for i in range(int(rate * length)):
        t = i / rate
        freq = 900.0 * math.exp(-7.0 * t) + 120.0
        f = 2 * math.sin(math.pi * freq / rate)
        x = rng.uniform(-1, 1) * math.exp(-9.0 * t) * min(1.0, i / (rate * 0.004))
        # State-variable filter, band-pass output: the noise takes the falling "ploop".
        high = x - low - 0.25 * band
        band += f * high
        low += f * band
        out.append(band)
    fade = int(rate * 0.03)
    for j in range(fade):
        out[-1 - j] *= j / fade
    return out


def blues(rate):
    """Four bars of a swung boogie in A with a little melody, about 7 seconds."""
    rng = random.Random(1955)
    beat = 60 / 132
    long8, short8 = beat * 2 / 3, beat / 3
    bass_bars = [
        ["A2", "C#3", "E3", "F#3", "G3", "F#3", "E3", "C#3"],
        ["D3", "F#3", "A3", "B3", "C4", "B3", "A3", "F#3"],
        ["A2", "C#3", "E3", "F#3", "G3", "F#3", "E3", "C#3"],
        ["E3", "G#3", "B3", "C#4", "D4", "C#4", "B3", "G#3"],
    ]
    melody = [  # (beat position, note, length in beats)
        (0.0, "E5", 1.0), (1.0, "G5", 0.67), (1.67, "A5", 1.33), (3.0, "C5", 0.67), (3.67, "A4", 0.33),
        (4.0, "F#5", 1.0), (5.0, "A5", 0.67), (5.67, "C6", 1.0), (6.67, "A5", 1.33),
        (8.0, "E5", 0.67), (8.67, "G5", 0.33), (9.0, "A5", 1.0), (10.0, "C5", 0.67), (10.67, "A4", 1.33),
        (12.0, "B4", 0.67), (12.67, "D5", 0.33), (13.0, "E5", 1.0), (14.0, "G#4", 1.0), (15.0, "B4", 1.0),
    ]
    buffer = []
    t = 0.0
    for bar in bass_bars:
        for k, n in enumerate(bar):
            length = long8 if k % 2 == 0 else short8
            mix(buffer, pluck(rate, note(n), length * 1.6, rng, 0.995), int(t * rate), 0.9)
            t += length
    for pos, n, length in melody:
        mix(buffer, bell(rate, note(n), length * beat + 0.25, decay=3.5,
                         partials=((1, 1.0), (2, 0.25), (3, 0.08))), int(pos * beat * rate), 0.35)
    # Closing chord: A7.
    end = int(t * rate)
    for n in ("A2", "E3", "G3", "C#4", "A4"):
        mix(buffer, pluck(rate, note(n), 2.0, rng, 0.997), end, 0.5)
    mix(buffer, bell(rate, note("A5"), 2.0, decay=2.2), end, 0.3)
    return buffer


def main():
    os.makedirs(DATA, exist_ok=True)
    rate = 22050
    write("Infozeichen.wav", rate, chime(rate, ["E6", "B6"], 0.09, 0.45, 9.0), 0.5)
    write("Fragezeichen.wav", rate, chime(rate, ["G5", "D6"], 0.13, 0.5, 8.0), 0.5)
    write("Ausrufezeichen.wav", rate, chime(rate, ["A5", "A5", "E6"], 0.08, 0.4, 10.0), 0.55)
    write("Stoppzeichen.wav", rate, chime(rate, ["E5", "A4"], 0.14, 0.55, 7.0), 0.55)
    write("Blues.wav", 11025, blues(11025), 0.6)
    write("Matsch.wav", rate, squelch(rate), 0.55)


if __name__ == "__main__":
    main()
