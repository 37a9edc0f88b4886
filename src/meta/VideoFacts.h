// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// What an MP4 or QuickTime file's movie header (`mvhd`) says.
struct VideoFacts
{
    bool read = false;
    QDateTime created; // UTC; empty when the file leaves it 0
    std::optional<qint64> durationMs;
};

// The movie header's values from the body of an `mvhd` box (version 0 with 32-bit times,
// version 1 with 64-bit ones). Nothing for a body too short for its version, an unknown
// version or a time scale of 0.
VideoFacts ParseMovieHeader(const QByteArray &body);

// Finds `moov`/`mvhd` among the top-level boxes of the file's bytes as a reader would hand
// them out: read(offset, length) gives at most `length` bytes at `offset`. At most a few
// dozen boxes are looked at and only the movie header is read, wherever the file keeps
// `moov` (at the start or at the end).
VideoFacts FindMovieHeader(qint64 fileSize, const std::function<QByteArray(qint64 offset, qint64 length)> &read);

// The movie header of a file, opened read-only.
VideoFacts ReadVideoFile(const QString &sPath);
