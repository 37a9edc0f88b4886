// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meta/AudioFacts.h"

#include <QString>

// The common tags of an audio file of any format TagLib reads (FLAC, Ogg Vorbis, Opus,
// M4A/AAC, WMA, WAV, AIFF, MP3...), read only, and the properties of its stream.
struct AudioTagFacts
{
    bool read = false;
    QString artist;
    QString albumArtist;
    QString title;
    QString album;
    QString track; // the number, without a "/" total
    QString disc;  // the number, without a "/" total
    QString year;
    QString genre;
    QString comment;
    AudioFacts audio; // the stream as TagLib reads it
};

// Reads the file through TagLib, opened read-only; every exception is caught. A file TagLib
// cannot read gives an empty record. withAudio also reads the stream's properties.
AudioTagFacts ReadAudioTags(const QString &sPath, bool withAudio);
