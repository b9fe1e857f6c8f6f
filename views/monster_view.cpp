/*
 * Builds all that the Monsters page shows for one monster index. SelectMonster is the entry: it
 * fills InfoM through ShowMonsterInfo from the record and its side tables, and InfoAI through
 * ShowMonsterAI. For a valid index it goes on to draw the sprite through the SNES or GBA path into
 * the shared buffers and palette rows, and to find the picture file. For an invalid index both
 * memos are still built (InfoM stays empty) and the sprite and picture are skipped.
 */
#include "views/monster_view.h"

#include <algorithm>
#include <filesystem>

#include "describe/vocabulary.h"
#include "describe/wrap_text.h"
#include "rom/format.h"
#include "views/field_values.h"

namespace ts {

namespace {

constexpr int kDumpIndent = 12;
constexpr int kImmuneIndent = 18;

// Places of the special attack and control tables in the monster record.
constexpr int kSpecialAt = 32;
constexpr int kControlAt = 35;

bool ValidMonster(int m) {
    return m >= 0 && m < cap::monsters;
}

std::size_t At(int m) {
    return static_cast<std::size_t>(m);
}

} // namespace

std::string MonsterDumpText(const GameData& d, int m, bool hex) {
    std::string s = hex ? "Data (hex):" : "Data (dec):";
    if (!ValidMonster(m)) return s;
    // One number per record byte, so the dump's length follows the record's size.
    for (const std::uint8_t b : d.monsterTable[At(m)]) s += Format(hex ? " %.2x" : " %d", {b});
    return s;
}

void ShowMonsterInfo(const GameData& d, int m, const MonsterInfoOptions& options, Memo& infoM) {
    infoM.Clear();
    if (!ValidMonster(m)) return;
    const auto& r = d.monsterTable[At(m)];
    const auto& mob = d.monsterList[At(m)];
    const auto& specialAttack = d.monsterSpecialTable[At(m)];
    const auto& control = d.monsterControlTable[At(m)];
    const auto& items = d.monsterItemTable[At(m)];
    const auto action = [&](int a) { return TableEntry(d.actionNames, a); };
    // Level and magic power are read once because the magical multiplier needs both.
    const auto level = MonsterField<"level">(r), magic = MonsterField<"magic_power">(r);
    const auto special = MonsterField<"special_attack">(specialAttack, kSpecialAt);
    const auto effects = MonsterField<"special_attack_effects">(specialAttack, kSpecialAt);
    const std::array<std::int64_t, 4> controls = {MonsterField<"control_1">(control, kControlAt),
                                                  MonsterField<"control_2">(control, kControlAt),
                                                  MonsterField<"control_3">(control, kControlAt),
                                                  MonsterField<"control_4">(control, kControlAt)};
    // The GBA loader does not read the control table; what it holds is not this image's.
    const auto controlAction = [&](int k) {
        // On GBA each Manip column is an empty string, still padded to 15 by the format, so the
        // lines keep their layout.
        return options.isGba ? std::string() : action(controls[static_cast<std::size_t>(k)]);
    };
    const auto item = [&](int i) { return TableEntry(d.itemNames, i); };
    const int release = d.monsterReleaseTable[At(m)];
    // Indices into the monster's four item bytes: 0 steal rare, 1 steal common, 2 drop rare, 3
    // drop common.
    enum { stealRare, stealCommon, dropRare, dropCommon };

    // The same order as InfoAI: the hex dump sets the text, and the decimal dump is appended.
    if (options.hex)
        infoM.SetText(WrapText(MonsterDumpText(d, m, true), options.width, kDumpIndent));
    if (options.dec)
        infoM.Append(WrapText(MonsterDumpText(d, m, false), options.width, kDumpIndent));
    // The magical multiplier is computed with integer division, not read: magic 10 at level 32
    // gives 320 / 256 + 4 = 5. The Manip lines show controls 0 and 2 on the first row and 1 and 3
    // below, so each column reads downward.
    infoM.AddLines({
        "",
        Format("Name:    %s (%d)", {mob.name, mob.nameTextId}),
        Format("Index:   %d (%.2x)", {mob.id, mob.id}),
        "",
        Format("Level:   %d", {level}),
        "Type:    " + CreatureTypesText(MonsterField<"creature_type">(r)),
        Format("Speed:   %d", {MonsterField<"speed">(r)}),
        Format("%19s %7s", {"Physical", "Magical"}),
        Format("Power:      %5d %6d", {MonsterField<"attack_power">(r), magic}),
        Format("Multiplier: %5d %6d",
               {MonsterField<"attack_multiplier">(r), magic * level / 256 + 4}),
        Format("Defence:    %5d %6d",
               {MonsterField<"defence">(r), MonsterField<"magic_defence">(r)}),
        Format("Evade %%:    %5d %6d", {MonsterField<"evade">(r), MonsterField<"magic_evade">(r)}),
        Format("HP/MP:      %5d %6d", {MonsterField<"hp">(r), MonsterField<"mp">(r)}),
        Format("Exp/Gil:    %5d %6d", {MonsterField<"exp">(r), MonsterField<"gil">(r)}),
        "NoMiss:  " + AttackTypesText(MonsterField<"no_miss_attack_types">(r)),
        Format("Special: %s> %s",
               {TableEntry(d.specialAttackNames, special), AttackEffectsText(effects)}),
        Format("Release: (%.2x) %s", {release, action(release)}),
        Format("Manip.:  %-15s %-15s", {controlAction(0), controlAction(2)}),
        Format("         %-15s %-15s", {controlAction(1), controlAction(3)}),
        "",
        Format(
            "Drop (common/rare): (%.2x)%s / (%.2x)%s",
            {items[dropCommon], item(items[dropCommon]), items[dropRare], item(items[dropRare])}),
        Format("Steal(common/rare): (%.2x)%s / (%.2x)%s",
               {items[stealCommon], item(items[stealCommon]), items[stealRare],
                item(items[stealRare])}),
        "",
        "Elemental Def: ",
        "        Absorb - " + ElementsText(MonsterField<"absorb_elements">(r)),
        "        Immune - " + ElementsText(MonsterField<"immune_elements">(r)),
        "        Weak   - " + ElementsText(MonsterField<"weak_elements">(r)),
        "Status Def: ",
        "        Start   - " + StatusText1(MonsterField<"start_status_1">(r), true) +
            StatusText2(MonsterField<"start_status_2">(r)) +
            StatusText3(MonsterField<"start_status_3">(r)) +
            StatusText4(MonsterField<"start_status_4">(r)),
    });
    // Only this line is wrapped; continuation lines are indented 18, the width of "        Immune
    // - ", so statuses line up under the first.
    infoM.Append(WrapText("        Immune  - " +
                              StatusText1(MonsterField<"immune_status_1">(r), false) +
                              StatusText2(MonsterField<"immune_status_2">(r)) +
                              StatusText3(MonsterField<"immune_status_3">(r)),
                          options.width, kImmuneIndent));
    infoM.AddLine("        Special - " + CommandFlagsText(MonsterField<"special_defence">(r)));
}

// A slash is added only when missing, and an empty dataDir gives the relative
// "Images/mon<n>_0.png".
std::string MonsterPicturePath(std::string_view dataDir, int pictureNumber) {
    std::string path(dataDir);
    if (!path.empty() && path.back() != '/') path += '/';
    return path + Format("Images/mon%d_0.png", {pictureNumber});
}

int MemoWidthInChars(int pixels, int margin, int letterWidth) {
    // For pixels 500, margin 20 and letter width 7: 480 / 6 = 80 characters; the floor of 2 keeps
    // the divisor at least 1.
    const int step = std::max(letterWidth, 2) - 1;
    return std::max(pixels - margin, 0) / step;
}

int MonsterGraphicsIndex(const GameData& d, int m, bool isGba) {
    if (!ValidMonster(m)) return -1;
    // On GBA the sprite is looked up by the monster's id from monsterList, on SNES by its table
    // index.
    return isGba ? d.monsterList[At(m)].id : m;
}

MonsterSelection SelectMonster(const GameData& d, int m, const MonsterPageOptions& options,
                               PictureBuffers& buffers, SpritePaletteRows& rows) {
    MonsterSelection out;
    ShowMonsterInfo(d, m, options.info, out.infoM);
    ShowMonsterAI(d, m, options.ai, out.infoAI);
    if (!ValidMonster(m)) return out;
    const int g = MonsterGraphicsIndex(d, m, options.isGba);
    out.sprite = options.isGba ? ShowMonsterSpriteGBA(d, g, options.sprite, buffers, rows)
                               : ShowMonsterSpriteSNES(d, g, options.sprite, buffers, rows);
    out.picturePath = MonsterPicturePath(options.dataDir, d.monsterPictureNumbers[At(m)]);
    // The error_code overload returns false for a missing or unreadable path instead of throwing.
    std::error_code error;
    out.pictureExists = std::filesystem::is_regular_file(out.picturePath, error);
    return out;
}

} // namespace ts
