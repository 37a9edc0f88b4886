// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 4-byte header of an MPEG audio frame, as the tag search uses it to tell where the
// audio of a file starts.
namespace Mpeg {

// What one frame header says; length 0 when the bytes are no header FrameLength accepts.
struct FrameInfo
{
    int length = 0;          // bytes of the frame, header included
    int bitRate = 0;         // bit/s
    int sampleRate = 0;      // Hz
    int channels = 0;        // 1 for mono, else 2
    int samplesPerFrame = 0; // 384, 1152 or 576
    bool mpeg1 = false;
    int layer = 0;           // 1, 2 or 3
};
FrameInfo Describe(const char *p);

// The length in bytes of the MPEG audio frame whose 4-byte header starts at p (frame
// sync, a known version and layer, a bit rate of the table, a known sample rate); 0 when
// the bytes are no such header.
int FrameLength(const char *p);
// The two headers belong to one stream: the same version, layer and sample rate.
bool SameStream(const char *pFirst, const char *pSecond);

} // namespace Mpeg
