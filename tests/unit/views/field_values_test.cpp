/*
 * Checks the field readers, which take a named job or weapon field from a byte span (optionally
 * told at which record offset the span starts), and RequiredField, which looks a field up by
 * record kind and name.
 */
#include "views/field_values.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace ts {
namespace {

// A table a record is made of reads the same values as the whole record.
TEST(FieldValueOf, PartOfRecordMatchesWholeRecord) {
    auto d = std::make_unique<GameData>();
    d->jobStatTable[3] = {1, 2, 3, 4};
    d->jobCommandTable[3] = {11, 12, 13, 14};
    const auto whole = RecordBytes(*d, Kind::Job, 3, false);
    const std::span<const std::uint8_t> commands = d->jobCommandTable[3];
    // With start offset 10, a reader given only the command table finds command_1 at the span's
    // first byte and command_4 (14) at its fourth.
    EXPECT_EQ(JobField<"command_1">(commands, 10), JobField<"command_1">(whole));
    EXPECT_EQ(JobField<"command_4">(commands, 10), 14);
    EXPECT_EQ(JobField<"magic_bonus">(d->jobStatTable[3]), 4);
    // Fields before or after the part read 0.
    EXPECT_EQ(JobField<"magic_bonus">(commands, 10), 0);
    EXPECT_EQ(JobField<"ability_count">(commands, 10), 0);
}

TEST(FieldValueOf, MaskedFieldsSplitTheirByte) {
    const std::array<std::uint8_t, 12> weapon = {0, 0, 0xC5, 0, 0x41, 0, 0xF8, 0, 0, 0, 0, 0};
    EXPECT_EQ(WeaponField<"weapon_type">(weapon), 5);
    EXPECT_EQ(WeaponField<"cannot_throw">(weapon), 1);
    EXPECT_EQ(WeaponField<"property">(weapon), 1);
    EXPECT_EQ(WeaponField<"two_handed">(weapon), 1);
    EXPECT_EQ(WeaponField<"two_handed_only">(weapon), 0);
    // 0xF8 gives item_casts 0x78 from its low seven bits, and its top bit is break_on_use.
    EXPECT_EQ(WeaponField<"item_casts">(weapon), 0x78);
    EXPECT_EQ(WeaponField<"break_on_use">(weapon), 1);
}

TEST(RequiredField, UnknownNameThrows) {
    EXPECT_EQ(RequiredField(Kind::Monster, "hp").offset, 8);
    EXPECT_THROW(RequiredField(Kind::Weapon, "hp"), std::logic_error);
}

} // namespace
} // namespace ts
