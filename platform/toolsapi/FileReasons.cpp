/*
 * Turns a file mode or an errno value into words for the user, testing special cases before
 * falling back on a general text.
 */
#include "FileReasons.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

const char* NotAFileReason(unsigned mode)
{
    if (S_ISDIR(mode)) return "it is a directory, not a file";
    if (S_ISFIFO(mode)) return "it is a FIFO (named pipe), not a file";
    if (S_ISCHR(mode)) return "it is a character device, not a file";
    if (S_ISBLK(mode)) return "it is a block device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is not a regular file";
}

AnsiString UnreachableReason(const std::string& fileName, int error)
{
    if (fileName.empty()) return "no file is named";
    if (error == ENOENT && fileName.front() != '/') {
        char cwd[2];
        // Two bytes hold only "/"; a longer path fails with ERANGE, so ENOENT still singles out a
        // removed directory.
        if (!::getcwd(cwd, sizeof cwd) && errno == ENOENT) return "the working directory no longer exists";
    }
    return std::strerror(error);
}
