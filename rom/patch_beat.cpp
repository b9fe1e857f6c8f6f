// UPS and BPS: a signature, numbers in the 7-bit encoding, a body, and three little-endian CRC32s
// (source, target, and the patch up to its own CRC). UPS hunks skip unchanged bytes and XOR the
// changed ones (a zero byte ends a hunk); BPS actions build the target from the source, the patch
// and the target written so far.
#include <algorithm>
#include <cstring>

#include <zlib.h>

#include "rom/format.h"
#include "rom/patch_formats.h"

namespace ts::patch_detail {
namespace {

// The signature is "UPS1" or "BPS1", and the last twelve bytes hold the three four-byte CRC32s.
constexpr std::size_t kSignature = 4;
constexpr std::size_t kChecksums = 12;

// Gives the kind and 1-based number of the item that could not be read whole, and the patch offset
// where it began.
std::string CutShort(std::string_view what, std::uint64_t index, std::size_t at) {
    return Format("the patch is truncated: %s %d at patch offset 0x%x is cut short",
                  {what, index, at});
}

// The reason a number could not be read at `at`.
std::string NumberError(const Cursor& c, std::string_view what, std::uint64_t index,
                        std::size_t at) {
    // A number that reaches the end of the body is cut short; one that stops earlier failed
    // because its value did not fit.
    if (c.AtEnd()) return CutShort(what, index, at);
    return Format("the number at patch offset 0x%x is too large", {at});
}

std::uint32_t LittleEndian32(std::span<const std::uint8_t> b) {
    // b[3] is widened to 32 bits before the shift of 24, so a byte of 0x80 or more does not shift
    // into the sign bit of an int.
    return b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

// Reads the sizes (and BPS metadata) into info; leaves c at the first hunk or action.
std::string ReadHeader(std::span<const std::uint8_t> patch, PatchInfo& info, Cursor& c) {
    // The minimum is 18 bytes: the signature, the checksums and one byte for each of the two
    // sizes.
    if (patch.size() < kSignature + kChecksums + 2)
        return "the patch is truncated: too short for its header and checksums";
    std::span<const std::uint8_t> skip;
    // Detect has already matched the signature, so its bytes are only stepped over.
    c.Take(kSignature, skip);
    const char* names[] = {"source", "target"};
    std::uint64_t* sizes[] = {&info.sourceSize, &info.targetSize};
    for (int i = 0; i < 2; ++i) {
        const auto at = c.Position();
        // Both sizes are reported as header 1.
        if (!c.Varint(*sizes[i])) return NumberError(c, "header", 1, at);
        // Each size is capped before a buffer of that size is made; e.g. a declared 65 MiB is
        // refused.
        if (*sizes[i] > kPatchResultLimit)
            return Format("the patch declares a %s size of %d bytes, more than the %d MiB limit",
                          {names[i], *sizes[i], kPatchResultLimit >> 20});
    }
    if (info.format == PatchFormat::Bps) {
        std::uint64_t length = 0;
        const auto at = c.Position();
        std::span<const std::uint8_t> text;
        if (!c.Varint(length)) return NumberError(c, "header", 1, at);
        // The length is compared with what is left first, so a huge declared length is reported as
        // cut short.
        if (length > c.Left() || !c.Take(length, text)) return CutShort("metadata", 1, at);
        info.metadata.assign(text.begin(), text.end());
    }
    // The CRC32s are read from the last twelve bytes, where the cursor's end stops the body.
    const auto tail = patch.last(kChecksums);
    info.sourceCrc = LittleEndian32(tail.subspan(0, 4));
    info.targetCrc = LittleEndian32(tail.subspan(4, 4));
    info.patchCrc = LittleEndian32(tail.subspan(8, 4));
    // The patch CRC32 covers everything before its own four bytes, the source and target CRC32s
    // included.
    info.patchCrcFound = Crc32(patch.first(patch.size() - 4));
    return {};
}

// Copies n bytes that lie `distance` bytes behind the output, in pieces that do not overlap, so
// that a copy from just behind repeats the bytes as the byte-by-byte rule says.
void RepeatBehind(std::uint8_t* out, std::size_t distance, std::size_t n) {
    // Each piece is at most distance bytes, so memcpy never overlaps; e.g. distance 1 and n 4 give
    // four one-byte copies of the same byte, and distance 3 and n 7 give pieces of 3, 3 and 1.
    while (n > 0) {
        const auto piece = std::min(n, distance);
        std::memcpy(out, out - distance, piece);
        out += piece, n -= piece;
    }
}

// The low two bits of each action number choose one of these, and kActionNames is indexed by that
// value.
enum Action { SourceRead, TargetRead, SourceCopy, TargetCopy };
constexpr const char* kActionNames[] = {"SourceRead", "TargetRead", "SourceCopy", "TargetCopy"};

// output counts the bytes written so far; the two relative offsets are the read positions of
// SourceCopy and TargetCopy, and each is kept from one action to the next.
struct BpsState {
    std::uint64_t output = 0;
    std::int64_t sourceRelative = 0, targetRelative = 0;
};

// Moves a relative offset by a signed step; the reason when it leaves [0, limit - length].
std::string Relative(std::int64_t& offset, std::uint64_t step, std::uint64_t length,
                     std::uint64_t limit, std::uint64_t index, const char* name, const char* of) {
    // The low bit of step is the sign and the rest the size: step 7 moves back 3, and step 6 moves
    // forward 3.
    const auto delta = static_cast<std::int64_t>(step >> 1);
    const auto moved = (step & 1) ? offset - delta : offset + delta;
    if (moved < 0)
        return Format("action %d (%s) reads before the start of the %s", {index, name, of});
    // e.g. limit 100, moved 95 and length 8 reach 103, so the move is refused and offset keeps its
    // old value.
    if (static_cast<std::uint64_t>(moved) + length > limit)
        return Format("action %d (%s) reads past the end of the %s", {index, name, of});
    offset = moved;
    return {};
}

} // namespace

std::string WalkUps(std::span<const std::uint8_t> patch, PatchInfo& info,
                    std::span<const std::uint8_t> source, std::vector<std::uint8_t>* target) {
    // The cursor ends before the twelve checksum bytes, so the loop stops at them; a shorter patch
    // gets an end of 0, and ReadHeader refuses it.
    Cursor c(patch, patch.size() >= kChecksums ? patch.size() - kChecksums : 0);
    if (auto error = ReadHeader(patch, info, c); !error.empty()) return error;
    // Hunk offsets may run up to the larger size; bytes at or past targetSize count for the bounds
    // but are not written.
    const auto limit = std::max(info.sourceSize, info.targetSize);
    if (target) {
        target->assign(info.targetSize, 0);
        // The target starts as the source cut or zero-padded to targetSize, so the bytes hunks
        // skip keep the source's values.
        std::copy_n(source.begin(), std::min(info.sourceSize, info.targetSize), target->begin());
    }
    std::uint64_t relative = 0;
    info.records = info.bytesWritten = 0;
    while (!c.AtEnd()) {
        const auto at = c.Position();
        const auto hunk = ++info.records;
        std::uint64_t skip = 0;
        if (!c.Varint(skip)) return NumberError(c, "hunk", hunk, at);
        // skip counts the unchanged bytes since the end of the previous hunk.
        relative += skip;
        if (relative > limit)
            return Format("hunk %d starts past the end of the declared sizes", {hunk});
        for (;;) {
            std::uint8_t x = 0;
            if (!c.U8(x)) return CutShort("hunk", hunk, at);
            // A zero byte ends the hunk.
            if (x == 0) break;
            if (relative >= limit)
                return Format("hunk %d writes past the end of the declared sizes", {hunk});
            if (relative < info.targetSize) {
                ++info.bytesWritten;
                if (target)
                    (*target)[relative] = (relative < source.size() ? source[relative] : 0) ^ x;
            }
            ++relative;
        }
        // The ending zero also stands for one unchanged byte, so the next skip counts from after
        // it.
        ++relative;
    }
    return {};
}

std::string WalkBps(std::span<const std::uint8_t> patch, PatchInfo& info,
                    std::span<const std::uint8_t> source, std::vector<std::uint8_t>* target) {
    Cursor c(patch, patch.size() >= kChecksums ? patch.size() - kChecksums : 0);
    if (auto error = ReadHeader(patch, info, c); !error.empty()) return error;
    if (target) target->assign(info.targetSize, 0);
    BpsState s;
    info.records = info.bytesWritten = 0;
    while (!c.AtEnd()) {
        const auto at = c.Position();
        const auto index = ++info.records;
        std::uint64_t data = 0;
        if (!c.Varint(data)) return NumberError(c, "action", index, at);
        // e.g. data 9 (binary 1001) is action 1, TargetRead, with length 3.
        const auto action = static_cast<Action>(data & 3);
        const auto name = kActionNames[action];
        // The length is stored minus one, so every action writes at least one byte.
        const std::uint64_t length = (data >> 2) + 1;
        // output never passes targetSize after an accepted action, so this subtraction cannot
        // wrap.
        if (length > info.targetSize - s.output)
            return Format("action %d (%s) writes past the end of the declared target size",
                          {index, name});
        // Without a target (as ReadPatch calls it) only the bounds are checked, and nothing is
        // copied.
        std::uint8_t* out = target ? target->data() + s.output : nullptr;
        std::span<const std::uint8_t> bytes;
        std::uint64_t step = 0;
        if (action == SourceRead) {
            // SourceRead takes the source bytes at the same offset as the output position.
            if (s.output + length > info.sourceSize)
                return Format("action %d (SourceRead) reads past the end of the source", {index});
            if (out) std::memcpy(out, source.data() + s.output, length);
        } else if (action == TargetRead) {
            // TargetRead takes its bytes from the patch itself.
            if (!c.Take(length, bytes)) return CutShort("action", index, at);
            if (out) std::memcpy(out, bytes.data(), length);
        } else if (!c.Varint(step)) {
            return NumberError(c, "action", index, at);
        } else if (action == SourceCopy) {
            auto error =
                Relative(s.sourceRelative, step, length, info.sourceSize, index, name, "source");
            if (!error.empty()) return error;
            if (out) std::memcpy(out, source.data() + s.sourceRelative, length);
            // The offset moves past the copied bytes, so a next SourceCopy with step 0 continues
            // where this one ended.
            s.sourceRelative += static_cast<std::int64_t>(length);
        } else {
            // Reads may run into the bytes this action writes, never beyond the output so far.
            auto error =
                Relative(s.targetRelative, step, 1, s.output, index, name, "target written so far");
            if (!error.empty()) return error;
            // Relative checked only the first read byte against output, so a run may read bytes
            // this action has just written; RepeatBehind repeats them at this distance.
            if (out)
                RepeatBehind(out, s.output - static_cast<std::uint64_t>(s.targetRelative), length);
            s.targetRelative += static_cast<std::int64_t>(length);
        }
        // bytesWritten leaves out SourceRead, whose bytes are the source's at the same offset.
        if (action != SourceRead) info.bytesWritten += length;
        s.output += length;
    }
    // Actions that end early would leave zeros at the end of the target, so the patch is refused.
    if (s.output != info.targetSize)
        return Format("the actions end after %d bytes, short of the declared target size %d",
                      {s.output, info.targetSize});
    return {};
}

} // namespace ts::patch_detail

namespace ts {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    // crc32 with a null buffer gives zlib's initial CRC value.
    uLong crc = ::crc32(0L, Z_NULL, 0);
    while (!bytes.empty()) {
        // zlib's crc32 takes a uInt length, so the bytes are fed in pieces of at most 1 GiB.
        const auto n = std::min<std::size_t>(bytes.size(), 1u << 30);
        crc = ::crc32(crc, bytes.data(), static_cast<uInt>(n));
        bytes = bytes.subspan(n);
    }
    return static_cast<std::uint32_t>(crc);
}

} // namespace ts
