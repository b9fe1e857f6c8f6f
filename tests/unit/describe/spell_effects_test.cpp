/*
 * Checks the spell describers, which take a formula byte and three parameters, for the magic page
 * (hit, power, elements, status) and for the item page labels. Rows pair inputs with the expected
 * result of each describer, and the loops trace the formula in hex.
 */
#include "describe/spell_effects.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

// Expected texts for one formula; an empty string means that describer shows nothing for it.
struct SpellCase {
    std::uint8_t f, p1, p2, p3;
    const char* hit;
    const char* power;
    const char* elements;
    const char* status;
};

// Traces: 0x5D shows hit 128 whatever p1 is, while 0x0E shows p1 90 as hit and p2 40 as power.
// 0x1C reads p1 and p3 as absorb and half element sets. 0x19, 0x16 and 0x52 list the complement of
// their status bytes: 0xFF gives nothing, 0x7F gives Death and 0xF7 gives Haste.
TEST(SpellEffects, MagicPageTexts) {
    const SpellCase cases[] = {
        {0x5D, 90, 40, 0x81, "128", "0", "", ""},
        {0x0E, 90, 40, 0x81, "90", "40", "", ""},
        {0x2E, 90, 40, 0x81, "90", "40", "", "Death Darkness "},
        {0x6C, 90, 40, 0x81, "128", "40", "", ""},
        {0x6D, 90, 40, 0x81, "128", "0", "", ""},
        {0x0B, 0x01, 40, 0x80, "128", "40", "Fire ", "Death "},
        {0x0C, 0x02, 40, 0x80, "128", "40", "Ice ", "HP Leak "},
        {0x2A, 0x04, 0, 0, "128", "0", "Lighting ", ""},
        {0x03, 0x01, 0x02, 0x01, "128", "0", "Ice ", "Darkness "},
        {0x04, 0x01, 0x02, 0x40, "128", "0", "Ice ", "Sleep "},
        {0x05, 0x01, 0xFF, 0xE0, "128", "0", "ALL", "MP Drain HP Drain Power-up "},
        {0x06, 0x01, 0x02, 0x08, "128", "2", "Poison ", ""},
        {0x2D, 0x01, 0x02, 0x10, "128", "2", "Holy ", ""},
        {0x1C, 0x01, 0x00, 0x82, "128", "0", "absorb(Fire )half(Ice Water )", ""},
        {0x1C, 0, 0, 0, "128", "0", "", ""},
        {0x07, 75, 0, 0x04, "75", "0", "", "Silence "},
        {0x14, 75, 0, 0x10, "75", "0", "", "Stop "},
        {0x19, 0xFF, 0xFF, 0xFF, "128", "0", "", ""},
        {0x19, 0x7F, 0xFE, 0xFD, "128", "0", "", "Death Image x1 Invulnerable "},
        {0x16, 50, 0xF7, 0x04, "50", "0", "", "-(Haste ) +(Slow )"},
        {0x52, 50, 0xFF, 0x00, "50", "0", "", "-() +()"},
        {0x27, 0x01, 0x02, 0x04, "128", "0", "", "Darkness Image x2 Slow "},
        {0x2C, 0x02, 0xFF, 0x08, "128", "0", "", "Zombie Berserk "},
        {0x57, 0x00, 0xFF, 0x00, "128", "0", "", ""},
        {0x42, 0, 30, 0x7F, "128", "30", "", "Death "},
        {0x29, 90, 0, 0x10, "90", "0", "", "Doom "},
        {0x6B, 0, 0x80, 0, "128", "0", "", "immune(Death )"},
        {0x6B, 0, 0, 0, "128", "0", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "formula " << std::hex << int(c.f));
        EXPECT_EQ(SpellHitText(c.f, c.p1, c.p2, c.p3), c.hit);
        // The power text depends only on the formula and p2.
        EXPECT_EQ(SpellParamValue(c.f, c.p2), c.power);
        EXPECT_EQ(SpellElementsText(c.f, c.p1, c.p2, c.p3), c.elements);
        EXPECT_EQ(SpellStatusText(c.f, c.p1, c.p2, c.p3), c.status);
    }
}

// Each result holds four strings: the effect name, then what p1, p2 and p3 mean. For some formulas
// a slot holds the decoded byte rather than a label (0x16 with p2 0xFE gives "Regen "). Formulas
// 0x00 and 0xFF give four empty strings.
TEST(SpellEffects, ItemPageLabels) {
    using L = std::array<std::string, 4>;
    const struct {
        std::uint8_t f, p1, p2, p3;
        L expected;
    } cases[] = {
        {0x06, 1, 2, 0x01, {"Offensive magic", "", "Power", "Fire "}},
        {0x14, 1, 2, 0x80, {"Status 2 Infliction", "Hit %", "Duration", "Reflect "}},
        {0x16, 1, 0xFE, 0x02, {"Mutually exclusive Status", "Hit %", "Regen ", "Invulnerable "}},
        {0x19, 0x7F, 0xFF, 0x7F, {"Status Removal", "Always ", "", "Reflect "}},
        {0x1A,
         9,
         9,
         9,
         {"Resurrection", "Hit % (undead)", "Flags (80 - Full MP)", "/16 of Max HP"}},
        {0x24, 9, 9, 9, {"Constant HP restored", "Damage factor 1", "Damage factor 2", ""}},
        {0x25, 9, 9, 9, {"Constant MP restored", "Damage factor 1", "Damage factor 2", ""}},
        {0x26, 0xC0, 9, 9, {"Full HP/MP restored", "Full MP Full HP ", "", ""}},
        {0x42, 9, 9, 0xFE, {"HP and status restored", "Hit %", "Power", "Darkness "}},
        {0x51,
         9,
         0xC4,
         9,
         {"Stats change", "Hit %", "Attack power up Level halved ??? ", "Stat bonus"}},
        {0x59, 9, 9, 9, {"Double HP", "", "", ""}},
        {0x00, 9, 9, 9, {"", "", "", ""}},
        {0xFF, 9, 9, 9, {"", "", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EffectParamLabels(c.f, c.p1, c.p2, c.p3), c.expected) << int(c.f);
}

} // namespace
} // namespace ts
