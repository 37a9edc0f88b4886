// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags_taglib.h"

#include <QFile>

#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tstring.h>

int TagLibReadAll(const QStringList &asFiles)
{
    int titles = 0;
    for (const QString &path : asFiles) {
        // Audio properties are not read: our classes do not read them either.
        TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
        const TagLib::ID3v2::Tag *v2 = file.ID3v2Tag();
        const TagLib::ID3v1::Tag *v1 = file.ID3v1Tag();
        if (v2 && !v2->title().isEmpty())
            ++titles;
        if (v1)
            (void)v1->title();
    }
    return titles;
}

int TagLibWriteAll(const QStringList &asFiles, const QString &sTitlePrefix)
{
    int saved = 0;
    int n = 0;
    for (const QString &path : asFiles) {
        TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
        const QByteArray title = (sTitlePrefix + QString::number(n++ % 10)).toUtf8();
        file.ID3v2Tag(true)->setTitle(TagLib::String(title.constData(), TagLib::String::UTF8));
        if (file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v3, TagLib::File::DoNotDuplicate))
            ++saved;
    }
    return saved;
}
