#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the shared benchmark tree: FILES files spread evenly over FOLDERS folders.

Names are mixed as in a real collection: camera and music names, words with spaces,
non-ASCII letters (accented Latin, Greek, Japanese), about 5 % hidden files and 10 %
without an extension. Sizes vary from 0 bytes to a few megabytes (sparse, so the tree
is cheap to make). The same arguments always make the same tree.

usage: make_tree.py DIR FILES FOLDERS
"""
import os
import random
import sys

EXTENSIONS = ["jpg", "mp3", "txt", "png", "flac", "JPG", "pdf", "docx", "tar.gz", "html"]
WORDS = ["holiday", "Track", "report", "résumé", "Ångström", "naïve", "φωτογραφία", "写真",
         "Mötley", "draft", "final", "copy", "IMG", "scan", "notes", "Ça va"]


def name_for(rng, i):
    kind = i % 5
    if kind == 0:
        base = "IMG_%05d" % i
    elif kind == 1:
        base = "%02d - %s %s" % (i % 99, rng.choice(WORDS), rng.choice(WORDS))
    elif kind == 2:
        base = "%s_%d" % (rng.choice(WORDS), i)
    elif kind == 3:
        base = "%s %s (%d)" % (rng.choice(WORDS), rng.choice(WORDS), i)
    else:
        base = "file%06d" % i
    if i % 20 == 7:
        base = "." + base
    if i % 10 == 3:
        return base
    return base + "." + rng.choice(EXTENSIONS)


def main():
    root, files, folders = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rng = random.Random(files * 7919 + folders)
    per_folder = (files + folders - 1) // folders
    made = 0
    for f in range(folders):
        if made >= files:
            break
        folder = os.path.join(root, "%s %04d" % (WORDS[f % len(WORDS)], f))
        os.makedirs(folder, exist_ok=True)
        for _ in range(per_folder):
            if made >= files:
                break
            path = os.path.join(folder, name_for(rng, made))
            with open(path, "wb") as out:
                size = rng.choice([0, 17, 900, 4096, 70000, 3000000])
                if size:
                    out.truncate(size)
            made += 1


if __name__ == "__main__":
    main()
