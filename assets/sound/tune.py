"""Synthesises the background tune, for lyre, flute and frame drum, as a WAV file that loops."""

import math
import random
import sys
import wave
from array import array
from functools import cache

RATE = 22050
EIGHTH = 5292  # samples; a bar has six
BAR = 6 * EIGHTH
PEAK = .7

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORDS = {"Dm": "D3 A3 D4 F4", "C": "C3 G3 C4 E4", "G": "G2 G3 B3 D4", "F": "F3 A3 C4 F4",
          "Am": "A2 A3 C4 E4"}
PICKING = (0, 1, 2, 3, 2, 1)

# In the Dorian mode. Each bar is a chord and the flute's notes, with their lengths in eighths.
BARS = (
    ("Dm", "D5:3 A4:2 D5:1"), ("C", "E5:2 F5:1 G5:2 E5:1"), ("Dm", "F5:2 E5:1 D5:2 C5:1"),
    ("Am", "A4:5"), ("Dm", "D5:3 F5:2 G5:1"), ("F", "A5:3 G5:2 F5:1"),
    ("C", "E5:2 D5:1 C5:2 E5:1"), ("Dm", "D5:5"), ("F", "A5:2 A5:1 C6:2 A5:1"),
    ("G", "B5:2 A5:1 G5:3"), ("F", "A5:2 G5:1 F5:1 G5:1 A5:1"), ("C", "G5:2 E5:3"),
    ("Dm", "F5:2 E5:1 D5:3"), ("G", "B4:2 D5:1 G5:3"), ("C", "E5:1 F5:1 E5:1 C5:2 E5:1"),
    ("Dm", "D5:4"),
)
# A stroke is its eighth in the bar, the pitch of the skin and its strength.
STROKES = ((0, 70, .5), (2, 190, .1), (3, 95, .3), (5, 190, .14))
ECHOES = ((.11, .2), (.23, .13), (.37, .08))  # seconds, strength


def radians_per_sample(note):
    above_a4 = SEMITONES[note[0]] - 9 + 12 * (int(note[1]) - 4)
    return math.tau * 440 * 2 ** (above_a4 / 12) / RATE


def shaped(samples, attack, release):
    """The samples faded in and out over so many seconds, so that they do not click."""
    return [value * min(1, i / (attack * RATE), (len(samples) - i) / (release * RATE))
            for i, value in enumerate(samples)]


@cache
def lyre(note):
    """A plucked string, whose higher partials die sooner."""
    step, samples = radians_per_sample(note), [0.] * RATE
    for partial, level in enumerate((1, .6, .35, .2, .1), 1):
        decay = -(2 + 1.6 * partial) / RATE
        samples = [value + level * math.exp(decay * i) * math.sin(partial * step * i)
                   for i, value in enumerate(samples)]
    return shaped(samples, .003, .2)


@cache
def flute(note, eighths):
    """A soft tone with a little breath, and a vibrato that grows as it is held."""
    step, breath, samples = radians_per_sample(note), random.Random(note), []
    for i in range(eighths * EIGHTH):
        time = i / RATE
        phase = step * (i + 4 * min(1, time * 1.5) * math.sin(math.tau * 5 * time))
        tone = math.sin(phase) + .22 * math.sin(2 * phase) + .08 * math.sin(3 * phase)
        samples.append((tone + breath.uniform(-.02, .02)) * (1 - .25 * time))
    return shaped(samples, .04, .08)


@cache
def drum(pitch):
    """A skin whose pitch falls after the slap of the hand."""
    slap, samples = random.Random(pitch), []
    for i in range(RATE // 3):
        time = i / RATE
        phase = math.tau * pitch * (time + .03 * (1 - math.exp(-35 * time)))
        samples.append(math.sin(phase) * math.exp(-pitch * time / 6)
                       + slap.uniform(-.3, .3) * math.exp(-90 * time))
    return shaped(samples, .002, .05)


def score():
    """Every sound as its first sample, its samples and its strength."""
    for number, (chord, melody) in enumerate(BARS):
        start, strings = number * BAR, CHORDS[chord].split()
        for eighth, string in enumerate(PICKING):
            yield start + eighth * EIGHTH, lyre(strings[string]), .14 if eighth % 3 else .2
        for eighth, pitch, strength in STROKES:
            yield start + eighth * EIGHTH, drum(pitch), strength
        for note, eighths in (entry.split(":") for entry in melody.split()):
            yield start, flute(note, int(eighths)), .24
            start += int(eighths) * EIGHTH


def mixed():
    """One round of the tune. What rings on past its end sounds at its start, hiding the seam."""
    length = len(BARS) * BAR
    track = [0.] * (length + RATE)
    for start, samples, strength in score():
        span = slice(start, start + len(samples))
        track[span] = [old + strength * new for old, new in zip(track[span], samples)]
    loop = [a + b for a, b in zip(track, track[length:])] + track[RATE:length]
    for seconds, strength in ECHOES:
        delay = round(seconds * RATE)
        loop = [now + strength * past for now, past in zip(loop, loop[-delay:] + loop[:-delay])]
    return loop


def main(path):
    loop = mixed()
    gain = PEAK * 32767 / max(map(abs, loop))
    with wave.open(path, "wb") as output:
        output.setnchannels(1)
        output.setsampwidth(2)
        output.setframerate(RATE)
        output.writeframes(array("h", (round(value * gain) for value in loop)).tobytes())


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: tune.py OUTPUT.wav")
    main(sys.argv[1])
