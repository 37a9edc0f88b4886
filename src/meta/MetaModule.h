// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meta/AudioTags.h"
#include "meta/PhotoMeta.h"

#include <cstddef>
#include <cstdint>

// The readers that go through Exiv2 and TagLib live in a module of their own,
// libtessaly-meta.so, opened on the first read that needs one of them: a command that
// reads no picture and no audio file other than MP3 (tags, list, apply...) never loads
// the two libraries and their dependencies. The installed module lies in the program's
// private folder of libraries, found from the path of the running program; a program
// run from its build folder takes the one built beside it.
//
// The module's entry points, with C names so that they can be looked up. Both sides are
// built from the same tree: the module answers the check only for the version and the
// record sizes that the program was built with.
extern "C" {
using TessalyMetaCheckFn = int(const char *version, size_t photoSize, size_t audioSize);
// deadline: steady_clock's count of nanoseconds after which Exiv2's read gives up.
using TessalyReadPhotoFn = void(const unsigned char *data, size_t size, int64_t deadline, PhotoFacts *out);
// Takes the descriptor (a regular file opened read-only) and closes it.
using TessalyReadAudioFn = void(int fd, bool withAudio, AudioTagFacts *out);
}

struct MetaModule
{
    TessalyReadPhotoFn *readPhoto = nullptr;
    TessalyReadAudioFn *readAudio = nullptr;
};

// The module, opened on the first call. When it cannot be opened (a package installed
// without it, a module of another version) nullptr, and the reason is written once to
// standard error: pictures other than plain JPEGs and audio files other than MP3 then
// have no metadata.
const MetaModule *LoadMetaModule();
