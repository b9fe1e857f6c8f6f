// Read-only access to an image at absolute offsets. A read past the end delivers what exists;
// the rest of the destination keeps its contents.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ts {

class ImageReader {
  public:
    virtual ~ImageReader() = default;
    virtual std::uint64_t size() const = 0;
    // Copies up to dest.size() bytes from offset; returns how many were delivered.
    virtual std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> dest) const = 0;
};

// An image already in memory (tests, fuzzing).
class SpanImage final : public ImageReader {
  public:
    explicit SpanImage(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> dest) const override;

  private:
    std::span<const std::uint8_t> bytes_;
};

// An image held in memory and owned (a patched image).
class BufferImage final : public ImageReader {
  public:
    explicit BufferImage(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t size() const override { return bytes_.size(); }
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> dest) const override {
        return SpanImage(bytes_).readAt(offset, dest);
    }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
};

// An image file, opened for reading only.
class FileImage final : public ImageReader {
  public:
    // Null when the path cannot be opened for reading or is not a regular file.
    static std::unique_ptr<FileImage> Open(const std::string& path);
    ~FileImage() override;
    FileImage(const FileImage&) = delete;
    FileImage& operator=(const FileImage&) = delete;

    std::uint64_t size() const override { return size_; }
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> dest) const override;

  private:
    FileImage(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    int fd_;
    std::uint64_t size_;
};

} // namespace ts
