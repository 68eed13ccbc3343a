// A full and a read-only file system for machines that let no test mount one: loaded with
// LD_PRELOAD, it makes two plain folders behave like them for the file calls Qt and the program use.
//
//   QUORVANE_FAILFS_FULL=<folder>:<bytes>   the folder is a disk of that size, counted in 4 KiB blocks;
//                                           its files, and unnamed files made in it, are what is used.
//                                           A write that does not fit writes what fits, the next one
//                                           fails with ENOSPC, as on a real file system.
//   QUORVANE_FAILFS_READONLY=<folder>       every change in the folder fails with EROFS.
//   QUORVANE_FAILFS_INODES=<folder>:<count> the folder has room for <count> entries: making one more
//                                           (a file or a folder) fails with ENOSPC, as on a disk
//                                           with no free inodes.
//
// Folders are given as real paths (links resolved). Writes to files opened for appending are not
// modelled. Paths are compared as given, without folding
// "." or "..", which the tests do not use.
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr int kMaxFd = 4096;
constexpr long long kBlock = 4096;

struct Config {
    char full[PATH_MAX] = {};
    long long capacity = 0;
    char readonly[PATH_MAX] = {};
    char inodes[PATH_MAX] = {};
    long long entries = 0;
};

// "<folder>:<number>" into its two parts.
void folderAndNumber(const char* text, char* folder, long long* number)
{
    const char* colon = std::strrchr(text, ':');
    if (colon && static_cast<std::size_t>(colon - text) < PATH_MAX) {
        std::memcpy(folder, text, static_cast<std::size_t>(colon - text));
        *number = std::atoll(colon + 1);
    }
}

const Config& config()
{
    static const Config c = [] {
        Config out;
        if (const char* full = std::getenv("QUORVANE_FAILFS_FULL"))
            folderAndNumber(full, out.full, &out.capacity);
        if (const char* inodes = std::getenv("QUORVANE_FAILFS_INODES"))
            folderAndNumber(inodes, out.inodes, &out.entries);
        if (const char* ro = std::getenv("QUORVANE_FAILFS_READONLY"))
            std::strncpy(out.readonly, ro, sizeof out.readonly - 1);
        return out;
    }();
    return c;
}

// Descriptors open on files in the full folder.
bool g_inFull[kMaxFd];

template <class F> F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool under(const char* path, const char* folder)
{
    const std::size_t n = std::strlen(folder);
    return n > 0 && std::strncmp(path, folder, n) == 0 && (path[n] == '/' || path[n] == '\0');
}

// `path` as an absolute path, when opened relative to `dirfd`.
void absolute(int dirfd, const char* path, char* out)
{
    if (path[0] == '/') {
        std::strncpy(out, path, PATH_MAX - 1);
        out[PATH_MAX - 1] = '\0';
        return;
    }
    char base[PATH_MAX] = {};
    if (dirfd == AT_FDCWD) {
        if (!getcwd(base, sizeof base))
            base[0] = '\0';
    } else {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        const ssize_t n = readlink(link, base, sizeof base - 1);
        base[n > 0 ? n : 0] = '\0';
    }
    if (std::snprintf(out, PATH_MAX, "%s/%s", base, path) >= PATH_MAX)
        out[0] = '\0'; // too long to be in either folder
}

bool refusedChange(int dirfd, const char* path)
{
    if (!config().readonly[0] || !path)
        return false;
    char full[PATH_MAX];
    absolute(dirfd, path, full);
    return under(full, config().readonly);
}

// True when `path` would be a new entry in the folder with no entries left.
bool noEntryLeft(int dirfd, const char* path)
{
    if (!config().inodes[0] || !path)
        return false;
    char full[PATH_MAX];
    absolute(dirfd, path, full);
    struct stat st;
    if (!under(full, config().inodes) || std::strcmp(full, config().inodes) == 0 || lstat(full, &st) == 0)
        return false;
    long long count = 0;
    if (DIR* dir = opendir(config().inodes)) {
        while (const dirent* e = readdir(dir))
            count += std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0;
        closedir(dir);
    }
    return count >= config().entries;
}

bool changes(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0;
}

long long blocks(long long bytes)
{
    return (bytes + kBlock - 1) / kBlock * kBlock;
}

