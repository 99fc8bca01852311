#!/usr/bin/env python3
"""Synthesises every sound the panel ships as short 16-bit mono PCM WAV files.

    make_sounds.py --out DIR [--cpp FILE] [--rc FILE] [--folder DIR]

DIR receives every sound; --folder receives the nine files of the sound folder under their shipped names;
--cpp writes the Linux module's embedded resource table, --rc the Windows resource script. Standard
library only, and deterministic: the same bytes on every run.
"""
import argparse
import math
import os
import random
import struct

RATE = 22050

# Named raw-data resources of the playback layer.
NAMED = ["WAV_CLICK1", "WAV_CLICK2", "WAV_CLICK5", "WAV_COMM_STATIC", "WAV_T300", "WAV_T1000"]
# Numbered "WAVE" resources of the sound check.
NUMBERED = {0x6000: "WAV_CLICK1", 0x6020: "WAV_CLICK2", 0x6030: "WAV_CLICK5", 0x6040: "WAV_COMM_STATIC",
            0x6050: "WAV_T300", 0x6060: "WAV_T1000"}
# The sound folder's files.
FILES = {
    "CLEAR.wav": "clear",
    "SL240_GYRO_UP.WAV": "gyro_up",
    "SL240_GYRO_DN.WAV": "gyro_down",
    "240_FP.WAV": "fuel_pump",
    "SL240_BRAKE ON.wav": "brake_on",
    "SL240_BRAKE OFF.wav": "brake_off",
    "SL240_FUEL_SELECT.wav": "fuel_select",
    "SL240_DOOR_OPEN.wav": "door_open",
    "SL240_DOOR_CLOSE.wav": "door_close",
}


def seconds(n):
    return int(n * RATE)


def noise(rng, n):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def lowpass(samples, cutoff):
    a = math.exp(-2.0 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for x in samples:
        y = (1 - a) * x + a * y
        out.append(y)
    return out


def resonator(samples, freq, bandwidth):
    """Two-pole resonance, the formant filter of the voice."""
    r = math.exp(-math.pi * bandwidth / RATE)
    c1, c2 = 2 * r * math.cos(2 * math.pi * freq / RATE), -r * r
    gain = 1 - r
    out, y1, y2 = [], 0.0, 0.0
    for x in samples:
        y = gain * x + c1 * y1 + c2 * y2
        out.append(y)
        y1, y2 = y, y1
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def normalise(samples, peak=0.8):
    top = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / top for s in samples]


def click(rng, length, tone, decay):
    n = seconds(length)
    body = [math.sin(2 * math.pi * tone * i / RATE) * math.exp(-i / (decay * RATE)) for i in range(n)]
    snap = [x * math.exp(-i / (0.002 * RATE)) for i, x in enumerate(noise(rng, n))]
    return normalise(mix(body, snap), 0.7)


def tone(freq, length):
    # Whole cycles, so the loop joins without a click.
    n = seconds(length)
    return [0.5 * math.sin(2 * math.pi * freq * i / RATE) for i in range(n)]


def static(rng):
    hiss = lowpass(noise(rng, seconds(1.0)), 3000)
    crackle = [rng.uniform(-1, 1) if rng.random() < 0.002 else 0.0 for _ in hiss]
    return normalise(mix(hiss, crackle), 0.4)


def glide(start, end, length, shape):
    """A whine whose pitch moves from start to end, loudness by shape(t) for t in 0..1."""
    n = seconds(length)
    phase, out = 0.0, []
    for i in range(n):
        t = i / n
        f = start + (end - start) * t
        phase += 2 * math.pi * f / RATE
        out.append(shape(t) * (0.6 * math.sin(phase) + 0.2 * math.sin(2 * phase) + 0.1 * math.sin(3 * phase)))
    return out


def voice(rng, length, pitch, formants):
    """A voiced vowel: a pulse train through formant resonators, pitch falling slightly."""
    n = seconds(length)
    pulses, phase = [], 0.0
    for i in range(n):
        phase += (pitch * (1 - 0.15 * i / n)) / RATE
        pulses.append(1.0 if phase >= 1.0 else 0.0)
        phase -= math.floor(phase)
    breath = [0.05 * x for x in noise(rng, n)]
    source = mix(pulses, breath)
    out = mix(*[resonator(source, f, bw) for f, bw in formants])
    return [x * math.sin(math.pi * min(1.0, i / n * 1.1)) for i, x in enumerate(out)]


def clear_call(rng):
    # "Clear!": the k-l burst, then the vowel gliding from "ee" to "ah", a short pause after.
    burst = [x * math.exp(-i / (0.01 * RATE)) for i, x in enumerate(lowpass(noise(rng, seconds(0.05)), 4000))]
    ee = voice(rng, 0.25, 140, [(300, 80), (2300, 120), (3000, 150)])
    ah = voice(rng, 0.35, 130, [(700, 90), (1200, 110), (2600, 160)])
    silence = [0.0] * seconds(0.15)
    return normalise(burst, 0.35) + normalise(ee + ah, 0.8) + silence


