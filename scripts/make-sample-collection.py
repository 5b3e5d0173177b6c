#!/usr/bin/env python3
"""Writes Raderuzado's sample collection into data/: a few painted landscapes as JPEG
(1280 x 800) and their picture list "Wallpaper.ini", so that a first start in the program
folder shows a collection.

Standard library only (a small baseline JPEG encoder is below); the output is committed,
so this runs only when a picture changes. Deterministic: the same script always writes
the same bytes. Run: /usr/bin/python3 scripts/make-sample-collection.py
"""
import math
import os
import random
import struct
import uuid
from operator import mul

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
WIDTH, HEIGHT = 1280, 800
QUALITY = 82

# ---------------------------------------------------------------------------------------
# Baseline JPEG (JFIF, 4:2:0, the standard Huffman tables of ITU T.81 Annex K)

ZIGZAG = [
    0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27,
    20, 13, 6, 7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58,
    59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63]

LUMA_Q = [
    16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56,
    14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
CHROMA_Q = [
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99,
    47, 66, 99, 99, 99, 99, 99, 99] + [99] * 32

DC_LUMA = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
DC_CHROMA = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
AC_LUMA = ([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d], bytes.fromhex(
    "01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435363738393a"
    "434445464748494a535455565758595a636465666768696a737475767778797a838485868788898a92939495969798999aa2a3a4a5a6a7a8a9"
    "aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9fa"))
AC_CHROMA = ([0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77], bytes.fromhex(
    "000102031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a262728292a35363738"
    "393a434445464748494a535455565758595a636465666768696a737475767778797a82838485868788898a92939495969798999aa2a3a4a5"
    "a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8f9fa"))


def scaled_table(base):
    scale = 5000 // QUALITY if QUALITY < 50 else 200 - QUALITY * 2
    return [min(255, max(1, (q * scale + 50) // 100)) for q in base]


def huffman_codes(table):
    counts, symbols = table
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            codes[symbols[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


# Orthonormal 8-point DCT-II as a matrix: out[u] = sum(COS[u][x] * in[x]).
COS = [[(math.sqrt(0.5) if u == 0 else 1.0) * 0.5 * math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)]
       for u in range(8)]


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.n = 0

    def write(self, value, length):
        self.acc = (self.acc << length) | (value & ((1 << length) - 1))
        self.n += length
        while self.n >= 8:
            self.n -= 8
            byte = (self.acc >> self.n) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)  # byte stuffing
        self.acc &= (1 << self.n) - 1

    def flush(self):
        if self.n:
            self.write(0x7F, 8 - self.n)  # pad with ones


def magnitude(v):
    length = abs(v).bit_length()
    return (v if v >= 0 else v + (1 << length) - 1), length


def encode_block(bits, block, qtable, dc_codes, ac_codes, prev_dc):
    rows = [[sum(map(mul, c, block[r * 8:r * 8 + 8])) for c in COS] for r in range(8)]
    coef = [0.0] * 64
    for u in range(8):
        column = [rows[r][u] for r in range(8)]
        for v in range(8):
            coef[v * 8 + u] = sum(map(mul, COS[v], column))
    quant = [int(round(coef[z] / qtable[z])) for z in ZIGZAG]
    diff = quant[0] - prev_dc
    value, length = magnitude(diff)
    code, clen = dc_codes[length]
    bits.write(code, clen)
    if length:
        bits.write(value, length)
    run = 0
    for k in range(1, 64):
        a = quant[k]
        if a == 0:
            run += 1
            continue
        while run > 15:
            code, clen = ac_codes[0xF0]
            bits.write(code, clen)
            run -= 16
        value, length = magnitude(a)
        code, clen = ac_codes[(run << 4) | length]
        bits.write(code, clen)
        bits.write(value, length)
        run = 0
    if run:
        code, clen = ac_codes[0x00]
        bits.write(code, clen)
    return quant[0]


def write_jpeg(path, pixels):
    """pixels: HEIGHT rows of WIDTH (r, g, b) tuples, 0..255; sizes multiples of 16."""
    lq, cq = scaled_table(LUMA_Q), scaled_table(CHROMA_Q)  # natural (row by row) order
    ys, cbs, crs = [], [], []
    for row in pixels:
        ys.append([0.299 * r + 0.587 * g + 0.114 * b - 128 for r, g, b in row])
        cbs.append([-0.168736 * r - 0.331264 * g + 0.5 * b for r, g, b in row])
        crs.append([0.5 * r - 0.418688 * g - 0.081312 * b for r, g, b in row])

    def sub(plane):
        out = []
        for y in range(0, HEIGHT, 2):
            a, b = plane[y], plane[y + 1]
            out.append([(a[x] + a[x + 1] + b[x] + b[x + 1]) * 0.25 for x in range(0, WIDTH, 2)])
        return out

    cbs, crs = sub(cbs), sub(crs)
    dcl, acl = huffman_codes(DC_LUMA), huffman_codes(AC_LUMA)
    dcc, acc = huffman_codes(DC_CHROMA), huffman_codes(AC_CHROMA)
    bits = BitWriter()
    pdy = pdb = pdr = 0

    def block(plane, x0, y0):
        out = []
        for y in range(y0, y0 + 8):
            out.extend(plane[y][x0:x0 + 8])
        return out

    for my in range(0, HEIGHT, 16):
        for mx in range(0, WIDTH, 16):
            for dy in (0, 8):
                for dx in (0, 8):
                    pdy = encode_block(bits, block(ys, mx + dx, my + dy), lq, dcl, acl, pdy)
            pdb = encode_block(bits, block(cbs, mx // 2, my // 2), cq, dcc, acc, pdb)
            pdr = encode_block(bits, block(crs, mx // 2, my // 2), cq, dcc, acc, pdr)
    bits.flush()

    def segment(marker, payload):
        return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload

    def dht(cls, ident, table):
        counts, symbols = table
        return bytes([(cls << 4) | ident]) + bytes(counts) + bytes(symbols)

    out = bytearray(b"\xFF\xD8")
    out += segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    # The file holds the tables in zigzag order.
    out += segment(0xDB, bytes([0]) + bytes(lq[z] for z in ZIGZAG) + bytes([1]) + bytes(cq[z] for z in ZIGZAG))
    out += segment(0xC0, struct.pack(">BHHB", 8, HEIGHT, WIDTH, 3) + bytes([1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1]))
    out += segment(0xC4, dht(0, 0, DC_LUMA) + dht(1, 0, AC_LUMA) + dht(0, 1, DC_CHROMA) + dht(1, 1, AC_CHROMA))
    out += segment(0xDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    out += bits.out
    out += b"\xFF\xD9"
    with open(path, "wb") as f:
        f.write(out)
    return len(out)


# ---------------------------------------------------------------------------------------
# Painting

def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def gradient(stops, t):
    """Colour at t (0..1) of a list of (position, colour) stops."""
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return lerp(c0, c1, (t - p0) / (p1 - p0) if p1 > p0 else 0.0)
    return stops[-1][1]


def ridge(rng, base, amplitude, roughness):
    """Height of a hill line at each column: a few sine waves of falling size."""
    waves = []
    a, f = amplitude, 1.0 + rng.random()
    for _ in range(5):
        waves.append((a, f * 2 * math.pi / WIDTH, rng.random() * 2 * math.pi))
        a *= roughness
        f *= 2.1
    return [base - sum(w[0] * math.sin(w[1] * x + w[2]) for w in waves) for x in range(WIDTH)]


def paint(scene, seed):
    rng = random.Random(seed)
    sky = scene["sky"]
    horizon = scene.get("water")  # y where water begins, or None
    layers = []  # back to front: (ridge, top colour, bottom colour)
    for base, amp, rough, top, bottom in scene["hills"]:
        layers.append((ridge(rng, base * HEIGHT, amp * HEIGHT, rough), top, bottom))
    sun = scene.get("sun")  # (x, y, radius, colour, glow colour, glow size)
    stars = set()
    if scene.get("stars"):
        for _ in range(260):
            stars.add((rng.randrange(WIDTH), rng.randrange(int(HEIGHT * 0.6))))
    fog = scene.get("fog")  # (colour, strength at top, strength at bottom)
    clouds = [(rng.uniform(0, WIDTH), rng.uniform(0.08, 0.35) * HEIGHT, rng.uniform(60, 170), rng.uniform(18, 40))
              for _ in range(scene.get("clouds", 0))]

    def sky_colour(x, y):
        c = gradient(sky, y / HEIGHT)
        if sun:
            sx, sy, radius, disc, glow, size = sun
            d = math.hypot(x - sx, y - sy)
            if d < radius:
                return disc
            if d < size * 5:
                # Falls to exactly nothing at the edge, so the glow shows no ring.
                fade = (math.exp(-d / size) - math.exp(-5)) / (1 - math.exp(-5))
                c = lerp(c, glow, fade * 0.85)
        for cx, cy, rx, ry in clouds:
            dx, dy = (x - cx) / rx, (y - cy) / ry
            q = dx * dx + dy * dy
            if q < 4:
                c = lerp(c, (250, 250, 252), math.exp(-q * 1.6) * 0.7)
        if (x, y) in stars:
            c = (235, 238, 255)
        return c

    def land_colour(x, y):
        for k in range(len(layers) - 1, -1, -1):
            line, top, bottom = layers[k]
            if y >= line[x]:
                return lerp(top, bottom, min(1.0, (y - line[x]) / (HEIGHT * 0.35)))
        return None

    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            if horizon is not None and y >= horizon * HEIGHT:
                # Water: the scene above mirrored, darker and bluer, with a gentle ripple.
                my = 2 * horizon * HEIGHT - y - 1 + 3 * math.sin(y * 0.35 + x * 0.01)
                my = min(max(int(my), 0), int(horizon * HEIGHT) - 1)
                c = land_colour(x, my) or sky_colour(x, my)
                c = lerp(c, scene.get("water_colour", (20, 50, 80)), 0.35 + 0.3 * (y / HEIGHT - horizon))
            else:
                c = land_colour(x, y) or sky_colour(x, y)
            if fog:
                colour, s0, s1 = fog
                c = lerp(c, colour, s0 + (s1 - s0) * y / HEIGHT)
            row.append(tuple(min(255, max(0, int(v + 0.5))) for v in c))
        rows.append(row)
    return rows


# The scenes; each becomes one entry of the list.
SCENES = [
    {
        "file": "Abendstimmung an der Küste.jpg",
        "sky": [(0, (40, 50, 110)), (0.35, (200, 90, 90)), (0.55, (250, 170, 80)), (0.62, (255, 210, 140))],
        "sun": (820, 470, 38, (255, 236, 180), (255, 190, 110), 90),
        "hills": [(0.60, 0.012, 0.4, (70, 50, 70), (50, 40, 60))],
        "water": 0.62, "water_colour": (40, 40, 95),
        "entry": ("SA08", "Abendstimmung an der Küste: die Sonne sinkt ins Meer (Beispielbild)", "13.4330", "54.6770",
                  "Rügen, Kap Arkona", "2021.08.21 20.12.00"),
    },
    {
        "file": "Bergsee am Mittag.jpg",
        "sky": [(0, (60, 120, 200)), (0.45, (150, 200, 240))],
        "clouds": 7,
        "hills": [(0.42, 0.10, 0.55, (120, 140, 170), (90, 110, 140)),
                  (0.52, 0.05, 0.5, (50, 90, 60), (30, 60, 40))],
        "water": 0.60, "water_colour": (30, 80, 100),
        "entry": ("ST07", "Bergsee am Mittag, blauer Himmel über den Gipfeln (Beispielbild)", "12.9770", "47.5530",
                  "Königssee", "2020.07.12 12.40.00"),
    },
    {
        "file": "Herbstwald im Nebel.jpg",
        "sky": [(0, (190, 180, 165)), (1, (225, 215, 195))],
        "hills": [(0.45, 0.04, 0.6, (150, 110, 80), (130, 90, 60)),
                  (0.58, 0.05, 0.6, (170, 90, 40), (120, 60, 30)),
                  (0.74, 0.04, 0.7, (110, 60, 30), (70, 40, 20))],
        "fog": ((230, 222, 205), 0.55, 0.15),
        "entry": ("HM10", "Herbstwald im Morgennebel (Beispielbild)", "10.6170", "50.6830", "Thüringer Wald",
                  "2019.10.13 08.05.00"),
    },
    {
        "file": "Morgenrot über den Hügeln.jpg",
        "sky": [(0, (70, 90, 150)), (0.4, (230, 140, 120)), (0.62, (255, 200, 140))],
        "sun": (420, 500, 30, (255, 240, 200), (255, 200, 150), 110),
        "hills": [(0.55, 0.05, 0.5, (150, 110, 130), (120, 90, 110)),
                  (0.66, 0.06, 0.45, (90, 80, 100), (70, 60, 80)),
                  (0.80, 0.05, 0.5, (50, 50, 60), (30, 30, 40))],
        "entry": ("FM04", "Morgenrot über sanften Hügeln (Beispielbild)", "9.9330", "50.5000", "Rhön, Wasserkuppe",
                  "2022.04.23 06.21.00"),
    },
    {
        "file": "Sommerwiese.jpg",
        "sky": [(0, (70, 140, 220)), (0.5, (180, 215, 245))],
        "clouds": 9,
        "hills": [(0.58, 0.03, 0.5, (120, 170, 90), (90, 150, 70)),
                  (0.70, 0.04, 0.5, (150, 190, 80), (110, 160, 60)),
                  (0.86, 0.03, 0.5, (190, 200, 90), (140, 170, 60))],
        "entry": ("ST06", "Sommerwiese unter Quellwolken (Beispielbild)", "10.1000", "53.1800", "Lüneburger Heide",
                  "2023.06.18 14.30.00"),
    },
    {
        "file": "Vollmondnacht.jpg",
        "sky": [(0, (5, 10, 30)), (0.6, (25, 40, 80))],
        "stars": True,
        "sun": (980, 170, 34, (245, 245, 230), (120, 140, 190), 70),
        "hills": [(0.66, 0.05, 0.5, (20, 25, 45), (12, 15, 30)),
                  (0.80, 0.04, 0.5, (10, 12, 25), (5, 6, 15))],
        "entry": ("ON00", "Vollmondnacht über dem Erzgebirge (Beispielbild)", "12.9600", "50.4300", "Erzgebirge",
                  "2021.11.19 23.10.00"),
    },
    {
        "file": "Winterfeld.jpg",
        "sky": [(0, (150, 170, 200)), (0.55, (225, 230, 240))],
        "sun": (300, 260, 26, (255, 250, 235), (240, 235, 220), 80),
        "hills": [(0.55, 0.02, 0.5, (150, 160, 180), (170, 180, 195)),
                  (0.62, 0.03, 0.5, (235, 238, 245), (215, 222, 235))],
        "entry": ("WT01", "Verschneites Feld im Wintersonnenlicht (Beispielbild)", "10.6170", "51.8000", "Harz, Brocken",
                  "2024.01.14 11.55.00"),
    },
]


def guid(name):
    """A fixed GUID for each sample picture, in the list's form (upper case, "_")."""
    return str(uuid.uuid5(uuid.NAMESPACE_URL, "raderuzado-sample:" + name)).upper().replace("-", "_")


def wallpaper_ini(entries):
    lines = [str(len(entries)), "Bildgruppe", "1"]
    for scene in entries:
        code, info, lon, lat, place, date = scene["entry"]
        fields = [""] * 32
        fields[1] = scene["file"]
        fields[2] = code
        fields[3] = info
        fields[4] = "1"
        fields[5] = lon
        fields[6] = lat
        fields[7] = place
        fields[8] = date
        fields[21] = guid(scene["file"])
        fields[28] = date[0:4]
        fields[29] = date[5:7]
        fields[30] = date[8:10]
        fields[31] = date[11:19]
        lines.append("\t".join(fields))
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


def main():
    os.makedirs(DATA, exist_ok=True)
    scenes = sorted(SCENES, key=lambda s: s["file"])  # the list's own order: by file name
    for seed, scene in enumerate(scenes):
        size = write_jpeg(os.path.join(DATA, scene["file"]), paint(scene, seed + 1))
        print(f"{scene['file']}: {size // 1024} KB")
    with open(os.path.join(DATA, "Wallpaper.ini"), "wb") as f:
        f.write(wallpaper_ini(scenes))


if __name__ == "__main__":
    main()
