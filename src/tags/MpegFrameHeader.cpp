// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/MpegFrameHeader.h"

#include <QtGlobal>

namespace Mpeg {

FrameInfo Describe(const char *pBytes)
{
    FrameInfo info;
    const uchar *p = reinterpret_cast<const uchar *>(pBytes);
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return info;
    const int version = (p[1] >> 3) & 3; // 0 MPEG-2.5, 1 reserved, 2 MPEG-2, 3 MPEG-1
    const int layer = (p[1] >> 1) & 3;   // 1 layer III, 2 layer II, 3 layer I, 0 reserved
    const int rateIndex = p[2] >> 4;     // 0 free format, 15 invalid
    const int sampleIndex = (p[2] >> 2) & 3;
    if (version == 1 || layer == 0 || rateIndex == 0 || rateIndex == 15 || sampleIndex == 3 || (p[3] & 3) == 2)
        return info;
    static const int kBitRates[5][14] = {
        {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // MPEG-1 layer I
        {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // MPEG-1 layer II
        {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // MPEG-1 layer III
        {32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // MPEG-2 layer I
        {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},         // MPEG-2 layers II, III
    };
    static const int kSampleRates[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? 3 - layer : (layer == 3 ? 3 : 4);
    const int bitRate = kBitRates[table][rateIndex - 1] * 1000;
    const int sampleRate = kSampleRates[sampleIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int padding = (p[2] >> 1) & 1;
    info.bitRate = bitRate;
    info.sampleRate = sampleRate;
    info.channels = (p[3] >> 6) == 3 ? 1 : 2;
    info.mpeg1 = mpeg1;
    info.layer = 4 - layer;
    info.samplesPerFrame = layer == 3 ? 384 : layer == 2 || mpeg1 ? 1152 : 576;
    if (layer == 3) {
        info.length = (12 * bitRate / sampleRate + padding) * 4;
        return info;
    }
    const int factor = layer == 1 && !mpeg1 ? 72 : 144;
    info.length = factor * bitRate / sampleRate + padding;
    return info;
}

int FrameLength(const char *pBytes)
{
    return Describe(pBytes).length;
}

bool SameStream(const char *pFirst, const char *pSecond)
{
    return ((pFirst[1] ^ pSecond[1]) & 0x1E) == 0 && ((pFirst[2] ^ pSecond[2]) & 0x0C) == 0;
}

} // namespace Mpeg