def fuel_pump(rng):
    n = seconds(2.0)
    buzz = [0.3 * math.sin(2 * math.pi * 120 * i / RATE) for i in range(n)]
    ticks = [0.0] * n
    for start in range(0, n, RATE // 8):
        for i, x in enumerate(click(rng, 0.02, 900, 0.004)):
            if start + i < n:
                ticks[start + i] += x
    return normalise(mix(buzz, ticks), 0.6)


def ratchet(rng, count, spacing, tone_hz):
    out = [0.0] * (seconds(spacing) * count + seconds(0.05))
    for k in range(count):
        for i, x in enumerate(click(rng, 0.03, tone_hz + 40 * k, 0.006)):
            out[seconds(spacing) * k + i] += x
    return normalise(out, 0.7)


def thump(rng, length, freq):
    n = seconds(length)
    body = [math.sin(2 * math.pi * freq * i / RATE) * math.exp(-i / (0.05 * RATE)) for i in range(n)]
    rattle = [x * math.exp(-i / (0.02 * RATE)) for i, x in enumerate(lowpass(noise(rng, n), 1500))]
    return normalise(mix(body, rattle), 0.8)


def door_open(rng):
    latch = click(rng, 0.05, 1500, 0.008)
    creak = glide(180, 260, 0.6, lambda t: 0.3 * math.sin(math.pi * t))
    return normalise(latch + creak, 0.7)


def door_close(rng):
    return normalise(thump(rng, 0.4, 70) + click(rng, 0.05, 1800, 0.006), 0.8)


def synthesise():
    rng = random.Random(240)
    return {
        "WAV_CLICK1": click(rng, 0.06, 700, 0.012),
        "WAV_CLICK2": click(rng, 0.05, 1100, 0.008),
        "WAV_CLICK5": click(rng, 0.03, 2000, 0.004),
        "WAV_COMM_STATIC": static(rng),
        "WAV_T300": tone(300, 1.0),
        "WAV_T1000": tone(1000, 1.0),
        "clear": clear_call(rng),
        "gyro_up": glide(150, 1400, 3.0, lambda t: 0.2 + 0.6 * t),
        "gyro_down": glide(1400, 80, 4.0, lambda t: 0.8 * (1 - t)),
        "fuel_pump": fuel_pump(rng),
        "brake_on": ratchet(rng, 4, 0.06, 1200),
        "brake_off": thump(rng, 0.25, 140),
        "fuel_select": thump(rng, 0.2, 220),
        "door_open": door_open(rng),
        "door_close": door_close(rng),
    }


def wav_bytes(samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    return (b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(data)) + b"WAVE" + b"fmt " +
            struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data)


def write_if_changed(path, content):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == content:
                return
    with open(path, "wb") as f:
        f.write(content)


def cpp_table(sounds, module):
    lines = ["// Generated by assets/make_sounds.py: the module's sound resources, announced to the simulated",
             "// platform while the module image is loaded.",
             "#include \"platform/sim/control.h\"", "", "namespace {", ""]
    for name in NAMED:
        data = sounds[name]
        lines.append("constexpr unsigned char k%s[] = {" % name)
        for i in range(0, len(data), 24):
            lines.append("    " + ",".join(str(b) for b in data[i:i + 24]) + ",")
        lines.append("};")
    lines.append("")
    lines.append("const platform::sim::Resource kResources[] = {")
    for number, name in NUMBERED.items():
        lines.append("    {platform::ResourceType::kWave, 0x%X, nullptr, k%s, sizeof k%s}," % (number, name, name))
    for name in NAMED:
        lines.append("    {platform::ResourceType::kRawData, 0, \"%s\", k%s, sizeof k%s}," % (name, name, name))
    lines += ["};", "",
              "struct ResourceSection {",
              "    ResourceSection() { platform::sim::register_resources(\"%s\", kResources, std::size(kResources)); }" % module,
              "    ~ResourceSection() { platform::sim::unregister_resources(\"%s\"); }" % module,
              "    ResourceSection(const ResourceSection&) = delete;",
              "    ResourceSection& operator=(const ResourceSection&) = delete;",
              "};", "",
              "const ResourceSection kSection;", "", "}  // namespace", ""]
    return "\n".join(lines).encode()


def rc_script(out_dir):
    def quoted(name):
        return "\"" + os.path.join(out_dir, name + ".wav").replace("\\", "/") + "\""
    lines = ["// Generated by assets/make_sounds.py: the module's sound resources."]
    for number, name in NUMBERED.items():
        lines.append("%d WAVE %s" % (number, quoted(name)))
    for name in NAMED:
        lines.append("%s RCDATA %s" % (name, quoted(name)))
    return ("\n".join(lines) + "\n").encode()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--cpp")
    parser.add_argument("--rc")
    parser.add_argument("--folder")
    parser.add_argument("--module", default="sl240pnl")
    args = parser.parse_args()

    sounds = {name: wav_bytes(samples) for name, samples in synthesise().items()}
    os.makedirs(args.out, exist_ok=True)
    for name in NAMED:
        write_if_changed(os.path.join(args.out, name + ".wav"), sounds[name])
    for file_name, key in FILES.items():
        write_if_changed(os.path.join(args.out, file_name), sounds[key])
    if args.folder:
        os.makedirs(args.folder, exist_ok=True)
        for file_name, key in FILES.items():
            write_if_changed(os.path.join(args.folder, file_name), sounds[key])
    if args.cpp:
        write_if_changed(args.cpp, cpp_table(sounds, args.module))
    if args.rc:
        write_if_changed(args.rc, rc_script(os.path.abspath(args.out)))


if __name__ == "__main__":
    main()
