// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The properties of a file's audio stream.
struct AudioFacts
{
    bool read = false;
    std::optional<qint64> durationMs;
    std::optional<qint64> bitrate; // kbit/s; a VBR file's average
    std::optional<qint64> sampleRate; // Hz
    std::optional<qint64> channels;
};

// The properties of an MP3 stream from its first MPEG frame: a Xing, Info or VBRI header
// there gives the frame count (and so a VBR file's duration and average bit rate);
// without one the stream is taken as constant bit rate and its length as its bytes.
// `audio` holds the bytes from the first frame on (a few kilobytes are enough); audioBytes
// is the length of the stream in the file (without the tags around it).
AudioFacts Mp3AudioFacts(const QByteArray &audio, qint64 audioBytes);

// The same for an MP3 file: the ID3v2 tag at its start is skipped, an ID3v1 tag at its end
// left out of the stream's length.
AudioFacts ReadMp3Audio(const QString &sPath);
