/*
 * Reads the parameter bytes P1, P2 and P3 of an action's effect formula according to the formula
 * number. Each function decides, through fixed formula sets or a switch, which parameter it shows
 * and how, and it returns a default text for formulas it does not list. For the status-removal
 * formulas the bytes are inverted with Not before they are named, so the clear bits of a parameter
 * are the statuses listed.
 */
#include "describe/spell_effects.h"

#include <algorithm>
#include <span>

#include "describe/vocabulary.h"
#include "rom/format.h"

namespace ts {
namespace {

// Formulas whose P1 is the hit rate; SpellHitText prints "128" for any other formula.
constexpr std::uint8_t kHitFormulas[] = {0x07, 0x0A, 0x0D, 0x0E, 0x0F, 0x12, 0x13, 0x14,
                                         0x15, 0x16, 0x17, 0x18, 0x1A, 0x28, 0x29, 0x2E,
                                         0x3D, 0x40, 0x51, 0x52, 0x53, 0x54, 0x5C};
// Formulas whose P2 is the power; SpellParamValue prints "0" for any other formula.
constexpr std::uint8_t kPowerFormulas[] = {0x06, 0x08, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x10, 0x11,
                                           0x1B, 0x2D, 0x2E, 0x42, 0x4F, 0x58, 0x5F, 0x6C};
// Formulas whose P3 is a group-1 status byte. SpellStatusText tests this set before its switch.
constexpr std::uint8_t kStatusGroup1Formulas[] = {0x03, 0x0B, 0x12, 0x15, 0x17, 0x2E, 0x4B, 0x5C};

bool In(std::span<const std::uint8_t> set, std::uint8_t f) {
    return std::ranges::find(set, f) != set.end();
}

// For a byte, 255 - p is the bitwise complement: 0x0F becomes 0xF0, so the statuses named are
// those whose bits were clear.
std::uint8_t Not(std::uint8_t p) {
    return static_cast<std::uint8_t>(255 - p);
}

} // namespace

// P2 and P3 are unused; the signature matches the other parameter readers.
std::string SpellHitText(std::uint8_t f, std::uint8_t p1, std::uint8_t, std::uint8_t) {
    return In(kHitFormulas, f) ? Format("%d", {p1}) : "128";
}

std::string SpellParamValue(std::uint8_t f, std::uint8_t p2) {
    return In(kPowerFormulas, f) ? Format("%d", {p2}) : "0";
}

std::string SpellElementsText(std::uint8_t f, std::uint8_t p1, std::uint8_t p2, std::uint8_t p3) {
    switch (f) {
    case 0x0B:
    case 0x0C:
    case 0x2A:
        return ElementsText(p1);
    case 0x03:
    case 0x04:
    case 0x05:
        return ElementsText(p2);
    case 0x06:
    case 0x2D:
        return ElementsText(p3);
    case 0x1C:
        // Each of the three masks gets its label, and an empty mask adds nothing: P1 = 0x01 with
        // P2 and P3 zero gives "absorb(Fire )".
        return LabelledList(ElementsText(p1), "absorb") + LabelledList(ElementsText(p2), "immune") +
               LabelledList(ElementsText(p3), "half");
    default:
        return {};
    }
}

std::string SpellStatusText(std::uint8_t f, std::uint8_t p1, std::uint8_t p2, std::uint8_t p3) {
    if (In(kStatusGroup1Formulas, f)) return StatusText1(p3, false);
    switch (f) {
    case 0x04:
    case 0x07:
    case 0x13:
    case 0x3D:
    case 0x4C:
        return StatusText2(p3);
    case 0x14:
        return StatusText3(p3);
    case 0x19:
        // All three groups are inverted, so the text lists the statuses that the formula's clear
        // bits select.
        return StatusText1(Not(p1), false) + StatusText2(Not(p2)) + StatusText3(Not(p3));
    case 0x0C:
        // Formula 0x0C ignores its parameters and always names the group-4 bit 3 status.
        return StatusText4(0x08);
    case 0x05:
        return DrainFlagsText(p3);
    case 0x16:
    case 0x52:
        // The inverted P2 names the statuses that are removed, and P3 names those that are added.
        return Format("-(%s) +(%s)", {StatusText3(Not(p2)), StatusText3(p3)});
    case 0x27:
        return StatusText1(p1, false) + StatusText2(p2) + StatusText3(p3);
    case 0x2C:
    case 0x57:
        return StatusText1(p1, false) + StatusText2(p3);
    case 0x42:
        return StatusText1(Not(p3), false);
    case 0x29:
        return StatusText4(p3);
    case 0x6B:
        return LabelledList(StatusText1(p2, false), "immune");
    default:
        return {};
    }
}

std::array<std::string, 4> EffectParamLabels(std::uint8_t f, std::uint8_t p1, std::uint8_t p2,
                                             std::uint8_t p3) {
    // Formulas 0x19 and 0x42 name the group-1 byte in mode true, so bit 7 reads "Always ". In
    // SpellStatusText the same formulas read it as "Death ". Any formula not listed returns four
    // empty strings.
    switch (f) {
    case 0x06:
        return {"Offensive magic", "", "Power", ElementsText(p3)};
    case 0x14:
        return {"Status 2 Infliction", "Hit %", "Duration", StatusText3(p3)};
    case 0x16:
        return {"Mutually exclusive Status", "Hit %", StatusText3(Not(p2)), StatusText3(p3)};
    case 0x19:
        return {"Status Removal", StatusText1(Not(p1), true), StatusText2(Not(p2)),
                StatusText3(Not(p3))};
    case 0x1A:
        return {"Resurrection", "Hit % (undead)", "Flags (80 - Full MP)", "/16 of Max HP"};
    case 0x24:
        return {"Constant HP restored", "Damage factor 1", "Damage factor 2", ""};
    case 0x25:
        return {"Constant MP restored", "Damage factor 1", "Damage factor 2", ""};
    case 0x26:
        return {"Full HP/MP restored", FullRestoreText(p1), "", ""};
    case 0x42:
        return {"HP and status restored", "Hit %", "Power", StatusText1(Not(p3), true)};
    case 0x51:
        return {"Stats change", "Hit %", StatChangeText(p2), "Stat bonus"};
    case 0x59:
        return {"Double HP", "", "", ""};
    default:
        return {};
    }
}

} // namespace ts
