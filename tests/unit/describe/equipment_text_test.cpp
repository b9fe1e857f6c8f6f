/*
 * Checks the equipment describers: the boost byte, which holds either an element set or four stat
 * bonuses; the weapon formula lines, each of which reads its own parameter byte; the weapon
 * special flags; the used-as-item byte; and the elemental and status defence sets looked up in
 * GameData. Cases sit in tables run in loops, and SCOPED_TRACE prints the formula in hex so that a
 * failure names its row.
 */
#include "describe/equipment_text.h"

#include <gtest/gtest.h>

#include <memory>

namespace ts {
namespace {

TEST(Boost, ElementBoostAndStatBonus) {
    // With bit 7 clear, the byte is an element set (0x41 gives Fire and Wind). With bit 7 set, it
    // describes stats, and 0x80 lists none.
    EXPECT_EQ(BoostText(0x00), "Elements - ");
    EXPECT_EQ(BoostText(0x41), "Elements - Fire Wind ");
    EXPECT_EQ(BoostText(0x80), "Stats -");
    // Stats that come out as zero are left out of the text: 0xC4 drops Strength, while BoostValues
    // below still prints its 0. 0x95 shows that the chosen stat can be positive while the others
    // are negative.
    EXPECT_EQ(BoostText(0xC3), "Stats - Strength+1 Agility-1 Stamina-1 Magic-1");
    EXPECT_EQ(BoostText(0xC4), "Stats - Agility-1 Stamina-1 Magic-1");
    EXPECT_EQ(BoostText(0xFD), "Stats - Strength+5 Agility+5 Stamina+5 Magic+5");
    EXPECT_EQ(BoostText(0x8A), "Stats - Magic+3");

    // BoostValues always gives four comma-joined numbers, and all zeros for an element set (0x41)
    // or for an empty stat byte (0x80).
    EXPECT_EQ(BoostValues(0x41), "0,0,0,0");
    EXPECT_EQ(BoostValues(0x80), "0,0,0,0");
    EXPECT_EQ(BoostValues(0xC3), "1,-1,-1,-1");
    EXPECT_EQ(BoostValues(0xC4), "0,-1,-1,-1");
    EXPECT_EQ(BoostValues(0x95), "-5,-5,5,-5");

    // The element value is the byte itself while bit 7 is clear, and 0 once bit 7 marks the byte
    // as stats.
    EXPECT_EQ(BoostElementValue(0x7F), 0x7F);
    EXPECT_EQ(BoostElementValue(0x81), 0);
}

// One weapon row: the formula, the three parameter bytes and the expected text of each describer.
// An empty string means that line is absent for the formula.
struct FormulaCase {
    std::uint8_t formula, p1, p2, p3;
    const char* hit;
    const char* crit;
    const char* backRow;
    const char* strongVs;
    const char* element;
    const char* fx;
};

// Trace of 0x37 with p2 7 and p3 10: p2 is the percentage and p3 the cast code, and code 10 is
// "Command - Escape", giving "7% Command - Escape". Whether strong-vs and element read p1 or p3
// depends on the formula (0x72 reads p1, 0x6C reads p3).
TEST(WeaponFormula, EachLineDrawsOnItsOwnByte) {
    const FormulaCase cases[] = {
        {0x01, 50, 7, 1, "100", "0", "NO", "", "", ""},
        {0x0D, 50, 7, 1, "50", "0", "OK", "", "", ""},
        {0x30, 20, 7, 1, "100", "20", "NO", "", "", ""},
        {0x37, 20, 7, 10, "100", "20", "NO", "", "", "7% Command - Escape"},
        {0x36, 90, 12, 0x81, "90", "12", "OK", "", "Fire Water ", ""},
        {0x31, 0x02, 50, 40, "100", "0", "NO", "", "Ice ", "50% Black - Sleep"},
        {0x06, 0x02, 0, 0x04, "100", "0", "OK", "", "Lighting ", ""},
        {0x72, 0x01, 25, 10, "100", "0", "OK", "Undead ", "", "25% Command - Escape"},
        {0x73, 0x80, 25, 10, "100", "0", "NO", "Human ", "", ""},
        {0x6C, 0x80, 25, 0x10, "100", "0", "OK", "Dragon ", "", ""},
        {0x28, 99, 0x10, 0x27, "99", "0", "OK", "", "", "Do 10000 dmg"},
        {0x28, 99, 0, 0x27, "99", "0", "OK", "", "", ""},
        {0x3C, 99, 5, 3, "99", "0", "NO", "", "", "+5 Atk for 3 MP"},
        {0x3C, 99, 0, 3, "99", "0", "NO", "", "", ""},
        {0x35, 75, 0x99, 0x81, "75", "0", "OK", "", "", "25% Status-Always Darkness "},
        {0x8E, 1, 10, 11, "100", "0", "NO", "", "", "10% ???"},
        {0x7F, 1, 10, 0, "100", "0", "NO", "", "", "10% "},
        {0xFF, 1, 10, 10, "100", "0", "NO", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "formula " << std::hex << int(c.formula));
        // The hit rate shows p1 for some formulas (0x0D gives 50, 0x36 gives 90) and 100 for the
        // others.
        EXPECT_EQ(HitRateText(c.formula, c.p1), c.hit);
        EXPECT_EQ(CritRateText(c.formula, c.p1, c.p2), c.crit);
        EXPECT_EQ(BackRowText(c.formula), c.backRow);
        EXPECT_EQ(StrongVsText(c.formula, c.p1, c.p3), c.strongVs);
        EXPECT_EQ(ElementTypeText(c.formula, c.p1, c.p3), c.element);
        // Some FX texts need a non-zero p2: 0x28 with p2 0x10 gives "Do 10000 dmg" but nothing
        // with p2 0, and 0x3C gives "+5 Atk for 3 MP" from p2 and p3 but nothing when p2 is 0.
        EXPECT_EQ(ActionFXText(c.formula, c.p2, c.p3), c.fx);
    }
}

// The value functions return the raw byte that the matching text decodes, and 0 for formulas that
// have no such line.
TEST(WeaponFormula, ValuesAreTheDescribedBytes) {
    EXPECT_EQ(StrongVsValue(0x72, 0x11, 0x22), 0x11);
    EXPECT_EQ(StrongVsValue(0x6C, 0x11, 0x22), 0x22);
    EXPECT_EQ(StrongVsValue(0x06, 0x11, 0x22), 0);
    EXPECT_EQ(ElementTypeValue(0x33, 0x11, 0x22), 0x11);
    EXPECT_EQ(ElementTypeValue(0x3B, 0x11, 0x22), 0x22);
    EXPECT_EQ(ElementTypeValue(0x72, 0x11, 0x22), 0);
}

TEST(WeaponSpecial, EntriesInOrderWithTheInvertedThrowBit) {
    // Bit 6 of the first byte is read inverted: 0x40 has it set and gets no Throw entry, while
    // 0x00 has it clear and gets one.
    EXPECT_EQ(WeaponSpecialText(0x40, 0, 0), "\rSpecial:");
    EXPECT_EQ(WeaponSpecialText(0x00, 0, 0), "\rSpecial:\r        Can be used with 'Throw' ");
    // With every flag set, the entries come out in this fixed order, one per CR with an
    // eight-blank indent.
    EXPECT_EQ(WeaponSpecialText(0xFF, 0xC0, 0xFF), "\rSpecial:"
                                                   "\r        Two-Handed Only "
                                                   "\r        Two-Handed OK "
                                                   "\r        Wonder Rod"
                                                   "\r        FX instead of attack "
                                                   "\r        Spell Blade OK"
                                                   "\r        FX after attack "
                                                   "\r        ??? "
                                                   "\r        First Strike "
                                                   "\r        Knife Parry "
                                                   "\r        Sword Parry ");
}

// Only 0x78 itself reads as unusable. For any other byte, the low seven bits pick the action (0xF8
// gives 0x78, "Fire 3") and bit 7 sets break on use.
TEST(UsedAsItem, OnlyExactly78IsNo) {
    auto d = std::make_unique<GameData>();
    d->actionNames[0x78] = "Fire 3";
    EXPECT_EQ(UsedAsItemText(*d, 0x78), "\r\rUsed as Item: NO");
    EXPECT_EQ(UsedAsItemText(*d, 0xF8),
              "\r\rUsed as Item:   YES\r        effect: Fire 3\r  break on use: YES");
    d->actionNames[5] = "Cure";
    EXPECT_EQ(UsedAsItemText(*d, 0x05),
              "\r\rUsed as Item:   YES\r        effect: Cure\r  break on use: NO");
}

TEST(DefenceSets, ElementalBlock) {
    auto d = std::make_unique<GameData>();
    // The five bytes are absorb, evade, immune, half and weak, printed first as hex. 0xFF prints
    // ALL and 0x82 gives Ice and Water.
    d->elementalDefenceSets[3] = {0x01, 0x00, 0xFF, 0x82, 0x10};
    EXPECT_EQ(ElementDefenseText(*d, 3), "\rElemntal Def: 01 00 FF 82 10"
                                         "\r        Absorb - Fire "
                                         "\r        Evade  - "
                                         "\r        Immune - ALL"
                                         "\r        Half   - Ice Water "
                                         "\r        Weak   - Holy ");
}

TEST(DefenceSets, StatusBlock) {
    auto d = std::make_unique<GameData>();
    // The seven bytes are shown in hex. The first four give the Auto line, with bit 7 of the first
    // byte read as "Always"; the last three give the Immune line (0x81, 0x04 and 0x80 give Death
    // Darkness, Silence and Reflect).
    d->statusDefenceSets[60] = {0x80, 0x00, 0x01, 0x10, 0x81, 0x04, 0x80};
    EXPECT_EQ(StatusDefenseText(*d, 60), "\rStatus Def:   80 00 01 10 81 04 80"
                                         "\r        Auto   - Always Regen Doom "
                                         "\r        Immune - Death Darkness Silence Reflect ");
}

// Entry 60 is filled with ones, yet 61, 255 and -1 still print all zeros, so an out-of-range
// number is not clamped to the last entry.
TEST(DefenceSets, NumbersPastTheTablesPrintAnAllZeroSet) {
    auto d = std::make_unique<GameData>();
    d->elementalDefenceSets[60] = {1, 1, 1, 1, 1};
    d->statusDefenceSets[60] = {1, 1, 1, 1, 1, 1, 1};
    for (int n : {61, 255, -1}) {
        EXPECT_EQ(ElementDefenseText(*d, n), "\rElemntal Def: 00 00 00 00 00"
                                             "\r        Absorb - \r        Evade  - "
                                             "\r        Immune - \r        Half   - "
                                             "\r        Weak   - ");
        EXPECT_EQ(StatusDefenseText(*d, n), "\rStatus Def:   00 00 00 00 00 00 00"
                                            "\r        Auto   - \r        Immune - ");
    }
}

} // namespace
} // namespace ts
