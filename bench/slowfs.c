// SPDX-License-Identifier: GPL-3.0-or-later
// A folder seen through a slow share: a FUSE passthrough of SOURCE at MOUNTPOINT that
// waits a fixed time in every call it serves, as a network share pays a round trip for
// each, and serves its calls on many threads at once, as a server does. It counts the
// calls it served and the most that were in flight at once, and prints both when it is
// unmounted (with -f, to its standard error; else into the file of -o stats=FILE).
//
// usage: slowfs SOURCE MOUNTPOINT [-f] [-o delay_us=1000] [-o stats=FILE] [fuse options]
//
// Two things the kernel and libfuse do that a share's measurement must know:
// - the kernel lets lookups and readdirs within one folder overlap only when the file
//   system's answer to INIT says FUSE_PARALLEL_DIROPS; libfuse 3.14 leaves the flag out of
//   that answer even when the file system wants it (conn->want), so every call in one
//   folder would wait for the one before. This passthrough sets the flag in the answer
//   itself (see writev below), as a share's server answers many calls at once.
// - the kernel keeps the names and attributes it was given for a second (entry_timeout,
//   attr_timeout), so a timed run starts on a share mounted afresh.
// Listings are answered READDIRPLUS-style, names with their attributes, one call per
// buffer the kernel asks for, as NFS answers them.
#define FUSE_USE_VERSION 314
#define _GNU_SOURCE

#include <fuse.h>
#include <linux/fuse.h>

#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

static struct {
    char *source;
    int sourceFd;
    unsigned delayUs;
    char *statsFile;
} opts = {.delayUs = 1000};

static atomic_long callsServed;
static atomic_int inFlight;
static atomic_int mostInFlight;

enum { kCallKinds = 32 };
static const char *callNames[kCallKinds];
static atomic_long callCounts[kCallKinds];
static atomic_int kindInFlight[kCallKinds];
static atomic_int kindMostInFlight[kCallKinds];

static void countUp(atomic_int *now, atomic_int *most)
{
    const int n = atomic_fetch_add(now, 1) + 1;
    int m = atomic_load(most);
    while (n > m && !atomic_compare_exchange_weak(most, &m, n))
        ;
}

// Every call goes through these: counted, waited for, done, and counted out.
static _Thread_local int callKind;

static void callBegins(int kind, const char *name)
{
    callNames[kind] = name;
    callKind = kind;
    atomic_fetch_add(&callCounts[kind], 1);
    atomic_fetch_add(&callsServed, 1);
    countUp(&inFlight, &mostInFlight);
    countUp(&kindInFlight[kind], &kindMostInFlight[kind]);
    if (opts.delayUs > 0) {
        struct timespec wait = {.tv_sec = opts.delayUs / 1000000, .tv_nsec = (long)(opts.delayUs % 1000000) * 1000};
        while (nanosleep(&wait, &wait) != 0 && errno == EINTR)
            ;
    }
}

static int callEnds(int result)
{
    atomic_fetch_sub(&kindInFlight[callKind], 1);
    atomic_fetch_sub(&inFlight, 1);
    return result;
}

#define CALL(kind) callBegins(kind, __func__ + 3)
#define DONE(expr) return callEnds((expr) == -1 ? -errno : 0)

// The path below the source folder, relative to its descriptor ("." for the root).
static const char *rel(const char *path)
{
    while (*path == '/')
        ++path;
    return *path ? path : ".";
}

// libfuse 3.14 answers the kernel's INIT without FUSE_PARALLEL_DIROPS whatever the file
// system wants, so this program puts the flag into that answer itself on its way to the
// kernel: the first reply libfuse writes is the one to INIT.
static atomic_bool initAnswered;

ssize_t writev(int fd, const struct iovec *iov, int count)
{
    static ssize_t (*next)(int, const struct iovec *, int);
    if (!next)
        next = (ssize_t(*)(int, const struct iovec *, int))dlsym(RTLD_NEXT, "writev");
    if (!atomic_load(&initAnswered) && count >= 2 && iov[0].iov_len == sizeof(struct fuse_out_header) &&
        iov[1].iov_len >= offsetof(struct fuse_init_out, flags) + sizeof(uint32_t)) {
        const struct fuse_out_header *header = iov[0].iov_base;
        struct fuse_init_out *init = iov[1].iov_base;
        if (header->error == 0 && init->major == FUSE_KERNEL_VERSION && !atomic_exchange(&initAnswered, true))
            init->flags |= FUSE_PARALLEL_DIROPS;
    }
    return next(fd, iov, count);
}

