// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the metadata benchmark: the least a program does with Exiv2 to read the
// date taken and the camera model of each file named, one after the other: open the file,
// read its metadata, look up the two keys, print them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <cstdio>
#include <string>

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

int main(int argc, char **argv)
{
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    const Exiv2::ExifKey taken("Exif.Photo.DateTimeOriginal");
    const Exiv2::ExifKey model("Exif.Image.Model");
    for (int i = 1; i < argc; ++i) {
        try {
            Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(argv[i]);
            image->readMetadata();
            const Exiv2::ExifData &exif = image->exifData();
            const auto t = exif.findKey(taken);
            const auto m = exif.findKey(model);
            std::printf("%s\t%s\t%s\n", argv[i], t == exif.end() ? "" : t->toString().c_str(),
                        m == exif.end() ? "" : m->toString().c_str());
        } catch (const std::exception &) {
            std::printf("%s\t\t\n", argv[i]);
        }
    }
    return 0;
}
