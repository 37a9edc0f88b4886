#pragma once

// The 4-byte header of an MPEG audio frame, as the tag search uses it to tell where the
// audio of a file starts.
namespace Mpeg {

// The length in bytes of the MPEG audio frame whose 4-byte header starts at p (frame
// sync, a known version and layer, a bit rate of the table, a known sample rate); 0 when
// the bytes are no such header.
int FrameLength(const char *p);
// The two headers belong to one stream: the same version, layer and sample rate.
bool SameStream(const char *pFirst, const char *pSecond);

} // namespace Mpeg