static void *fs_init(struct fuse_conn_info *conn, struct fuse_config *cfg)
{
    if (conn->capable & FUSE_CAP_PARALLEL_DIROPS)
        conn->want |= FUSE_CAP_PARALLEL_DIROPS;
    // The kernel sends at most max_background calls that nobody waits for at once (the
    // closes, the read-ahead; 12 unless the answer to INIT says more), and past that a
    // close waits until one of them is answered: a server takes as many at once as the
    // rest.
    conn->max_background = 256;
    conn->congestion_threshold = 192;
    cfg->use_ino = 1;
    cfg->nullpath_ok = 0;
    return NULL;
}

static void fs_destroy(void *data)
{
    (void)data;
    FILE *out = opts.statsFile ? fopen(opts.statsFile, "w") : stderr;
    if (!out)
        return;
    fprintf(out, "calls %ld, most in flight %d, delay %u us\n", atomic_load(&callsServed),
            atomic_load(&mostInFlight), opts.delayUs);
    for (int k = 0; k < kCallKinds; ++k)
        if (atomic_load(&callCounts[k]) > 0)
            fprintf(out, "  %-10s %6ld  at most %d at once\n", callNames[k], atomic_load(&callCounts[k]),
                    atomic_load(&kindMostInFlight[k]));
    if (out != stderr)
        fclose(out);
}

static int fs_getattr(const char *path, struct stat *st, struct fuse_file_info *fi)
{
    CALL(0);
    if (fi)
        DONE(fstat((int)fi->fh, st));
    DONE(fstatat(opts.sourceFd, rel(path), st, AT_SYMLINK_NOFOLLOW));
}

static int fs_access(const char *path, int mask)
{
    CALL(1);
    DONE(faccessat(opts.sourceFd, rel(path), mask, AT_SYMLINK_NOFOLLOW));
}

static int fs_readlink(const char *path, char *buf, size_t size)
{
    CALL(2);
    const ssize_t n = readlinkat(opts.sourceFd, rel(path), buf, size - 1);
    if (n == -1)
        return callEnds(-errno);
    buf[n] = '\0';
    return callEnds(0);
}

struct OpenFolder {
    DIR *dir;
    struct dirent *entry; // read but not yet handed out
    off_t offset;
};

