/*
 * Implements the two readers that need code: SpanImage copies from a span it does not own, and
 * FileImage reads a descriptor it opened. FileImage uses positioned reads, so reads at different
 * offsets share no file position and need no seek.
 */
#include "rom/image_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ts {

std::size_t SpanImage::readAt(std::uint64_t offset, std::span<std::uint8_t> dest) const {
    if (offset >= bytes_.size() || dest.empty()) return 0;
    // The count is the smaller of the room in dest and the bytes left after offset; e.g. size 100,
    // offset 90 and a 32-byte dest give 10.
    std::size_t n = std::min<std::uint64_t>(dest.size(), bytes_.size() - offset);
    std::memcpy(dest.data(), bytes_.data() + offset, n);
    return n;
}

std::unique_ptr<FileImage> FileImage::Open(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    // Directories and other non-regular files are refused, so the size recorded from st_size is
    // that of a regular file when it was opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileImage>(new FileImage(fd, static_cast<std::uint64_t>(st.st_size)));
}

FileImage::~FileImage() {
    ::close(fd_);
}

std::size_t FileImage::readAt(std::uint64_t offset, std::span<std::uint8_t> dest) const {
    std::size_t done = 0;
    while (done < dest.size()) {
        // A short read is continued from where it stopped, and EINTR retries; end of file (0) or
        // any other error ends the loop, and the count read so far is returned.
        ssize_t n =
            ::pread(fd_, dest.data() + done, dest.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

} // namespace ts
