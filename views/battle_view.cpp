/*
 * Builds the Encounters page from the battle table, whose records hold eight monster slots read
 * through Slot. ShowBattleInfo writes a battle's control bytes and slots into the memo with front
 * marks from FrontRowFlags. ComposeBattlePicture blends each slot's picture file, or a sprite from
 * SpriteFromImage when the file cannot be read, into a framed canvas. Battle numbers are checked
 * against ShownBattleCount before a record is read.
 */
#include "views/battle_view.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "describe/battle_text.h"
#include "describe/vocabulary.h"
#include "gfx/png_io.h"
#include "rom/format.h"
#include "views/field_values.h"
#include "views/monster_view.h"
#include "views/sprite_view.h"

namespace ts {
namespace {

using Record = std::array<std::int32_t, cap::battleFields>;

int Slot(const Record& r, int k, int which) {
    return r[static_cast<std::size_t>(battle::field(k, which))];
}

// " " or " °": a one-character mark right-aligned in two places.
std::string MarkCell(bool on) {
    return " " + std::string(kMarkChars[on ? 1 : 0]);
}

std::string MonsterName(const GameData& d, int index) {
    return index >= 0 && index < cap::monsterList ? d.monsterList[index].name : std::string();
}

// PNG colour types 4 and 6 carry an alpha channel (byte 25, in the IHDR chunk).
bool PngHasAlphaChannel(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[26] = {};
    if (!in.read(head, sizeof head)) return false;
    // The colour type is byte 25, after the 8-byte signature, IHDR length and name, width, height
    // and bit depth; value 4 is set only in types 4 and 6, and a file under 26 bytes counts as
    // having no alpha.
    return (static_cast<unsigned char>(head[25]) & 4) != 0;
}

Canvas EmptyFrame() {
    constexpr Pixel kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;
    Canvas c(kBattlePictureWidth, kBattlePictureHeight, kBlack);
    c.fillRect(1, 1, kBattlePictureWidth - 2, kBattlePictureHeight - 2, kWhite);
    return c;
}

} // namespace

std::string NumberCaption(int n) {
    return Format("%3d ($%.2x)", {n, n});
}

BattleButton NumberButton(int n) {
    return {NumberCaption(n), n};
}

int ShownBattleCount(const GameData& d) {
    // A negative count gives 0 and one above the table gives cap::battles, so every battle below
    // it lies inside battleTable.
    return std::clamp(d.battleCount, 0, cap::battles);
}

int MonsterListIndex(int id) {
    // Ids above 511 drop by 231, so 512 becomes 281; such ids never give 255, so kEmptySlot comes
    // only from id 255.
    return id <= 511 ? id : id - 231;
}

std::array<bool, 8> FrontRowFlags(const GameData& d, int battle) {
    std::array<bool, 8> front{};
    if (battle < 0 || battle >= ShownBattleCount(d)) return front;
    const auto& r = d.battleTable[static_cast<std::size_t>(battle)];
    int m = Slot(r, 0, battle::x);
    for (int k = 1; k < 8; ++k) m = std::max(m, Slot(r, k, battle::x));
    for (int k = 0; k < 8; ++k)
        front[k] = Slot(r, k, battle::monsterId) != kEmptySlot &&
                   static_cast<std::int64_t>(Slot(r, k, battle::x)) >= std::int64_t{m} - 4;
    return front;
}

bool ShowBattleInfo(const GameData& d, int b, Memo& infoE) {
    // The range check comes before Clear, so a rejected battle leaves the memo as it was.
    if (b < 0 || b >= ShownBattleCount(d)) return false;
    const auto& r = d.battleTable[static_cast<std::size_t>(b)];
    const auto bytes = RecordBytes(d, Kind::Battle, b, false);
    const auto front = FrontRowFlags(d, b);
    infoE.Clear();
    infoE.AddLine(Format("Battle:           %d (%.2x)", {b, b}));
    infoE.AddLine("");
    infoE.AddLine(Format("Escape%%:        %s", {EscapeText(BattleField<"escape">(bytes))}));
    infoE.AddLine(Format("ABP gained:     %d", {BattleField<"abp">(bytes)}));
    infoE.Append(MusicControlText(BattleField<"music_control">(bytes)));
    infoE.Append(VisualControlText(BattleField<"visual_control">(bytes)));
    infoE.Append(BattleParametersText(BattleField<"battle_flags">(bytes)));
    infoE.AddLine("");
    infoE.AddLine(" #  Name             X  Y Pal Vis Front");
    for (int k = 0; k < 8; ++k) {
        const int id = Slot(r, k, battle::monsterId);
        const int index = MonsterListIndex(id);
        // Empty slots get no row; a row shows the slot's raw id with the name at its list index.
        if (index == kEmptySlot) continue;
        infoE.AddLine(Format("%3d %-15s %2d %2d %2d  %s  %s",
                             {id, MonsterName(d, index), Slot(r, k, battle::x),
                              Slot(r, k, battle::y), Slot(r, k, battle::palette),
                              MarkCell(Slot(r, k, battle::vis) != 0), MarkCell(front[k])}));
    }
    return true;
}

SlotPicture SpriteFromImage(const GameData& d, bool isGba) {
    // Each call makes its own heap buffers and palette rows, so calls share no decoding state.
    return [&d, isGba](int index) -> std::optional<Canvas> {
        if (index < 0 || index >= cap::monsterList) return std::nullopt;
        // Pixel value 0 painted in a colour no 15-bit palette gives, then made transparent.
        constexpr Colour kKey = 0xFF00FF;
        const SpriteDrawOptions o{2, true, kKey};
        auto buffers = std::make_unique<PictureBuffers>();
        auto rows = BuildSpritePaletteRows();
        auto sprite = isGba ? ShowMonsterSpriteGBA(d, d.monsterList[index].id, o, *buffers, rows)
                            : ShowMonsterSpriteSNES(d, index, o, *buffers, rows);
        if (sprite.picture.width() == 0 || sprite.picture.height() == 0) return std::nullopt;
        // Only pixels painted exactly in the opaque key colour become 0, leaving unpainted areas
        // transparent.
        for (auto& p : sprite.picture.pixels())
            if (p == OpaquePixel(kKey)) p = 0;
        return std::move(sprite.picture);
    };
}

void DimPicture(Canvas& picture) {
    for (auto& p : picture.pixels()) p = (p & 0x00FFFFFFu) | ((p >> 24) / 4) << 24;
}

void BlendPicture(Canvas& dst, const Canvas& src, int x, int y) {
    // x0 and y0 skip source columns and rows left of or above dst, x1 and y1 stop at dst's right
    // and bottom edges; a src placed wholly outside runs no loop.
    const int x0 = std::max(0, -x), y0 = std::max(0, -y);
    const int x1 =
        static_cast<int>(std::min<std::int64_t>(src.width(), std::int64_t{dst.width()} - x));
    const int y1 =
        static_cast<int>(std::min<std::int64_t>(src.height(), std::int64_t{dst.height()} - y));
    auto out = dst.pixels();
    const auto in = src.pixels();
    for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
            const Pixel s = in[static_cast<std::size_t>(sy) * src.width() + sx];
            Pixel& o = out[static_cast<std::size_t>(sy + y) * dst.width() + (sx + x)];
            const std::uint32_t a = s >> 24;
            if (a == 0) continue;
            Pixel mixed = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const std::uint32_t sc = (s >> shift) & 0xFF, dc = (o >> shift) & 0xFF;
                // Each channel mixes by alpha with rounding: source 200 over 100 at alpha 128
                // gives (25600 + 12700 + 127) / 255 = 150.
                mixed |= ((sc * a + dc * (255 - a) + 127) / 255) << shift;
            }
            const std::uint32_t da = o >> 24;
            mixed |= (a + (da * (255 - a) + 127) / 255) << 24;
            o = mixed;
        }
}

