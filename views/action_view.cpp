/*
 * Builds the Magic page. kMagicFilters maps filter buttons to either an attack-type bit mask or an
 * index range, which MagicEntries applies to every action. FormulaRows maps each damage formula to
 * three explanation labels, which MagicParamInfo fills from the record's three parameters.
 * ShowMagicInfo writes the memo, and MagicView calls it and then sets group bits and labels from
 * the same record, so memo and labels read the same bytes.
 */
#include "views/action_view.h"

#include <algorithm>
#include <vector>

#include "describe/spell_effects.h"
#include "describe/vocabulary.h"
#include "rom/format.h"
#include "views/field_values.h"
#include "views/weapon_view.h"

namespace ts {
namespace {

// A nonzero tag is a mask tested against the attack-type field, and 255 lists every action. Rows
// with two more numbers select the inclusive index range first to last instead.
constexpr std::array<MagicFilter, 15> kMagicFilters = {{
    {"bFilterMagicALL", "ALL", 255},
    {"bFilterM1", "Blue Magic", 1},
    {"bFilterM2", "White Magic", 2},
    {"bFilterM3", "Black Magic", 4},
    {"bFilterM4", "Time Magic", 8},
    {"bFilterM5", "Summon", 16},
    {"bFilterM6", "Songs", 32},
    {"bDarkArts", "DarkArts", 0, 243, 252},
    {"bFilter_Animals", "Animals", 0, 256, 264},
    {"bFilter_Mix", "Mix Effects", 0, 265, 326},
    {"bFilter_Gaia", "Gaia Effects", 0, 330, 351},
    {"bCombine", "Combine", 0, 361, 408},
    {"bOath", "Oath", 0, 409, 412},
    {"bPredict", "Predict", 0, 413, 422},
    {"bCondemn", "Condemn", 0, 426, 529},
}};

// This is the tag of the ALL filter: MagicEntries lists every action for it instead of testing
// bits.
constexpr int kAllTag = 255;

// The record as the GBA image stores it: the two 4-byte halves swapped.
constexpr std::array<int, 8> kGbaOrder = {4, 5, 6, 7, 0, 1, 2, 3};

// These are the rows for which MagicSeparatorAbove reports a separator, and only when allDown is
// set.
constexpr std::array<int, 18> kSeparatorRows = {18,  36,  54,  72,  87,  113, 130, 160, 243,
                                                253, 256, 265, 353, 361, 409, 413, 423, 426};

// An explanation label: a fixed text, or a prefix and a vocabulary text of one parameter.
using Routine = std::string (*)(std::uint8_t);
struct ParamText {
    std::string_view prefix;
    // A null routine means the label is the prefix alone.
    Routine routine = nullptr;
    int source = 0; // 1-3: P1-P3; -1 to -3: the complement of P1-P3
};
using ParamTexts = std::array<ParamText, 3>;

// Status1 and Status1Always differ only in the flag handed to StatusText1.
std::string Status1(std::uint8_t b) {
    return StatusText1(b, false);
}
std::string Status1Always(std::uint8_t b) {
    return StatusText1(b, true);
}
// Only the low seven bits count, so 0x99 gives "25% for status".
std::string PercentForStatus(std::uint8_t b) {
    return Format("%d", {b & 0x7F}) + "% for status";
}

// Fixed leaves routine null and source 0, so ParamInfoText returns the prefix unchanged.
constexpr ParamText Fixed(std::string_view text) {
    return {text};
}
constexpr ParamText Of(std::string_view prefix, Routine routine, int source) {
    return {prefix, routine, source};
}

constexpr ParamText kNone = Fixed("");
constexpr ParamText kHit = Fixed("Hit %");
constexpr ParamText kAtk = Fixed("Atk Power");
constexpr ParamText kLevel = Fixed("Level factor");

// One row covers several formula numbers that share the same three labels.
struct FormulaRow {
    std::vector<int> formulas;
    ParamTexts texts;
};

// The explanation labels by formula number; a formula in no row shows "???" three times.
const std::vector<FormulaRow>& FormulaRows() {
    // The table is built once, on the first call. A formula listed in two rows takes the first,
    // since FormulaTexts searches in order. Formula 25, for instance, shows each parameter
    // complemented, with a "- " prefix.
    static const std::vector<FormulaRow> rows = {
        {{0}, {Fixed("Duration/2"), Fixed("% action"), Of("", CastSpellText, 3)}},
        {{1,  2,  30,  31,  32,  33,  34,  35,  68,  85,  89,  90,  96, 97,
          98, 99, 101, 102, 103, 104, 105, 106, 110, 111, 112, 113, 140},
         {kNone, kNone, kNone}},
        {{3},
         {Fixed("Spell #"), Of("Element - ", ElementsText, 2), Of("Status -  ", Status1Always, 3)}},
        {{4},
         {Fixed("Spell #"), Of("Element - ", ElementsText, 2), Of("Status -  ", StatusText2, 3)}},
        {{5},
         {Fixed("Spell #"), Of("Element - ", ElementsText, 2),
          Of("Status -  ", DrainFlagsText, 3)}},
        {{6, 45}, {kNone, Fixed("Atk Power (x2 for staves)"), Of("", ElementsText, 3)}},
        {{7}, {kHit, Fixed("HP damage (xx/16)"), Of("+ ", StatusText2, 3)}},
        {{8, 16, 17, 27, 135, 141}, {kNone, kAtk, kNone}},
        {{9, 63}, {kNone, Fixed("Dmg multiplier"), kNone}},
        {{10, 13, 14}, {kHit, kAtk, kNone}},
        {{11},
         {Of("Element - ", ElementsText, 1), Of("", PercentForStatus, 2), Of("+ ", Status1, 3)}},
        {{12}, {Of("Element - ", ElementsText, 1), kAtk, Fixed("Duration/2")}},
        {{15, 24, 80, 84, 93, 109}, {kHit, kNone, kNone}},
        {{18}, {kHit, Fixed("Duration"), Of("+ ", Status1, 3)}},
        {{19, 61}, {kHit, Fixed("Duration/2"), Of("+ ", StatusText2, 3)}},
        {{20}, {kHit, Fixed("Duration"), Of("+ ", StatusText3, 3)}},
        {{21, 92}, {kHit, kNone, Of("! ", Status1, 3)}},
        {{22, 82}, {kHit, Of("- ", StatusText3, -2), Of("+ ", StatusText3, 3)}},
        {{23}, {kHit, kNone, Of("+ ", Status1, 3)}},
        {{25}, {Of("- ", Status1, -1), Of("- ", StatusText2, -2), Of("- ", StatusText3, -3)}},
        {{26}, {kHit, Fixed("Flags (80 - Full MP)"), Fixed("HP restored (xx/16)")}},
        {{28},
         {Of("absorb: ", ElementsText, 1), Of("immune: ", ElementsText, 2),
          Of("half:   ", ElementsText, 3)}},
        {{29}, {Of("Show - ", ScanFlagsText, 1), kNone, kNone}},
        {{36, 37}, {Fixed("Damage factor 1"), Fixed("Damage factor 2"), kNone}},
        {{38}, {Of("", FullRestoreText, 1), kNone, kNone}},
        {{39}, {Of("+ ", Status1, 1), Of("+ ", StatusText2, 2), Of("+ ", StatusText3, 3)}},
        {{40}, {kHit, Fixed("HP damage (LoByte)"), Fixed("HP damage (HiByte)")}},
        {{41}, {kHit, Fixed("Countdown timer / duration"), Of("+ ", StatusText4, 3)}},
        {{42}, {Of("Element - ", ElementsText, 1), Fixed("HP damage (xx/16)"), Fixed("Duration")}},
        {{43}, {kNone, Fixed("HP damage (xx/16)"), Of("+ ", Status1, 3)}},
        {{44, 87}, {Of("+ ", Status1, 1), Fixed("Duration/2"), Of("+ ", StatusText2, 3)}},
        {{46}, {kHit, kAtk, Of("+ ", Status1, 3)}},
        {{62}, {kHit, Fixed("Duration"), kNone}},
        {{64}, {kHit, Fixed("Flags (80 - Change Row, 40 - Front row)"), kNone}},
        {{66}, {kHit, kAtk, Of("- ", Status1, -3)}},
        {{75}, {kLevel, kNone, Of("+ ", Status1, 3)}},
        {{76}, {kLevel, kNone, Of("+ ", StatusText2, 3)}},
        {{77}, {kLevel, Fixed("HP damage (xx/16)"), kNone}},
        {{78}, {kLevel, kAtk, kNone}},
        {{79}, {Fixed("% chance for Zombie status"), kNone, Fixed("HP restored (xx/16)")}},
        {{81}, {kHit, Of("", StatChangeText, 2), Fixed("Stat bonus")}},
        {{83}, {kHit, Fixed("MP damage (xx/16)"), kNone}},
        {{88}, {kHit, kAtk, Fixed("Duration/2")}},
        {{94}, {kNone, kNone, Of("Gradually increase: ", StatNamesText, 3)}},
        {{95}, {Of("StrongVs ", CreatureTypesText, 1), kAtk, Fixed("Duration")}},
        {{107},
         {Of("", CreatureTypesText, 1), Of("immune: ", Status1, 2), Of("", ElementsText, 3)}},
        {{108}, {kNone, kAtk, Of("", CreatureTypesText, 3)}},
        {{127}, {kNone, Fixed("% for action"), Of("", CastSpellText, 3)}},
        {{133}, {Of("Element: ", ElementsText, 1), kAtk, Fixed("Flag?")}},
        {{136}, {Of("+ ", Status1, 1), kAtk, Of("Element: ", ElementsText, 3)}},
        {{137}, {Of("+ ", StatusText2, 1), kAtk, Of("Element: ", ElementsText, 3)}},
        {{138}, {Of("+ ", StatusText3, 1), kAtk, Of("Element: ", ElementsText, 3)}},
        {{139}, {Of("+ ", StatusText4, 1), kAtk, Of("Element: ", ElementsText, 3)}},
    };
    return rows;
}

const ParamTexts* FormulaTexts(std::uint8_t f) {
    for (const auto& row : FormulaRows())
        if (std::ranges::find(row.formulas, f) != row.formulas.end()) return &row.texts;
    return nullptr;
}

std::string ParamInfoText(const ParamText& t, const std::array<std::uint8_t, 3>& p) {
    if (!t.routine) return std::string(t.prefix);
    // Negative sources pick the same parameter, complemented: source -2 with P2 = 0x0F hands 0xF0
    // to the routine.
    const int at = (t.source < 0 ? -t.source : t.source) - 1;
    const std::uint8_t b = t.source < 0 ? static_cast<std::uint8_t>(~p[at]) : p[at];
    return std::string(t.prefix) + t.routine(b);
}

// Index 1 of kYesNoWords is the yes word.
std::string YesNo(bool yes) {
    return std::string(kYesNoWords[yes ? 1 : 0]);
}

// The parameters of an action record.
std::array<std::uint8_t, 3> Params(std::span<const std::uint8_t> r) {
    // The three parameter fields, each cut to a byte.
    return {static_cast<std::uint8_t>(ActionField<"param_1">(r)),
            static_cast<std::uint8_t>(ActionField<"param_2">(r)),
            static_cast<std::uint8_t>(ActionField<"param_3">(r))};
}

// This range check is shared by ShowMagicInfo and MagicView and accepts 0 to cap::actions - 1.
bool ValidAction(int a) {
    return a >= 0 && a < cap::actions;
}

} // namespace

std::span<const MagicFilter> MagicFilters() {
    return kMagicFilters;
}

// A linear search by button name; it returns null for a name no filter has.
const MagicFilter* FindMagicFilter(std::string_view button) {
    for (const auto& f : kMagicFilters)
        if (f.button == button) return &f;
    return nullptr;
}

ListEntries MagicEntries(const GameData& d, const MagicFilter& filter, bool sorted) {
    ListEntries out;
    for (int i = 0; i < cap::actions; ++i) {
        bool listed = false;
        // A range is tested first (first >= 0), then the ALL tag, then the mask, so a range row's
        // tag is never read.
        if (filter.first >= 0)
            listed = i >= filter.first && i <= filter.last;
        else if (filter.tag == kAllTag)
            listed = true;
        else
            listed = (ActionField<"attack_type">(d.actionTable[i]) & filter.tag) != 0;
        // Entries keep index order unless sorted.
        if (listed) out.push_back({i, d.actionNames[i]});
    }
    if (sorted) SortEntries(out);
    return out;
}

std::span<const int> MagicSeparatorRows() {
    return kSeparatorRows;
}

bool MagicSeparatorAbove(int row, bool allDown) {
    return allDown && std::ranges::find(kSeparatorRows, row) != kSeparatorRows.end();
}

std::array<std::string, 3> MagicParamInfo(std::uint8_t f, std::uint8_t p1, std::uint8_t p2,
                                          std::uint8_t p3) {
    const auto* texts = FormulaTexts(f);
    if (!texts) return {"???", "???", "???"};
    const std::array<std::uint8_t, 3> p = {p1, p2, p3};
    std::array<std::string, 3> out;
    // Each label goes through ParamInfoText with all three parameters, so a row can read any of
    // them.
    for (std::size_t n = 0; n < out.size(); ++n) out[n] = ParamInfoText((*texts)[n], p);
    // The element of formula 133 is known only with P3 = 10.
    if (f == 133 && p3 != 10) out[0] = "???";
    return out;
}

void ShowMagicInfo(const GameData& d, int a, Memo& infoMag) {
    infoMag.Clear();
    // Clearing first means an invalid index leaves the memo empty.
    if (!ValidAction(a)) return;
    const auto& r = d.actionTable[a];
    // The formula byte whole, with its unavoidable bit, as the formula texts take it.
    const std::uint8_t f = r[4];
    const auto [p1, p2, p3] = Params(r);
    // This is the column header for the byte offsets of the dumps below.
    infoMag.AddLine("            +0 +1 +2 +3 +4 +5 +6 +7");
    infoMag.AddLine(RecordBytesLine("Data (hex):", "%.2x", r));
    infoMag.AddLine(RecordBytesLine("Data (dec):", "%d", r));
    // kGbaOrder lists bytes 4-7 before 0-3.
    infoMag.AddLine(RecordBytesLine("Data (GBA):", "%.2x", r, kGbaOrder));
    infoMag.AddLine("");
    infoMag.AddLine(Format("Name:          %s", {d.actionNames[a]}));
    infoMag.AddLine(Format("Index:         %d", {a}));
    infoMag.AddLine("");
    infoMag.AddLine(Format("Attack Type:   %s", {AttackTypesText(ActionField<"attack_type">(r))}));
    infoMag.AddLine(Format("Hit%%:          %s", {SpellHitText(f, p1, p2, p3)}));
    infoMag.AddLine(Format("Spell Power:   %s", {SpellParamValue(f, p2)}));
    infoMag.AddLine(Format("Spell Element: %s", {SpellElementsText(f, p1, p2, p3)}));
    infoMag.AddLine(Format("Status Effect: %s", {SpellStatusText(f, p1, p2, p3)}));
    // The field counts extra hits, so zero means one hit.
    infoMag.AddLine(Format("Num of hits:   %d", {ActionField<"extra_hits">(r) + 1}));
    infoMag.AddLine(Format("MP cost:       %d", {ActionField<"mp_cost">(r)}));
    // The formula is shown in decimal, right-aligned to three places, then in hex; the text
    // matches lFormula.
    infoMag.AddLine(Format("Dmg formula:  %3d ($%.2x)", {f, f}));
    infoMag.AddLine(Format("Learnable:     %s", {YesNo(ActionField<"learnable">(r))}));
    // The record stores the reverse flag, so it is negated for display.
    infoMag.AddLine(Format("Reflectable:   %s", {YesNo(!ActionField<"not_reflectable">(r))}));
    infoMag.AddLine(Format("Unavoidable:   %s", {YesNo(ActionField<"unavoidable">(r))}));
}

PageView MagicView(const GameData& d, int a) {
    PageView v;
    // An invalid index returns the default-constructed view.
    if (!ValidAction(a)) return v;
    const auto& r = d.actionTable[a];
    const auto [p1, p2, p3] = Params(r);
    ShowMagicInfo(d, a, v.memo);
    v.Bits("gbMagicTarget", ActionField<"targeting">(r));
    v.Bits("gbMagicAttackType", ActionField<"attack_type">(r));
    // lMisc1-3 show raw bytes 2-4; byte 4 is also the formula shown in lFormula.
    v.Text("lMisc1", ByteValueText(r[2]));
    v.Text("lMisc2", ByteValueText(r[3]));
    v.Text("lMisc3", ByteValueText(r[4]));
    v.Text("lLearnable", Format("Learnable:     %s", {YesNo(ActionField<"learnable">(r))}));
    v.Text("lNumHits", Format("Num of hits:   %d", {ActionField<"extra_hits">(r) + 1}));
    v.Text("lReflectable",
           Format("Reflectable:   %s", {YesNo(!ActionField<"not_reflectable">(r))}));
    v.Text("lMPCost", Format("MP Cost:       %d", {ActionField<"mp_cost">(r)}));
    v.Text("lUnavoidable", Format("Unavoidable:   %s", {YesNo(ActionField<"unavoidable">(r))}));
    // The formula byte whole, as in the memo.
    v.Text("lFormula", Format("Dmg formula:  %3d ($%.2x)", {r[4], r[4]}));
    v.Text("lParamM1", ByteValueText(p1));
    v.Text("lParamM2", ByteValueText(p2));
    v.Text("lParamM3", ByteValueText(p3));
    // The labels use the whole formula byte, the same one ShowMagicInfo passes to the spell
    // describers.
    const auto info = MagicParamInfo(r[4], p1, p2, p3);
    v.Text("lParamM1Info", info[0]);
    v.Text("lParamM2Info", info[1]);
    v.Text("lParamM3Info", info[2]);
    return v;
}

} // namespace ts
