#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes COUNT small MP3 files into DIR with both tags, by mutagen (Debian's
python3-mutagen): an ID3v2.3 tag with artist, title, album, year, genre, track and a
comment, silent MPEG frames, and an ID3v1 tag at the end. The same arguments always make
the same files.

usage: make_mp3s.py DIR COUNT
"""
import os
import sys

from mutagen.id3 import COMM, ID3, TALB, TCON, TIT2, TPE1, TRCK, TYER

# One MPEG-1 Layer III frame, 128 kbit/s, 44.1 kHz, no padding: 417 bytes.
FRAME = b"\xff\xfb\x90\x64" + b"\x00" * 413


def main():
    folder, count = sys.argv[1], int(sys.argv[2])
    os.makedirs(folder, exist_ok=True)
    for i in range(count):
        path = os.path.join(folder, "%04d - Artist %d - Song %d.mp3" % (i, i % 50, i))
        with open(path, "wb") as out:
            out.write(FRAME * (20 + i % 40))
        tag = ID3()
        tag.add(TPE1(encoding=1, text="Artist %d" % (i % 50)))
        tag.add(TIT2(encoding=1, text="Song number %d" % i))
        tag.add(TALB(encoding=1, text="Album %d" % (i % 20)))
        tag.add(TYER(encoding=1, text=str(1970 + i % 50)))
        tag.add(TCON(encoding=1, text="Rock"))
        tag.add(TRCK(encoding=1, text="%d/40" % (i % 40 + 1)))
        tag.add(COMM(encoding=1, lang="eng", desc="", text="made for the benchmark"))
        tag.save(path, v1=2, v2_version=3)


if __name__ == "__main__":
    main()
