#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes COUNT JPEG files into FOLDER, each shaped like a camera's: an APP1 Exif segment
with IFD0 (make, model, orientation, resolution, software, date), the EXIF directory
(exposure, aperture, ISO, the three dates with sub-seconds and offset, focal length, lens,
pixel size and a maker note of a few kilobytes), a GPS directory, IFD1 with a thumbnail,
then quantisation and Huffman tables, the frame header, the scan header and a scan of
about 60 KB. The values vary from file to file.

Usage: make_jpegs.py FOLDER COUNT
"""
import os
import random
import struct
import sys

ASCII, SHORT, LONG, RATIONAL, UNDEFINED = 2, 3, 4, 5, 7
SIZES = {ASCII: 1, SHORT: 2, LONG: 4, RATIONAL: 8, UNDEFINED: 1}


def entry(tag, kind, value):
    if kind == ASCII:
        data = value.encode() + b"\0"
        return (tag, kind, len(data), data)
    if kind == SHORT:
        return (tag, kind, 1, struct.pack("<H", value))
    if kind == LONG:
        return (tag, kind, 1, struct.pack("<I", value))
    if kind == RATIONAL:
        data = b"".join(struct.pack("<II", n, d) for n, d in value)
        return (tag, kind, len(value), data)
    return (tag, kind, len(value), value)


def ifd_size(entries):
    data = sum(len(e[3]) + (len(e[3]) & 1) for e in entries if len(e[3]) > 4)
    return 2 + 12 * len(entries) + 4 + data


def ifd(entries, at, next_ifd=0):
    entries = sorted(entries)
    out = struct.pack("<H", len(entries))
    data_at = at + 2 + 12 * len(entries) + 4
    tail = b""
    for tag, kind, count, data in entries:
        if len(data) <= 4:
            out += struct.pack("<HHI", tag, kind, count) + data.ljust(4, b"\0")
        else:
            out += struct.pack("<HHII", tag, kind, count, data_at + len(tail))
            tail += data + (b"\0" if len(data) & 1 else b"")
    return out + struct.pack("<I", next_ifd) + tail


def exif_block(rng, n):
    year = 2015 + n % 9
    month, day = 1 + n % 12, 1 + n % 28
    stamp = "%04d:%02d:%02d %02d:%02d:%02d" % (year, month, day, n % 24, n % 60, (n * 7) % 60)
    cameras = [("Canon", "Canon EOS R5"), ("NIKON CORPORATION", "NIKON Z 6_2"), ("FUJIFILM", "X-T4"),
               ("SONY", "ILCE-7M3"), ("OLYMPUS CORPORATION", "E-M1MarkIII")]
    make, model = cameras[n % len(cameras)]
    photo = [
        entry(0x829A, RATIONAL, [(1, rng.choice([60, 125, 250, 500, 1000]))]),
        entry(0x829D, RATIONAL, [(rng.choice([18, 28, 40, 56, 80]), 10)]),
        entry(0x8822, SHORT, 2),
        entry(0x8827, SHORT, rng.choice([100, 200, 400, 800, 1600, 3200])),
        entry(0x9000, UNDEFINED, b"0231"),
        entry(0x9003, ASCII, stamp),
        entry(0x9004, ASCII, stamp),
        entry(0x9010, ASCII, "+01:00"),
        entry(0x9011, ASCII, "+01:00"),
        entry(0x9012, ASCII, "+01:00"),
        entry(0x9201, RATIONAL, [(8, 1)]),
        entry(0x9202, RATIONAL, [(4, 1)]),
        entry(0x9209, SHORT, 16),
        entry(0x920A, RATIONAL, [(rng.choice([24, 35, 50, 85, 105]), 1)]),
        entry(0x927C, UNDEFINED, rng.randbytes(3000)),
        entry(0x9291, ASCII, "%02d" % (n % 100)),
        entry(0x9292, ASCII, "%02d" % (n % 100)),
        entry(0xA001, SHORT, 1),
        entry(0xA002, LONG, 6000),
        entry(0xA003, LONG, 4000),
        entry(0xA434, ASCII, "RF24-105mm F4 L IS USM"),
    ]
    gps = [
        entry(0x0000, UNDEFINED, b"\x02\x03\x00\x00"),
        entry(0x0001, ASCII, "N"),
        entry(0x0002, RATIONAL, [(48, 1), (51, 1), (2400, 100)]),
        entry(0x0003, ASCII, "E"),
        entry(0x0004, RATIONAL, [(2, 1), (21, 1), (300, 100)]),
    ]
    image = [
        entry(0x010F, ASCII, make),
        entry(0x0110, ASCII, model),
        entry(0x0112, SHORT, 1 if n % 5 else 6),
        entry(0x011A, RATIONAL, [(300, 1)]),
        entry(0x011B, RATIONAL, [(300, 1)]),
        entry(0x0128, SHORT, 2),
        entry(0x0131, ASCII, "Firmware Version 1.8.1"),
        entry(0x0132, ASCII, stamp),
    ]
    # Offsets: IFD0 at 8 (with the two pointers), then EXIF, GPS, IFD1 and the thumbnail.
    ifd0_at = 8
    exif_at = ifd0_at + ifd_size(image) + 24
    gps_at = exif_at + ifd_size(photo)
    ifd1_at = gps_at + ifd_size(gps)
    thumb = b"\xFF\xD8" + rng.randbytes(6000).replace(b"\xFF", b"\xFE") + b"\xFF\xD9"
    ifd1 = [entry(0x0103, SHORT, 6), entry(0x0201, LONG, 0), entry(0x0202, LONG, len(thumb))]
    thumb_at = ifd1_at + ifd_size(ifd1)
    ifd1 = [entry(0x0103, SHORT, 6), entry(0x0201, LONG, thumb_at), entry(0x0202, LONG, len(thumb))]
    image += [entry(0x8769, LONG, exif_at), entry(0x8825, LONG, gps_at)]
    block = b"II*\0" + struct.pack("<I", ifd0_at)
    block += ifd(image, ifd0_at, ifd1_at)
    block += ifd(photo, exif_at)
    block += ifd(gps, gps_at)
    block += ifd(ifd1, ifd1_at)
    return block + thumb


def segment(marker, body):
    return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body


def jpeg(rng, n):
    out = b"\xFF\xD8"
    out += segment(0xE1, b"Exif\0\0" + exif_block(rng, n))
    out += segment(0xDB, b"\x00" + bytes(range(1, 65)))
    out += segment(0xDB, b"\x01" + bytes(range(2, 66)))
    out += segment(0xC0, b"\x08" + struct.pack(">HH", 4000, 6000) + b"\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01")
    out += segment(0xC4, b"\x00" + bytes([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]) + bytes(range(12)))
    out += segment(0xDA, b"\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00")
    # No markers inside the scan.
    scan = rng.randbytes(60000).replace(b"\xFF", b"\xFE")
    return out + scan + b"\xFF\xD9"


def main():
    folder, count = sys.argv[1], int(sys.argv[2])
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(27)
    for n in range(count):
        with open(os.path.join(folder, "IMG_%05d.jpg" % n), "wb") as f:
            f.write(jpeg(rng, n))


if __name__ == "__main__":
    main()
