// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a bulk rename: walks a tree folder by folder (openat, readdir) and renames
// each visible file in place with renameat2, never replacing an existing name.
//   rename_loop add PREFIX DIR     gives every file below DIR the prefix
//   rename_loop strip PREFIX DIR   takes the prefix away again (to reset a tree)
// Names starting with "." are left alone, as the other tools of the benchmark do.
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

int renameNoReplace(int dir, const char *from, const char *to)
{
    return static_cast<int>(::syscall(SYS_renameat2, dir, from, dir, to, RENAME_NOREPLACE));
}

int walk(int dir, bool add, const std::string &prefix, long &renamed)
{
    const int own = ::dup(dir);
    DIR *d = ::fdopendir(own);
    if (!d) {
        ::close(own);
        return 1;
    }
    std::vector<std::string> files;
    std::vector<std::string> folders;
    while (const dirent *e = ::readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        if (e->d_type == DT_DIR)
            folders.emplace_back(e->d_name);
        else if (e->d_type == DT_REG)
            files.emplace_back(e->d_name);
    }
    ::closedir(d);
    int failures = 0;
    for (const std::string &name : files) {
        std::string target;
        if (add)
            target = prefix + name;
        else if (name.compare(0, prefix.size(), prefix) == 0)
            target = name.substr(prefix.size());
        else
            continue;
        if (renameNoReplace(dir, name.c_str(), target.c_str()) == 0)
            ++renamed;
        else
            ++failures;
    }
    for (const std::string &name : folders) {
        const int sub = ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0)
            continue;
        failures += walk(sub, add, prefix, renamed);
        ::close(sub);
    }
    return failures;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 || (strcmp(argv[1], "add") != 0 && strcmp(argv[1], "strip") != 0)) {
        fprintf(stderr, "usage: rename_loop add|strip PREFIX DIR\n");
        return 2;
    }
    const int root = ::open(argv[3], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) {
        perror(argv[3]);
        return 2;
    }
    long renamed = 0;
    const int failures = walk(root, strcmp(argv[1], "add") == 0, argv[2], renamed);
    ::close(root);
    printf("%ld renamed, %d failed\n", renamed, failures);
    return failures == 0 ? 0 : 1;
}