Canvas ComposeBattlePicture(const GameData& d, int b, std::string_view dataDir,
                            const SlotPicture& missingSlot) {
    Canvas canvas = EmptyFrame();
    if (b < 0 || b >= ShownBattleCount(d)) return canvas;
    const auto& r = d.battleTable[static_cast<std::size_t>(b)];
    for (int k = 0; k < 8; ++k) {
        const int index = MonsterListIndex(Slot(r, k, battle::monsterId));
        if (index == kEmptySlot || index < 0 || index >= cap::monsters) continue;
        const std::string path = MonsterPicturePath(dataDir, d.monsterPictureNumbers[index]);
        auto picture = ReadPng(path);
        // A file without an alpha channel is never dimmed; a decoded sprite always has one.
        bool dimmable = picture && PngHasAlphaChannel(path);
        if (!picture && missingSlot) {
            picture = missingSlot(index);
            dimmable = true;
        }
        if (!picture) continue;
        if (dimmable && Slot(r, k, battle::vis) == 0) DimPicture(*picture);
        // Clamping X and Y to ±1000 keeps 16 X within int; slots blend in order, so a later slot
        // covers an earlier one where they overlap.
        BlendPicture(canvas, *picture, 16 * std::clamp(Slot(r, k, battle::x), -1000, 1000),
                     16 * std::clamp(Slot(r, k, battle::y), -1000, 1000));
    }
    return canvas;
}

int BattleMusicNumber(const GameData& d, int b) {
    if (b < 0 || b >= ShownBattleCount(d)) return -1;
    // A music control byte of 0x28 gives (0x28 >> 3) & 7 = 5.
    return (BattleField<"music_control">(RecordBytes(d, Kind::Battle, b, false)) >> 3) & 7;
}

std::string BattleMusicPath(std::string_view dataDir, int n) {
    // The -1 of a battle outside the list and the empty names of numbers 4 and 7 give an empty
    // path.
    if (n < 0 || n >= static_cast<int>(kBattleMusicFiles.size()) || kBattleMusicFiles[n].empty())
        return {};
    std::string path(dataDir);
    if (!path.empty() && path.back() != '/') path += '/';
    return path + "Music/" + std::string(kBattleMusicFiles[n]);
}

std::optional<std::string> BattleMusicFile(const GameData& d, int b, std::string_view dataDir) {
    std::string path = BattleMusicPath(dataDir, BattleMusicNumber(d, b));
    std::error_code ec;
    // The error_code overload reports failure in ec instead of throwing, and any failure counts as
    // no file.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return path;
}

std::optional<int> bEncounterClick(const GameData& d, int tag) {
    if (tag < 0 || tag >= ShownBattleCount(d)) return std::nullopt;
    return tag;
}

std::optional<MonsterGroupView> sbMobGroupChange(const GameData& d, int p) {
    if (p < 0 || p >= std::clamp(d.monsterGroupCount, 0, cap::monsterGroups)) return std::nullopt;
    MonsterGroupView v;
    v.lMobGroup = NumberCaption(p);
    // Each button shows and tags the battle number stored in the group.
    for (int k = 0; k < 4; ++k) v.bEncounter[k] = NumberButton(d.monsterGroupTable[p][k]);
    return v;
}

} // namespace ts