static int fs_opendir(const char *path, struct fuse_file_info *fi)
{
    CALL(3);
    const int fd = openat(opts.sourceFd, rel(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd == -1)
        return callEnds(-errno);
    struct OpenFolder *d = calloc(1, sizeof *d);
    if (d)
        d->dir = fdopendir(fd);
    if (!d || !d->dir) {
        const int error = errno ? errno : ENOMEM;
        close(fd);
        free(d);
        return callEnds(-error);
    }
    fi->fh = (uint64_t)(uintptr_t)d;
    return callEnds(0);
}

// One call per buffer the kernel asks for: the entries from `offset` on until it is full,
// each with its attributes when the kernel asked for them.
static int fs_readdir(const char *path, void *buf, fuse_fill_dir_t fill, off_t offset, struct fuse_file_info *fi,
                      enum fuse_readdir_flags flags)
{
    (void)path;
    CALL(4);
    struct OpenFolder *d = (struct OpenFolder *)(uintptr_t)fi->fh;
    if (offset != d->offset) {
        seekdir(d->dir, offset);
        d->entry = NULL;
        d->offset = offset;
    }
    for (;;) {
        if (!d->entry) {
            errno = 0;
            d->entry = readdir(d->dir);
            if (!d->entry) {
                if (errno)
                    return callEnds(-errno);
                break;
            }
        }
        struct stat st = {0};
        enum fuse_fill_dir_flags fillFlags = 0;
        if ((flags & FUSE_READDIR_PLUS) &&
            fstatat(dirfd(d->dir), d->entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            fillFlags = FUSE_FILL_DIR_PLUS;
        } else {
            st.st_ino = d->entry->d_ino;
            st.st_mode = (mode_t)(d->entry->d_type << 12);
        }
        const off_t next = telldir(d->dir);
        if (fill(buf, d->entry->d_name, &st, next, fillFlags))
            break; // the kernel's buffer is full: this entry goes first next time
        d->entry = NULL;
        d->offset = next;
    }
    return callEnds(0);
}

static int fs_releasedir(const char *path, struct fuse_file_info *fi)
{
    (void)path;
    CALL(5);
    struct OpenFolder *d = (struct OpenFolder *)(uintptr_t)fi->fh;
    closedir(d->dir);
    free(d);
    return callEnds(0);
}

static int fs_mknod(const char *path, mode_t mode, dev_t rdev)
{
    CALL(6);
    DONE(mknodat(opts.sourceFd, rel(path), mode, rdev));
}

static int fs_mkdir(const char *path, mode_t mode)
{
    CALL(7);
    DONE(mkdirat(opts.sourceFd, rel(path), mode));
}

static int fs_unlink(const char *path)
{
    CALL(8);
    DONE(unlinkat(opts.sourceFd, rel(path), 0));
}

static int fs_rmdir(const char *path)
{
    CALL(9);
    DONE(unlinkat(opts.sourceFd, rel(path), AT_REMOVEDIR));
}

static int fs_symlink(const char *target, const char *path)
{
    CALL(10);
    DONE(symlinkat(target, opts.sourceFd, rel(path)));
}

static int fs_rename(const char *from, const char *to, unsigned int flags)
{
    CALL(11);
    DONE(renameat2(opts.sourceFd, rel(from), opts.sourceFd, rel(to), flags));
}

static int fs_link(const char *from, const char *to)
{
    CALL(12);
    DONE(linkat(opts.sourceFd, rel(from), opts.sourceFd, rel(to), 0));
}

static int fs_chmod(const char *path, mode_t mode, struct fuse_file_info *fi)
{
    CALL(13);
    if (fi)
        DONE(fchmod((int)fi->fh, mode));
    DONE(fchmodat(opts.sourceFd, rel(path), mode, 0));
}

static int fs_chown(const char *path, uid_t uid, gid_t gid, struct fuse_file_info *fi)
{
    CALL(14);
    if (fi)
        DONE(fchown((int)fi->fh, uid, gid));
    DONE(fchownat(opts.sourceFd, rel(path), uid, gid, AT_SYMLINK_NOFOLLOW));
}

static int fs_truncate(const char *path, off_t size, struct fuse_file_info *fi)
{
    CALL(15);
    if (fi)
        DONE(ftruncate((int)fi->fh, size));
    const int fd = openat(opts.sourceFd, rel(path), O_WRONLY | O_CLOEXEC);
    if (fd == -1)
        return callEnds(-errno);
    const int result = ftruncate(fd, size) == -1 ? -errno : 0;
    close(fd);
    return callEnds(result);
}

static int fs_utimens(const char *path, const struct timespec times[2], struct fuse_file_info *fi)
{
    CALL(16);
    if (fi)
        DONE(futimens((int)fi->fh, times));
    DONE(utimensat(opts.sourceFd, rel(path), times, AT_SYMLINK_NOFOLLOW));
}

static int fs_create(const char *path, mode_t mode, struct fuse_file_info *fi)
{
    CALL(17);
    const int fd = openat(opts.sourceFd, rel(path), fi->flags | O_CLOEXEC, mode);
    if (fd == -1)
        return callEnds(-errno);
    fi->fh = (uint64_t)fd;
    return callEnds(0);
}

static int fs_open(const char *path, struct fuse_file_info *fi)
{
    CALL(18);
    const int fd = openat(opts.sourceFd, rel(path), (fi->flags & ~O_NOFOLLOW) | O_CLOEXEC);
    if (fd == -1)
        return callEnds(-errno);
    fi->fh = (uint64_t)fd;
    return callEnds(0);
}

static int fs_read(const char *path, char *buf, size_t size, off_t offset, struct fuse_file_info *fi)
{
    (void)path;
    CALL(19);
    const ssize_t n = pread((int)fi->fh, buf, size, offset);
    return callEnds(n == -1 ? -errno : (int)n);
}

static int fs_write(const char *path, const char *buf, size_t size, off_t offset, struct fuse_file_info *fi)
{
    (void)path;
    CALL(20);
    const ssize_t n = pwrite((int)fi->fh, buf, size, offset);
    return callEnds(n == -1 ? -errno : (int)n);
}

static int fs_statfs(const char *path, struct statvfs *st)
{
    (void)path;
    CALL(21);
    DONE(fstatvfs(opts.sourceFd, st));
}

static int fs_flush(const char *path, struct fuse_file_info *fi)
{
    (void)path;
    CALL(22);
    // The descriptor may have been shared by a fork: close a duplicate, as close(2) would.
    const int fd = dup((int)fi->fh);
    if (fd == -1)
        return callEnds(-errno);
    DONE(close(fd));
}

static int fs_release(const char *path, struct fuse_file_info *fi)
{
    (void)path;
    CALL(23);
    close((int)fi->fh);
    return callEnds(0);
}

static int fs_fsync(const char *path, int dataOnly, struct fuse_file_info *fi)
{
    (void)path;
    CALL(24);
    DONE(dataOnly ? fdatasync((int)fi->fh) : fsync((int)fi->fh));
}

static int fs_fsyncdir(const char *path, int dataOnly, struct fuse_file_info *fi)
{
    (void)path;
    (void)dataOnly;
    CALL(25);
    struct OpenFolder *d = (struct OpenFolder *)(uintptr_t)fi->fh;
    DONE(fsync(dirfd(d->dir)));
}

static const struct fuse_operations operations = {
    .init = fs_init,
    .destroy = fs_destroy,
    .getattr = fs_getattr,
    .access = fs_access,
    .readlink = fs_readlink,
    .opendir = fs_opendir,
    .readdir = fs_readdir,
    .releasedir = fs_releasedir,
    .mknod = fs_mknod,
    .mkdir = fs_mkdir,
    .unlink = fs_unlink,
    .rmdir = fs_rmdir,
    .symlink = fs_symlink,
    .rename = fs_rename,
    .link = fs_link,
    .chmod = fs_chmod,
    .chown = fs_chown,
    .truncate = fs_truncate,
    .utimens = fs_utimens,
    .create = fs_create,
    .open = fs_open,
    .read = fs_read,
    .write = fs_write,
    .statfs = fs_statfs,
    .flush = fs_flush,
    .release = fs_release,
    .fsync = fs_fsync,
    .fsyncdir = fs_fsyncdir,
};

static const struct fuse_opt options[] = {
    {"delay_us=%u", offsetof(__typeof__(opts), delayUs), 0},
    {"stats=%s", offsetof(__typeof__(opts), statsFile), 0},
    FUSE_OPT_END,
};

// The first argument that is not an option is the source folder; the rest go to libfuse.
static int takeSource(void *data, const char *arg, int key, struct fuse_args *args)
{
    (void)data;
    (void)args;
    if (key == FUSE_OPT_KEY_NONOPT && !opts.source) {
        opts.source = realpath(arg, NULL);
        if (!opts.source) {
            perror(arg);
            exit(1);
        }
        return 0;
    }
    return 1;
}

int main(int argc, char *argv[])
{
    struct fuse_args args = FUSE_ARGS_INIT(argc, argv);
    if (fuse_opt_parse(&args, &opts, options, takeSource) == -1 || !opts.source) {
        fprintf(stderr, "usage: %s SOURCE MOUNTPOINT [-f] [-o delay_us=N] [-o stats=FILE]\n", argv[0]);
        return 1;
    }
    if (opts.statsFile && opts.statsFile[0] != '/') {
        // The daemon leaves the working folder: the file is named from here.
        char *full = NULL;
        char here[PATH_MAX];
        if (getcwd(here, sizeof here) && asprintf(&full, "%s/%s", here, opts.statsFile) > 0)
            opts.statsFile = full;
    }
    opts.sourceFd = open(opts.source, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opts.sourceFd == -1) {
        perror(opts.source);
        return 1;
    }
    umask(0);
    // A server answers many calls at once: libfuse's own bound (10 threads) would be the
    // share's, so it is raised well past what any client here puts in flight. Given
    // later on the command line, -o max_threads wins.
    fuse_opt_insert_arg(&args, 1, "-omax_threads=256,max_idle_threads=256,default_permissions");
    const int result = fuse_main(args.argc, args.argv, &operations, NULL);
    fuse_opt_free_args(&args);
    return result;
}
