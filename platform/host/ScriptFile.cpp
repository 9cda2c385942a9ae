/*
 * Reads a whole script into one string from standard input, a regular file or a FIFO. A named file
 * is checked, opened without waiting and checked again through its descriptor; ReadSome then
 * appends piece after piece until the end. Failures of these steps leave as an Exception that
 * holds the reason, and TDescriptor closes the file on each way out.
 */
#include "ScriptFile.h"

#include "FileReasons.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Readable(const struct stat& info) { return S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode); }

// Sole owner of a descriptor: a copy would close the same number twice. A negative one, from a
// failed open, is held but not closed.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : FFd(fd) {}
    ~TDescriptor()
    {
        if (FFd >= 0) ::close(FFd);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return FFd; }

private:
    int FFd;
};

[[noreturn]] void Fail(const AnsiString& reason) { throw Exception(reason); }

// Appends what one read gives; 0 at the end, -1 when a pipe has nothing yet.
ssize_t ReadSome(int fd, std::string& text)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal may interrupt a read before any byte has come; that is no failure, so it is
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return -1;
        if (n < 0) Fail(std::strerror(errno));
        text.append(buffer, std::size_t(n));
        return n;
    }
}

} // namespace

std::string ReadScriptFile(const std::string& fileName)
{
    if (fileName == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    struct stat info {};
    if (::stat(fileName.c_str(), &info) != 0) Fail(UnreachableReason(fileName, errno));
    if (!Readable(info)) Fail(NotAFileReason(info.st_mode));
    // O_NONBLOCK lets a FIFO open without a writer, O_NOCTTY keeps a terminal from becoming the
    // controlling one, and O_CLOEXEC keeps the descriptor out of programs started later.
    const TDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0) Fail(UnreachableReason(fileName, errno));
    // The name may lead elsewhere since the first check; this asks about what was really opened.
    if (::fstat(file.Get(), &info) != 0) Fail(std::strerror(errno));
    if (!Readable(info)) Fail(NotAFileReason(info.st_mode));

    std::string text;
    if (S_ISFIFO(info.st_mode)) {
        // Opened without waiting, a FIFO ends at once when it has no writer.
        const ssize_t first = ReadSome(file.Get(), text);
        if (first == 0) Fail("it is a FIFO that nobody writes to");
        // From here on the writer is there: wait for the rest.
        const int flags = ::fcntl(file.Get(), F_GETFL);
        // With the flag cleared, ReadSome waits for data instead of returning -1.
        if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) Fail(std::strerror(errno));
    }
    while (ReadSome(file.Get(), text) != 0) {
    }
    return text;
}
