// IPS: "PATCH", records of a 3-byte offset and a 2-byte size followed by that many bytes (size 0:
// an RLE record of a 2-byte count and one byte), "EOF", and optionally a 3-byte truncation size.
// As IPS tools do, the three bytes "EOF" where a record begins always end the records, so no
// record can start at offset 0x454F46; anything after EOF but a truncation size is refused.
#include <algorithm>
#include <bit>

#include "rom/format.h"
#include "rom/patch_formats.h"

namespace ts::patch_detail {
namespace {

constexpr std::uint32_t kEof = 0x454F46;
constexpr std::size_t kSignature = 5;
// Records may overlap; more bytes than this in all is no real patch and only costs time.
constexpr std::uint64_t kWriteLimit = 4 * kPatchResultLimit;

std::string Truncated(std::uint64_t record, std::size_t at) {
    return Format("the patch is truncated: record %d at patch offset 0x%x is cut short",
                  {record + 1, at});
}

// Sets bits [begin, end) of a bitmap of 64-bit words.
void Mark(std::vector<std::uint64_t>& bits, std::uint64_t begin, std::uint64_t end) {
    if (bits.size() * 64 < end) bits.resize((end + 63) / 64);
    while (begin < end && begin % 64) bits[begin / 64] |= std::uint64_t{1} << (begin % 64), ++begin;
    for (; begin + 64 <= end; begin += 64) bits[begin / 64] = ~std::uint64_t{0};
    for (; begin < end; ++begin) bits[begin / 64] |= std::uint64_t{1} << (begin % 64);
}

std::uint64_t CountBelow(const std::vector<std::uint64_t>& bits, std::uint64_t limit) {
    std::uint64_t n = 0;
    for (std::size_t w = 0; w < bits.size() && w * 64 < limit; ++w) {
        if (bits[w] == 0) continue;
        const auto left = limit - w * 64;
        const auto mask = left >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1;
        n += static_cast<std::uint64_t>(std::popcount(bits[w] & mask));
    }
    return n;
}

struct Record {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    std::span<const std::uint8_t> data; // empty for RLE
    std::uint8_t fill = 0;
};

// Reads one record; false (with the reason) when cut short, true with done set at EOF.
bool NextRecord(Cursor& c, std::uint64_t index, Record& r, bool& done, std::string& error) {
    const auto at = c.Position();
    if (!c.BigEndian(3, r.offset)) {
        error = Format("the patch is truncated: no EOF after %d records", {index});
        return false;
    }
    done = r.offset == kEof;
    if (done) return true;
    bool ok = c.BigEndian(2, r.size);
    if (ok && r.size == 0) {
        r.data = {};
        ok = c.BigEndian(2, r.size) && c.U8(r.fill);
    } else if (ok) {
        ok = c.Take(r.size, r.data);
    }
    if (!ok) error = Truncated(index, at);
    return ok;
}

void Write(std::vector<std::uint8_t>& target, const Record& r) {
    const std::size_t end = std::size_t{r.offset} + r.size;
    if (end > target.size()) target.resize(end);
    if (r.data.empty())
        std::fill_n(target.begin() + r.offset, r.size, r.fill);
    else
        std::copy(r.data.begin(), r.data.end(), target.begin() + r.offset);
}

} // namespace

std::string WalkIps(std::span<const std::uint8_t> patch, PatchInfo& info,
                    std::vector<std::uint8_t>* target) {
    Cursor c(patch, patch.size());
    std::span<const std::uint8_t> signature;
    if (!c.Take(kSignature, signature)) return "not a patch: no IPS, UPS or BPS signature";
    std::vector<std::uint64_t> written;
    std::uint64_t total = 0, end = 0;
    info.records = 0;
    for (;;) {
        Record r;
        bool done = false;
        std::string error;
        if (!NextRecord(c, info.records, r, done, error)) return error;
        if (done) break;
        ++info.records;
        total += r.size;
        if (total > kWriteLimit)
            return Format("the records write more than %d MiB in all", {kWriteLimit >> 20});
        end = std::max<std::uint64_t>(end, std::uint64_t{r.offset} + r.size);
        if (target) Write(*target, r);
        Mark(written, r.offset, std::uint64_t{r.offset} + r.size);
    }
    if (c.Left() == 3) {
        std::uint32_t size = 0;
        c.BigEndian(3, size);
        info.truncate = size;
    } else if (c.Left() != 0) {
        return Format("%d bytes follow EOF where only a 3-byte truncation size may (an IPS "
                      "record cannot start at offset 0x454F46)",
                      {c.Left()});
    }
    if (target && info.truncate && *info.truncate < target->size()) target->resize(*info.truncate);
    info.bytesWritten = CountBelow(written, info.truncate.value_or(end));
    return {};
}

} // namespace ts::patch_detail
