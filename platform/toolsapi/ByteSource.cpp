#include "ByteSource.h"

#include "FileReasons.h"
#include "SysUtils.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void TMemorySource::Read(std::uint64_t offset, std::span<std::uint8_t> dest) const
{
    if (!Contains(offset, dest.size())) throw EPackageError("read beyond the end of the data");
    if (!dest.empty()) std::memcpy(dest.data(), FBytes.data() + offset, dest.size());
}

TFileSource::TFileSource(const std::string& fileName)
{
    // Judged before it is opened: opening a FIFO waits for a writer, opening
    // a device may do something to it.
    struct stat info {};
    if (::stat(fileName.c_str(), &info) != 0) throw EPackageError(UnreachableReason(fileName, errno));
    if (!S_ISREG(info.st_mode)) throw EPackageError(NotAFileReason(info.st_mode));
    // Without waiting, should another file have taken its name meanwhile.
    FHandle = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (FHandle < 0) throw EPackageError(UnreachableReason(fileName, errno));
    if (::fstat(FHandle, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        ::close(FHandle);
        throw EPackageError(S_ISREG(info.st_mode) ? AnsiString(std::strerror(error)) : AnsiString(NotAFileReason(info.st_mode)));
    }
    FSize = std::uint64_t(info.st_size);
    FIdentity = {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
}

TFileSource::~TFileSource() { ::close(FHandle); }

void TFileSource::Read(std::uint64_t offset, std::span<std::uint8_t> dest) const
{
    if (!Contains(offset, dest.size())) throw EPackageError("read beyond the end of the file");
    std::size_t done = 0;
    while (done < dest.size()) {
        // pread may deliver fewer bytes than asked, so the loop continues from done.
        const ssize_t n = ::pread(FHandle, dest.data() + done, dest.size() - done, off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw EPackageError(std::strerror(errno));
        // Reached when the file has shrunk since its size was taken.
        if (n == 0) throw EPackageError("the file ended early");
        done += std::size_t(n);
    }
}