// What the full folder's files take, plus unnamed files still open on it.
long long used()
{
    long long total = 0;
    if (DIR* dir = opendir(config().full)) {
        while (const dirent* e = readdir(dir)) {
            struct stat st;
            if (fstatat(dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
                total += blocks(st.st_size);
        }
        closedir(dir);
    }
    for (int fd = 0; fd < kMaxFd; ++fd) {
        struct stat st;
        if (g_inFull[fd] && fstat(fd, &st) == 0 && st.st_nlink == 0)
            total += blocks(st.st_size);
    }
    return total;
}

void track(int fd)
{
    if (fd < 0 || fd >= kMaxFd)
        return;
    g_inFull[fd] = false;
    if (!config().full[0])
        return;
    char link[64];
    char path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return;
    path[n] = '\0';
    g_inFull[fd] = under(path, config().full);
}

int openWith(const char* name, int dirfd, const char* path, int flags, mode_t mode)
{
    if (changes(flags) && refusedChange(dirfd, path)) {
        errno = EROFS;
        return -1;
    }
    if ((flags & O_CREAT) && noEntryLeft(dirfd, path)) {
        errno = ENOSPC;
        return -1;
    }
    int fd;
    if (dirfd == AT_FDCWD && (std::strcmp(name, "open") == 0 || std::strcmp(name, "open64") == 0))
        fd = real<int (*)(const char*, int, ...)>(name)(path, flags, mode);
    else
        fd = real<int (*)(int, const char*, int, ...)>(name)(dirfd, path, flags, mode);
    track(fd);
    return fd;
}

mode_t modeOf(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openWith("open", AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openWith("open64", AT_FDCWD, path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openWith("openat", dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openWith("openat64", dirfd, path, flags, mode);
}

int close(int fd)
{
    if (fd >= 0 && fd < kMaxFd)
        g_inFull[fd] = false;
    return real<int (*)(int)>("close")(fd);
}

ssize_t write(int fd, const void* data, size_t count)
{
    static const auto realWrite = real<ssize_t (*)(int, const void*, size_t)>("write");
    if (fd < 0 || fd >= kMaxFd || !g_inFull[fd] || count == 0)
        return realWrite(fd, data, count);
    struct stat st;
    const off_t at = lseek(fd, 0, SEEK_CUR);
    if (fstat(fd, &st) != 0 || at < 0)
        return realWrite(fd, data, count);
    const long long free = config().capacity - used();
    // The bytes that fit: the file's own last block, then the free blocks.
    const long long room = blocks(st.st_size) + (free > 0 ? free : 0) - at;
    if (room <= 0) {
        errno = ENOSPC;
        return -1;
    }
    return realWrite(fd, data, static_cast<size_t>(room) < count ? static_cast<size_t>(room) : count);
}

int access(const char* path, int how)
{
    if ((how & W_OK) && refusedChange(AT_FDCWD, path)) {
        errno = EROFS;
        return -1;
    }
    return real<int (*)(const char*, int)>("access")(path, how);
}

int mkdir(const char* path, mode_t mode)
{
    if (refusedChange(AT_FDCWD, path)) {
        errno = EROFS;
        return -1;
    }
    if (noEntryLeft(AT_FDCWD, path)) {
        errno = ENOSPC;
        return -1;
    }
    return real<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

int unlink(const char* path)
{
    if (refusedChange(AT_FDCWD, path)) {
        errno = EROFS;
        return -1;
    }
    return real<int (*)(const char*)>("unlink")(path);
}

int rename(const char* from, const char* to)
{
    if (refusedChange(AT_FDCWD, from) || refusedChange(AT_FDCWD, to)) {
        errno = EROFS;
        return -1;
    }
    return real<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
{
    if (refusedChange(fromDir, from) || refusedChange(toDir, to)) {
        errno = EROFS;
        return -1;
    }
    return real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(fromDir, from, toDir, to,
                                                                                    flags);
}

int link(const char* from, const char* to)
{
    if (refusedChange(AT_FDCWD, to)) {
        errno = EROFS;
        return -1;
    }
    if (noEntryLeft(AT_FDCWD, to)) {
        errno = ENOSPC;
        return -1;
    }
    return real<int (*)(const char*, const char*)>("link")(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    if (refusedChange(toDir, to)) {
        errno = EROFS;
        return -1;
    }
    return real<int (*)(int, const char*, int, const char*, int)>("linkat")(fromDir, from, toDir, to, flags);
}

} // extern "C"
