#!/usr/bin/python3
"""Writes the fuzzer's seed pictures into seeds/: small JPEGs whose Exif data covers
every value type in both byte orders, the usual directory layout and a few damages."""
import os
import struct
import sys

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")


def tiff(intel, ifds, sub_of=None, links=None):
    """ifds: list of entry lists (tag, type, count, value bytes in order).
    IFDs 0..n-2 are chained unless one is the sub-IFD (index sub_of[1])."""
    e = "<" if intel else ">"
    u16 = lambda v: struct.pack(e + "H", v)
    u32 = lambda v: struct.pack(e + "I", v)
    offsets, pos = [], 8
    for entries in ifds:
        offsets.append(pos)
        pos += 2 + 12 * len(entries) + 4
        for _, typ, _, val in entries:
            if len(val) > 4 or typ in (5, 10):
                pos += len(val) + (len(val) & 1)
    out = (b"II" if intel else b"MM") + u16(42) + u32(offsets[0])
    chain = [i for i in range(len(ifds)) if not sub_of or i != sub_of[1]]
    for i, entries in enumerate(ifds):
        assert len(out) == offsets[i]
        data_pos = offsets[i] + 2 + 12 * len(entries) + 4
        body, data = u16(len(entries)), b""
        for tag, typ, count, val in entries:
            if tag == 34665 and sub_of:
                val = u32(offsets[sub_of[1]])
            if len(val) > 4 or typ in (5, 10):
                body += u16(tag) + u16(typ) + u32(count) + u32(data_pos + len(data))
                data += val + b"\0" * (len(val) & 1)
            else:
                body += u16(tag) + u16(typ) + u32(count) + val.ljust(4, b"\0")
        link = 0
        if links and i in links:
            link = links[i]
        elif i in chain and chain.index(i) + 1 < len(chain):
            link = offsets[chain[chain.index(i) + 1]]
        out += body + u32(link) + data
    return out


def jpeg(t, before=b""):
    app1 = b"Exif\0\0" + t
    return (b"\xff\xd8" + before + b"\xff\xe1" + struct.pack(">H", len(app1) + 2) + app1
            + b"\xff\xdb\x00\x43\x00" + bytes(range(64)) + b"\xff\xd9")


def camera(intel):
    e = "<" if intel else ">"
    s = lambda *v: struct.pack(e + "H" * len(v), *v)
    l = lambda *v: struct.pack(e + "I" * len(v), *v)
    r = lambda n, d: struct.pack(e + "II", n, d)
    sr = lambda n, d: struct.pack(e + "ii", n, d)
    ifd0 = [(271, 2, 6, b"Canon\0"), (272, 2, 13, b"Canon EOS 5D\0"), (282, 5, 1, r(300, 1)),
            (296, 3, 1, s(2)), (531, 3, 1, s(2)), (34665, 4, 1, l(0)), (318, 5, 2, r(3127, 10000) + r(329, 1000))]
    ifd1 = [(259, 3, 1, s(6)), (282, 5, 1, r(72, 1)), (513, 4, 1, l(5000)), (514, 4, 1, l(1200)),
            (258, 3, 3, s(8, 8, 8)), (530, 3, 2, s(2, 1))]
    sub = [(33434, 5, 1, r(1, 250)), (33437, 5, 1, r(28, 10)), (34850, 3, 1, s(3)), (34855, 3, 1, s(400)),
           (36864, 7, 4, b"0230"), (36867, 2, 20, b"2023:07:14 18:30:05\0"), (37121, 7, 4, b"\1\2\3\0"),
           (37380, 10, 1, sr(-1, 3)), (37383, 3, 1, s(5)), (37386, 5, 1, r(50, 1)),
           (37500, 7, 12, b"Nikon\0\2\0\0\0II"), (40962, 4, 1, l(4000)), (41728, 7, 1, b"\3"),
           (1000, 1, 1, b"\1"), (1001, 1, 6, bytes([1, 2, 3, 10, 200, 255])), (1002, 6, 1, b"\xff"),
           (1003, 8, 1, s(65535)), (1004, 9, 1, l(0xfffffffb)), (1005, 4, 2, l(1, 2)), (1006, 11, 1, l(7)),
           (1007, 0, 1, l(7))]
    return tiff(intel, [ifd0, ifd1, sub], sub_of=(0, 2))


def main():
    os.makedirs(here, exist_ok=True)
    seeds = {}
    for intel, name in ((True, "ii"), (False, "mm")):
        t = camera(intel)
        seeds["camera-" + name + ".jpg"] = jpeg(t)
        seeds["jfif-camera-" + name + ".jpg"] = jpeg(t, b"\xff\xe0\x00\x10JFIF\0\1\1\0\0\1\0\1\0\0")
    one = tiff(True, [[(271, 2, 6, b"Maker\0")], [(259, 3, 1, b"\6\0")]])
    seeds["loop.jpg"] = jpeg(tiff(True, [[(271, 2, 6, b"Maker\0")], [(259, 3, 1, b"\6\0")]], links={1: 8}))
    seeds["link-beyond.jpg"] = jpeg(tiff(False, [[(271, 2, 6, b"Maker\0")]], links={0: 0x100000}))
    seeds["xmp-first.jpg"] = jpeg(one, b"\xff\xe1\x00\x20http://ns.adobe.com/xap/1.0/\0\0")
    seeds["truncated.jpg"] = jpeg(camera(False))[:120]
    seeds["empty-ifd0.jpg"] = jpeg(b"II*\0\x08\0\0\0\0\0\0\0\0\0")
    for name, data in seeds.items():
        with open(os.path.join(here, name), "wb") as f:
            f.write(data)
    print("%d seeds in %s" % (len(seeds), here), file=sys.stderr)


if __name__ == "__main__":
    main()
