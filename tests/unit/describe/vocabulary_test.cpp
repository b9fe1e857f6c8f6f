#include "describe/vocabulary.h"

#include <gtest/gtest.h>

#include <memory>

namespace ts {
namespace {

// A pointer to any one-byte describer, so one loop covers them all.
struct FlagCase {
    std::string (*routine)(std::uint8_t);
    std::uint8_t byte;
    std::string expected;
};

TEST(FlagLists, WordsInBitOrderEachWithOneBlank) {
    const FlagCase cases[] = {
        {ElementsText, 0x00, ""},
        {ElementsText, 0xFF, "ALL"},
        {ElementsText, 0x81, "Fire Water "},
        {ElementsText, 0x7F, "Fire Ice Lighting Poison Holy Earth Wind "},
        {StatusText2, 0xC1, "Image x1 Sleep Old "},
        {StatusText3, 0x82, "Invulnerable Reflect "},
        {StatusText4, 0x48, "HP Leak False Image "},
        {CreatureTypesText, 0x0A, "Archaetoad Avis "},
        {AttackTypesText, 0xA0, "Song Physical "},
        {ArmorSpecialText, 0x84, "Sword Dance / Flirt up Magic block "},
        {AttackEffectsText, 0x81, "+50% Attack Unavoidable+IgnoreDefense "},
        {DrainFlagsText, 0xFF, "MP Drain HP Drain Power-up "},
        {DrainFlagsText, 0x1F, ""},
        {CommandFlagsText, 0xFF, "HP scan Control Catch "},
        {ScanFlagsText, 0xFF, "Status Weakness HP Level ? "},
        {StatChangeText, 0x0B, ""},
        {StatChangeText, 0x74, "Attack power up Level up Defense halved Level halved "},
        {StatChangeText, 0xC0, "Level halved ??? "},
        {FullRestoreText, 0xFF, "Full MP Full HP "},
        {StatNamesText, 0xFF, "Level Magic Speed Power "},
    };
    for (const auto& c : cases) EXPECT_EQ(c.routine(c.byte), c.expected) << "byte " << int(c.byte);
}

TEST(FlagLists, StatusText1TestsBit7FirstAndTakesTheMode) {
    // In mode true, bit 7 reads as "Always"; in mode false, the same bit reads as "Death".
    EXPECT_EQ(StatusText1(0x81, true), "Always Darkness ");
    EXPECT_EQ(StatusText1(0x81, false), "Death Darkness ");
    EXPECT_EQ(StatusText1(0x7E, false), "Petrify Toad Mini Float Poison Zombie ");
}

TEST(FlagLists, StatusGroupTextChoosesTheListByGroup) {
    // Groups 0 to 3 choose among the four status lists; 4 and -1 give empty text even with every
    // bit set.
    EXPECT_EQ(StatusGroupText(0, 0x80), "Death ");
    EXPECT_EQ(StatusGroupText(1, 0x01), "Image x1 ");
    EXPECT_EQ(StatusGroupText(2, 0x01), "Regen ");
    EXPECT_EQ(StatusGroupText(3, 0x01), "Hidden ");
    EXPECT_EQ(StatusGroupText(4, 0xFF), "");
    EXPECT_EQ(StatusGroupText(-1, 0xFF), "");
}

TEST(Helpers, LabelledListAndAbilityParam) {
    // An empty list stays empty instead of becoming "absorb()". AbilityParamValue maps only 0x80
    // to 0 and passes 0 and 0x81 through.
    EXPECT_EQ(LabelledList("", "absorb"), "");
    EXPECT_EQ(LabelledList(ElementsText(0x03), "absorb"), "absorb(Fire Ice )");
    EXPECT_EQ(AbilityParamValue(0x80), 0);
    EXPECT_EQ(AbilityParamValue(0x81), 0x81);
    EXPECT_EQ(AbilityParamValue(0), 0);
}

TEST(Helpers, BitListsJoinNamesWithoutATrailingComma) {
    EXPECT_EQ(EquipTypesList(0), "");
    EXPECT_EQ(EquipTypesList(1), "Knife");
    // Bits 0 and 2 give Knife and Sword; bits 29 to 31 add no name, while bit 28 names "Mage Hat".
    EXPECT_EQ(EquipTypesList(0xE0000005), "Knife, Sword");
    EXPECT_EQ(EquipTypesList(1u << 28), "Mage Hat");
    // Only the low sixteen bits carry innate ability names.
    EXPECT_EQ(InnateAbilitiesList(0xFFFF0000), "");
    EXPECT_EQ(InnateAbilitiesList(0x8001), "Find Passages, Cover");
    // Bits above last are ignored, and last never runs past the names.
    const std::string_view names[] = {"a", "b"};
    // last is an inclusive bit index capped at the name count, so 0 gives one name, 40 gives both
    // and -1 gives none.
    EXPECT_EQ(BitListText(0xFF, names, 0), "a");
    EXPECT_EQ(BitListText(0xFF, names, 40), "a, b");
    EXPECT_EQ(BitListText(0xFF, names, -1), "");
}

TEST(CodeNames, KnownCodesAndFallbacks) {
    EXPECT_EQ(ArmorSlotText(1), "Accessory");
    EXPECT_EQ(ArmorSlotText(8), "Shield");
    EXPECT_EQ(ArmorSlotText(3), "???");
    EXPECT_EQ(ArmorSlotText(0), "???");
    EXPECT_EQ(CastSpellText(0), "");
    EXPECT_EQ(CastSpellText(10), "Command - Escape");
    EXPECT_EQ(CastSpellText(127), "Magic - Entangle (whip)");
    EXPECT_EQ(CastSpellText(11), "???");
    EXPECT_EQ(ElementDefenseNote(0), "");
    EXPECT_EQ(ElementDefenseNote(8), "Ice Shield");
    EXPECT_EQ(ElementDefenseNote(9), "???");
    EXPECT_EQ(StatusDefenseNote(0), "");
    EXPECT_EQ(StatusDefenseNote(6), "Tiara, Rainbow Suit, Red Shoes");
    EXPECT_EQ(StatusDefenseNote(19), "Genji Glove");
    EXPECT_EQ(StatusDefenseNote(20), "???");
    EXPECT_EQ(EquipTypeName(0), "(Nothing)");
    EXPECT_EQ(EquipTypeName(30), "Exotic weapon");
    EXPECT_EQ(EquipTypeName(31), "???");
}

TEST(CodeNames, PropertyTextStaysInsideTheTable) {
    auto d = std::make_unique<GameData>();
    d->propertyTexts[45] = "last";
    EXPECT_EQ(PropertyText(*d, 45), "last");
    EXPECT_EQ(PropertyText(*d, 46), "???");
    EXPECT_EQ(PropertyText(*d, 255), "???");
}

TEST(FixedLists, ListsThatDifferInCapitals) {
    // The two arrays spell the same word with different capitals, so code must index the intended
    // one.
    EXPECT_EQ(kEquipTypeNames[3], "Ninja sword");
    EXPECT_EQ(kEquipCategoryNames[1], "Ninja Sword");
    EXPECT_EQ(kEquipCategoryNames[15], "???");
    EXPECT_EQ(kEquipTypeNames[12], "Flail (not used)");
    EXPECT_EQ(kMarkChars[1], "\xC2\xB0"); // the degree sign as valid UTF-8, not a lone byte
    EXPECT_EQ(kFrameNames[10], "Chant 2");
    EXPECT_EQ(kBoostCaptions[7], "Strength");
}

} // namespace
} // namespace ts
