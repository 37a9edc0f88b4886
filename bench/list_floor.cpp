// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a listing: walks a tree on one thread, folder by folder, with getdents64
// and one statx per entry (as find does), and prints every entry's size, modification
// time and path ("%s %T@ %p" of find -printf), buffered by stdio.
//   list_floor DIR
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

char buffer[32 * 1024];

int walk(int dir, std::string &path)
{
    std::vector<std::string> folders;
    int failures = 0;
    for (;;) {
        const long got = ::getdents64(dir, buffer, sizeof buffer);
        if (got < 0)
            return failures + 1;
        if (got == 0)
            break;
        for (long at = 0; at < got;) {
            const auto *e = reinterpret_cast<const dirent64 *>(buffer + at);
            at += e->d_reclen;
            const char *name = e->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            struct statx sx = {};
            if (::statx(dir, name, AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_SIZE | STATX_MTIME, &sx) != 0) {
                ++failures;
                continue;
            }
            const size_t at_end = path.size();
            path += '/';
            path += name;
            printf("%llu %lld.%09u %s\n", static_cast<unsigned long long>(sx.stx_size),
                   static_cast<long long>(sx.stx_mtime.tv_sec), sx.stx_mtime.tv_nsec, path.c_str());
            path.resize(at_end);
            if (S_ISDIR(sx.stx_mode))
                folders.emplace_back(name);
        }
    }
    for (const std::string &name : folders) {
        const int sub = ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) {
            ++failures;
            continue;
        }
        const size_t at_end = path.size();
        path += '/';
        path += name;
        failures += walk(sub, path);
        path.resize(at_end);
        ::close(sub);
    }
    return failures;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: list_floor DIR\n");
        return 2;
    }
    const int root = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) {
        perror(argv[1]);
        return 2;
    }
    std::string path = argv[1];
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const int failures = walk(root, path);
    ::close(root);
    return failures == 0 ? 0 : 1;
}
