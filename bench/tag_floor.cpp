// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of reading and writing both tags of MP3 files, one file after the other on
// one thread, without parsing anything: what the system calls alone cost.
//   tag_floor read FILE...   open, read the first 4 KB (an ID3v2 tag's area), read the
//                            last 128 bytes (an ID3v1 record), close
//   tag_floor write FILE...  the same, then write the 4 KB and the 128 bytes back in
//                            place, as a tag write that fits its padding does
// Prints the number of files done.
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 2 || (strcmp(argv[1], "read") != 0 && strcmp(argv[1], "write") != 0)) {
        fprintf(stderr, "usage: tag_floor read|write FILE...\n");
        return 2;
    }
    const bool write = strcmp(argv[1], "write") == 0;
    char head[4096];
    char tail[128];
    int done = 0;
    for (int i = 2; i < argc; ++i) {
        const int fd = ::open(argv[i], (write ? O_RDWR : O_RDONLY) | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st = {};
        const ssize_t got = ::fstat(fd, &st) == 0 ? ::pread(fd, head, sizeof head, 0) : -1;
        const off_t end = st.st_size - off_t(sizeof tail);
        const bool read = got > 0 && end >= 0 && ::pread(fd, tail, sizeof tail, end) == ssize_t(sizeof tail);
        const bool ok = read
            && (!write
                || (::pwrite(fd, head, size_t(got), 0) == got && ::pwrite(fd, tail, sizeof tail, end) == ssize_t(sizeof tail)));
        done += ok ? 1 : 0;
        ::close(fd);
    }
    printf("%d\n", done);
    return done == argc - 2 ? 0 : 1;
}
