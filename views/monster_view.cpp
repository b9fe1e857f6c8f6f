#include "views/monster_view.h"

#include <algorithm>
#include <filesystem>

#include "describe/vocabulary.h"
#include "describe/wrap_text.h"
#include "model/records.h"
#include "rom/format.h"

namespace ts {

namespace {

constexpr int kDumpIndent = 12;
constexpr int kImmuneIndent = 18;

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
    for (const std::uint8_t b : d.monsterTable[At(m)]) s += Format(hex ? " %.2x" : " %d", {b});
    return s;
}

void ShowMonsterInfo(const GameData& d, int m, const MonsterInfoOptions& options, Memo& infoM) {
    infoM.Clear();
    if (!ValidMonster(m)) return;
    const auto& r = d.monsterTable[At(m)];
    const auto field = [&](std::string_view f) { return FieldNumber(Kind::Monster, false, f, r); };
    const auto& mob = d.monsterList[At(m)];
    const auto& special = d.monsterSpecialTable[At(m)];
    const auto& control = d.monsterControlTable[At(m)];
    const auto& items = d.monsterItemTable[At(m)];
    const auto action = [&](int a) { return TableEntry(d.actionNames, a); };
    const auto item = [&](int i) { return TableEntry(d.itemNames, i); };
    const int release = d.monsterReleaseTable[At(m)];
    enum { stealRare, stealCommon, dropRare, dropCommon };

    if (options.hex)
        infoM.SetText(WrapText(MonsterDumpText(d, m, true), options.width, kDumpIndent));
    if (options.dec)
        infoM.Append(WrapText(MonsterDumpText(d, m, false), options.width, kDumpIndent));
    infoM.AddLines({
        "",
        Format("Name:    %s (%d)", {mob.name, mob.nameTextId}),
        Format("Index:   %d (%.2x)", {mob.id, mob.id}),
        "",
        Format("Level:   %d", {field("level")}),
        "Type:    " + CreatureTypesText(r[24]),
        Format("Speed:   %d", {r[0]}),
        Format("%19s %7s", {"Physical", "Magical"}),
        Format("Power:      %5d %6d", {r[1], r[5]}),
        Format("Multiplier: %5d %6d", {r[2], r[5] * r[31] / 256 + 4}),
        Format("Defence:    %5d %6d", {r[4], r[6]}),
        Format("Evade %%:    %5d %6d", {r[3], r[7]}),
        Format("HP/MP:      %5d %6d", {field("hp"), field("mp")}),
        Format("Exp/Gil:    %5d %6d", {field("exp"), field("gil")}),
        "NoMiss:  " + AttackTypesText(r[22]),
        Format("Special: %s> %s",
               {TableEntry(d.specialAttackNames, special[1]), AttackEffectsText(special[0])}),
        Format("Release: (%.2x) %s", {release, action(release)}),
        Format("Manip.:  %-15s %-15s", {action(control[0]), action(control[2])}),
        Format("         %-15s %-15s", {action(control[1]), action(control[3])}),
        "",
        Format(
            "Drop (common/rare): (%.2x)%s / (%.2x)%s",
            {items[dropCommon], item(items[dropCommon]), items[dropRare], item(items[dropRare])}),
        Format("Steal(common/rare): (%.2x)%s / (%.2x)%s",
               {items[stealCommon], item(items[stealCommon]), items[stealRare],
                item(items[stealRare])}),
        "",
        "Elemental Def: ",
        "        Absorb - " + ElementsText(r[21]),
        "        Immune - " + ElementsText(r[17]),
        "        Weak   - " + ElementsText(r[23]),
        "Status Def: ",
        "        Start   - " + StatusText1(r[26], true) + StatusText2(r[27]) + StatusText3(r[28]) +
            StatusText4(r[29]),
    });
    infoM.Append(WrapText("        Immune  - " + StatusText1(r[18], false) + StatusText2(r[19]) +
                              StatusText3(r[20]),
                          options.width, kImmuneIndent));
    infoM.AddLine("        Special - " + CommandFlagsText(r[25]));
}

std::string MonsterPicturePath(std::string_view dataDir, int pictureNumber) {
    std::string path(dataDir);
    if (!path.empty() && path.back() != '/') path += '/';
    return path + Format("Images/mon%d_0.png", {pictureNumber});
}

int MemoWidthInChars(int pixels, int margin, int letterWidth) {
    const int step = std::max(letterWidth, 2) - 1;
    return std::max(pixels - margin, 0) / step;
}

int MonsterGraphicsIndex(const GameData& d, int m, bool isGba) {
    if (!ValidMonster(m)) return -1;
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
    std::error_code error;
    out.pictureExists = std::filesystem::is_regular_file(out.picturePath, error);
    return out;
}

} // namespace ts
