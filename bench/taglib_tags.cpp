// SPDX-License-Identifier: GPL-3.0-or-later
// TagLib's side of the tag benchmark, as a program of its own:
//   taglib_tags read FILE...                     reads the ID3v1 and ID3v2 tag of each file
//                                                and prints artist and title of both
//   taglib_tags set ARTIST TITLE FILE...         writes artist and title into both tags
// One TagLib::MPEG::File per file, audio properties not read.
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tstring.h>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "read") == 0) {
        for (int i = 2; i < argc; ++i) {
            TagLib::MPEG::File file(argv[i], false);
            const TagLib::ID3v2::Tag *v2 = file.ID3v2Tag();
            const TagLib::ID3v1::Tag *v1 = file.ID3v1Tag();
            std::printf("%s\t%s\t%s\t%s\t%s\n", argv[i], v1 ? v1->artist().toCString(true) : "",
                        v1 ? v1->title().toCString(true) : "", v2 ? v2->artist().toCString(true) : "",
                        v2 ? v2->title().toCString(true) : "");
        }
        return 0;
    }
    if (argc >= 5 && std::strcmp(argv[1], "set") == 0) {
        const TagLib::String artist(argv[2], TagLib::String::UTF8);
        const TagLib::String title(argv[3], TagLib::String::UTF8);
        int failed = 0;
        for (int i = 4; i < argc; ++i) {
            TagLib::MPEG::File file(argv[i], false);
            for (TagLib::Tag *tag : {static_cast<TagLib::Tag *>(file.ID3v1Tag(true)),
                                     static_cast<TagLib::Tag *>(file.ID3v2Tag(true))}) {
                tag->setArtist(artist);
                tag->setTitle(title);
            }
            // Both tags, the ID3v2 tag as version 2.3 as ours writes it.
            if (!file.save(TagLib::MPEG::File::ID3v1 | TagLib::MPEG::File::ID3v2, TagLib::File::StripNone,
                           TagLib::ID3v2::v3))
                ++failed;
        }
        return failed == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "usage: taglib_tags read FILE... | taglib_tags set ARTIST TITLE FILE...\n");
    return 2;
}
