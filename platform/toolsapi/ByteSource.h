// Random access to the bytes of a file, or of an image in memory, for
// readers that must not trust what they read.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

class TByteSource {
public:
    virtual ~TByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // True when count bytes from offset lie inside the source.
    bool Contains(std::uint64_t offset, std::uint64_t count) const
    {
        return offset <= Size() && count <= Size() - offset;
    }
    // Fills dest from offset. Raises EPackageError when the range is outside
    // the source or cannot be read.
    virtual void Read(std::uint64_t offset, std::span<std::uint8_t> dest) const = 0;
};

class TMemorySource final : public TByteSource {
public:
    explicit TMemorySource(std::span<const std::uint8_t> bytes) : FBytes(bytes) {}
    std::uint64_t Size() const override { return FBytes.size(); }
    void Read(std::uint64_t offset, std::span<std::uint8_t> dest) const override;

private:
    std::span<const std::uint8_t> FBytes;
};

// A regular file, open for reading while the object lives. Raises
// EPackageError, with the reason, when it cannot be opened: the system's,
// or what the file is when it is not a regular one (a directory, a FIFO, a
// device). Nothing but a regular file is ever opened, so that this never
// waits (for a FIFO's writer, say).
class TFileSource final : public TByteSource {
public:
    explicit TFileSource(const std::string& fileName);
    ~TFileSource() override;
    TFileSource(const TFileSource&) = delete;
    TFileSource& operator=(const TFileSource&) = delete;

    std::uint64_t Size() const override { return FSize; }
    void Read(std::uint64_t offset, std::span<std::uint8_t> dest) const override;
    // The open file's descriptor, and which file it is (device, inode).
    int Handle() const { return FHandle; }
    std::pair<std::uint64_t, std::uint64_t> Identity() const { return FIdentity; }

private:
    int FHandle = -1;
    std::uint64_t FSize = 0;
    std::pair<std::uint64_t, std::uint64_t> FIdentity;
};
