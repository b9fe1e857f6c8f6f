// Comparison of two loaded images: every record field that differs, records present in one image
// only, and bytes of the loaders' regions that differ outside every record field.
// Works on the GameData instances it is given; never on a global one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/records.h"
#include "rom/image_file.h"

namespace ts {

// One loaded image. The reader is needed for the region comparison only.
struct CompareSide {
    const GameData* data = nullptr;
    bool gba = false;
    int header = 0;
    const ImageReader* image = nullptr;
};

enum class ChangeWhat {
    Field,   // a field (or the name) differs
    OnlyInA, // the record exists in image A only
    OnlyInB, // the record exists in image B only
};

struct FieldChange {
    Kind kind = Kind::Weapon;
    int index = 0;
    ChangeWhat what = ChangeWhat::Field;
    std::string field;           // "name", a field name, "(only in A)" or "(only in B)"
    std::string a, b;            // printed values (only-in lines: the record's name on its side)
    nlohmann::json jsonA, jsonB; // the values as the export writes them (asked for, else null)
};

struct RegionChange {
    std::string_view region;
    std::uint64_t offset = 0; // first differing byte, in the image after the copier header
    std::uint64_t bytes = 0;  // how many bytes differ
};

// The changes of one record, name first, then the fields in record order; json: with the
// values as the export writes them.
std::vector<FieldChange> CompareRecord(const CompareSide& a, const CompareSide& b, Kind kind,
                                       int index, bool json = false);

// True when both images hold the same table entries for the record (same platform only): a
// shortcut that reads the tables RecordBytes and RecordName read, without building them.
bool SameRecordSource(const CompareSide& a, const CompareSide& b, Kind kind, int index);

// Every change of a kind, records by index.
std::vector<FieldChange> CompareKind(const CompareSide& a, const CompareSide& b, Kind kind,
                                     bool json = false);

// The indices of the records of a kind that differ or exist in one image only.
std::vector<int> ChangedRecords(const CompareSide& a, const CompareSide& b, Kind kind);

// Region bytes that differ outside every record field, regions in loader order; each image byte
// is reported once, under the first region that holds it. Empty unless both images have the
// same platform and readers.
std::vector<RegionChange> CompareRegions(const CompareSide& a, const CompareSide& b);

// A region part that record fields are read from: the stride bytes at start + stride * i hold
// record first + i of the kind (i below count); bit k of used marks byte k as read into a field.
// stride 0: the whole region is read into the kind's records through a layout the image itself
// describes (offset tables, counts, text banks).
struct RegionCover {
    std::string_view region;
    Kind kind;
    std::uint64_t start = 0;
    int first = 0;
    int count = 0;
    int stride = 0;
    std::uint64_t used = 0;
};
std::span<const RegionCover> RegionCovers(bool gba);

struct Comparison {
    std::vector<FieldChange> records;
    std::vector<RegionChange> regions;
};

// Every kind in AllKinds order (or only the one asked for, then without regions); json: with the
// values as the export writes them.
Comparison CompareImages(const CompareSide& a, const CompareSide& b,
                         std::optional<Kind> only = std::nullopt, bool json = false);

// "<kind>\t<index>\t<field>\t<a>\t<b>" and "region\t<name>\t0x<offset>\t<bytes>".
std::string DiffLine(const FieldChange& change);
std::string DiffLine(const RegionChange& change);

// {"records": [{"kind", "index", "field", "a", "b"} ...], "regions": [{"region", "offset",
// "bytes"} ...]}; only-in records carry "only_in": "A" or "B" and "name" instead of the values.
nlohmann::json DiffJson(const Comparison& comparison);

} // namespace ts
