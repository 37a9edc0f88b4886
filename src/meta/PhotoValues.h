// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meta/PhotoMeta.h"
#include "meta/PlainExif.h"

#include <QTimeZone>

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

// The photo values made from the EXIF entries of either reader: the program's own
// (PlainExif) and the one through Exiv2, which lives in the metadata module. A reader
// hands in an object with text(tag, group), rational(tag, group, n) and whole(tag, group).
namespace PhotoValues {

inline std::optional<double> Number(const std::optional<std::pair<qint32, qint32>> &r)
{
    if (!r || r->second == 0)
        return std::nullopt;
    const double v = double(r->first) / double(r->second);
    return std::isfinite(v) ? std::optional(v) : std::nullopt;
}

inline int Digits(QStringView s, qsizetype at, qsizetype n)
{
    int v = 0;
    for (qsizetype i = at; i < at + n; ++i) {
        if (s[i] < u'0' || s[i] > u'9')
            return -1;
        v = v * 10 + (s[i].unicode() - u'0');
    }
    return v;
}

// "YYYY:MM:DD HH:MM:SS" with optional sub-seconds ("123") and offset ("+02:00").
inline QDateTime ExifTime(const QString &sTime, const QString &sSubSeconds, const QString &sOffset)
{
    if (sTime.size() < 19)
        return {};
    QDate date;
    QTime time;
    // Nearly every camera writes the digits in their places: read them as numbers; any
    // other text goes through Qt's parser.
    const int y = Digits(sTime, 0, 4), mo = Digits(sTime, 5, 2), d = Digits(sTime, 8, 2);
    const int h = Digits(sTime, 11, 2), mi = Digits(sTime, 14, 2), se = Digits(sTime, 17, 2);
    if (y >= 0 && mo >= 0 && d >= 0 && h >= 0 && mi >= 0 && se >= 0 && sTime[4] == u':' && sTime[7] == u':'
        && sTime[13] == u':' && sTime[16] == u':') {
        date = QDate(y, mo, d);
        time = QTime(h, mi, se);
    } else {
        date = QDate::fromString(sTime.left(10), QStringLiteral("yyyy:MM:dd"));
        time = QTime::fromString(sTime.mid(11, 8), QStringLiteral("HH:mm:ss"));
    }
    if (!date.isValid() || !time.isValid())
        return {};
    QString digits;
    for (QChar c : sSubSeconds)
        if (c.isDigit())
            digits.append(c);
    if (!digits.isEmpty())
        time = time.addMSecs(digits.left(3).leftJustified(3, QLatin1Char('0')).toInt());
    if (sOffset.size() == 6 && (sOffset[0] == u'+' || sOffset[0] == u'-') && sOffset[3] == u':') {
        bool okH = false, okM = false;
        const int oh = sOffset.mid(1, 2).toInt(&okH);
        const int om = sOffset.mid(4, 2).toInt(&okM);
        if (okH && okM && oh <= 14 && om < 60) {
            const int seconds = (oh * 3600 + om * 60) * (sOffset[0] == u'-' ? -1 : 1);
            return QDateTime(date, time, QTimeZone(seconds));
        }
    }
    return QDateTime(date, time);
}

template <typename Values> QDateTime TakenTime(const Values &exif)
{
    struct Source
    {
        uint16_t time;
        PlainExif::Group group;
        uint16_t subSeconds;
        uint16_t offset;
    };
    static const Source kSources[] = {
        {0x9003, PlainExif::Photo, 0x9291, 0x9011}, // DateTimeOriginal
        {0x9004, PlainExif::Photo, 0x9292, 0x9012}, // DateTimeDigitized
        {0x0132, PlainExif::Image, 0x9290, 0x9010}, // DateTime
    };
    for (const Source &s : kSources) {
        const QString when = exif.text(s.time, s.group);
        if (when.size() < 19)
            continue;
        const QDateTime t =
            ExifTime(when, exif.text(s.subSeconds, PlainExif::Photo), exif.text(s.offset, PlainExif::Photo));
        if (t.isValid())
            return t;
    }
    return {};
}

inline QString ExposureText(const std::optional<std::pair<qint32, qint32>> &r)
{
    if (!r || r->first <= 0 || r->second <= 0)
        return {};
    if (r->first < r->second) {
        // 10/2500 is 1/250.
        const double denominator = double(r->second) / double(r->first);
        return QStringLiteral("1-%1").arg(qRound64(denominator));
    }
    return QString::number(double(r->first) / double(r->second), 'g', 4);
}

template <typename Values> std::optional<double> Coordinate(const Values &exif, uint16_t refTag, uint16_t valueTag)
{
    const std::optional<double> deg = Number(exif.rational(valueTag, PlainExif::Gps, 0));
    if (!deg)
        return std::nullopt;
    const std::optional<double> min = Number(exif.rational(valueTag, PlainExif::Gps, 1));
    const std::optional<double> sec = Number(exif.rational(valueTag, PlainExif::Gps, 2));
    double v = *deg + min.value_or(0) / 60.0 + sec.value_or(0) / 3600.0;
    const QString ref = exif.text(refTag, PlainExif::Gps);
    if (ref.startsWith(u'S') || ref.startsWith(u'W'))
        v = -v;
    return v;
}

// The values from the entries of either reader; the size is the frame's, else the EXIF
// directory's pixel dimensions.
template <typename Values> void Fill(const Values &exif, qint64 w, qint64 h, PhotoFacts &f)
{
    using G = PlainExif::Group;
    f.taken = TakenTime(exif);
    f.make = exif.text(0x010f, G::Image);
    f.model = exif.text(0x0110, G::Image);
    f.lens = exif.text(0xa434, G::Photo);
    f.iso = exif.whole(0x8827, G::Photo);
    f.exposure = ExposureText(exif.rational(0x829a, G::Photo, 0));
    f.focalLength = Number(exif.rational(0x920a, G::Photo, 0));
    f.orientation = exif.whole(0x0112, G::Image);
    if (w <= 0 || h <= 0) {
        w = exif.whole(0xa002, G::Photo).value_or(0);
        h = exif.whole(0xa003, G::Photo).value_or(0);
    }
    if (w > 0 && h > 0) {
        const bool turned = f.orientation && *f.orientation >= 5 && *f.orientation <= 8;
        f.width = turned ? h : w;
        f.height = turned ? w : h;
    }
    f.latitude = Coordinate(exif, 0x0001, 0x0002);
    f.longitude = Coordinate(exif, 0x0003, 0x0004);
}

} // namespace PhotoValues
