/*
 * Holds the fixed region tables for the SNES and GBA loaders, each an ordered list of name, offset
 * and length. SnesRegions and GbaRegions return them as spans over static arrays, which a loader
 * consumes one entry at a time through RegionWalk. FileRegions copies the table for one platform
 * and moves each entry to where its bytes lie in the actual file. Some entries share an offset,
 * such as map_name_records and map_records, so the same bytes are read twice under two names.
 */
#include "rom/regions.h"

#include <algorithm>

#include "rom/game_data.h"

namespace ts {
namespace {

// The order must match the Next calls in LoadSNESROM, because a moved or renamed entry makes
// RegionWalk::Next throw. Offsets ignore the copier header. Neighbouring regions can abut exactly:
// monster_ai_script_offsets at 0x109C00 plus 768 ends at 0x109F00, where monster_ai_script_bank
// starts, and map_tile_block_2 at 0x1C2D84 plus 160 ends at 0x1C2E24, where map_tile_block_1
// starts.
constexpr Region kSnes[] = {
    {"item_names", 0x111380, 2331},
    {"weapon_table", 0x110000, 1524},
    {"armour_table", 0x110600, 1140},
    {"property_texts", 0x114100, 2816},
    {"action_names", 0x111C80, 4096},
    {"action_names_87", 0x270F90, 4096},
    {"elemental_defence_sets", 0x112580, 305},
    {"status_defence_sets", 0x1126C0, 427},
    {"monster_table", 0x100000, 11776},
    {"monster_names", 0x200050, 11776},
    {"monster_special_table", 0x109900, 736},
    {"special_attack_names", 0x273700, 1024},
    {"monster_release_table", 0x108600, 368},
    {"monster_control_table", 0x105600, 1468},
    {"monster_ai_script_bank", 0x109F00, 10496},
    {"monster_ai_script_offsets", 0x109C00, 768},
    {"battle_messages", 0x273B00, 5632},
    {"monster_item_table", 0x105000, 1536},
    {"action_table", 0x110B80, 2048},
    {"action_names_256", 0x270900, 4096},
    {"action_table_256", 0x116AB1, 776},
    {"action_names_433", 0x201150, 4096},
    {"action_table_433", 0x1159E0, 768},
    {"ability_names", 0x201150, 4096},
    {"ability_names_128", 0x277060, 4096},
    {"ability_stat_bonus_table", 0x115E00, 668},
    {"ability_stat_bonus_table_128", 0x116308, 132},
    {"ability_action_table", 0x1159E0, 1336},
    {"ability_delay_table", 0x115DA0, 96},
    {"ability_innate_table", 0x11638C, 66},
    {"ability_equipment_table", 0x1163CE, 132},
    {"job_names", 0x115600, 4096},
    {"job_stat_table", 0x1156B0, 88},
    {"job_innate_table", 0x1157B8, 44},
    {"job_equipment_table", 0x115708, 88},
    {"job_ability_counts", 0x1152EA, 22},
    {"job_ability_lists", 0x115300, 300},
    {"job_command_table", 0x115760, 88},
    {"job_sprite_data", 0x14A3C0, 3520},
    {"job_sprite_tiles", 0x120000, 168960},
    {"monster_palettes", 0xED000, 8640},
    {"monster_small_shapes", 0x10D004, 2048},
    {"monster_large_shapes", 0x10D334, 2240},
    {"monster_graphics_info", 0x14B180, 1920},
    {"monster_graphics_data", 0x150000, 208344},
    {"battle_records", 0x103000, 8192},
    {"battle_positions", 0x108900, 8192},
    {"monster_group_table", 0x106800, 2048},
    {"world_encounter_table", 0x107A00, 1536},
    {"treasure", 0x113000, 1536},
    {"monster_in_a_box_table", 0x107980, 64},
    {"map_name_offsets", 0x107000, 512},
    {"map_name_records", 0xE9C00, 13312},
    {"map_name_characters", 0x270000, 2304},
    {"dungeon_encounter_table", 0x108000, 1024},
    {"event_battle_table", 0x107800, 384},
    {"consumable_item_table", 0x110A80, 288},
    {"prices", 0x112A00, 768},
    {"map_records", 0xE9C00, 13312},
    {"map_tile_block_1", 0x1C2E24, 252000},
    {"map_tile_block_2", 0x1C2D84, 160},
    {"map_tile_block_3", 0x3BB00, 11008},
    {"map_tile_block_4", 0xF0000, 49806},
    {"map_tile_block_5", 0xB0000, 196096},
};

// The order must match the GBA loader's Next calls, as for the SNES table. text_bank is the only
// entry here with length 0, and FileRegions replaces that 0 with the length of the loaded bank.
// action_table_433 and ability_action_table share the offset 0x1478D0.
constexpr Region kGba[] = {
    {"weapon_table", 0x155810, 1536},
    {"armour_table", 0x1468D0, 1152},
    {"text_bank_length", 0x36DD60, 4},
    {"text_bank", 0x36DD54, 0},
    {"elemental_defence_sets", 0x147E38, 96},
    {"status_defence_sets", 0x147E98, 168},
    {"monster_table", 0x14D228, 10800},
    {"monster_table_281", 0x14B2A8, 10800},
    {"monster_item_table", 0x147FBC, 2248},
    {"monster_item_table_281", 0x148FBC, 1704},
    {"monster_release_table", 0x147D14, 281},
    {"monster_release_table_281", 0x147F14, 213},
    {"monster_special_table", 0x146D44, 2904},
    {"monster_ai_script_bank", 0x241EDC, 17662},
    {"monster_ai_script_offsets", 0x241384, 2904},
    {"action_table", 0x149E7C, 2048},
    {"action_table_256", 0x1498DC, 2048},
    {"action_table_433", 0x1478D0, 2048},
    {"ability_stat_bonus_table", 0x155FAC, 512},
    {"ability_stat_bonus_table_128", 0x155E10, 156},
    {"ability_delay_table", 0x147CB0, 99},
    {"ability_innate_table", 0x155F48, 78},
    {"ability_equipment_table", 0x155EAC, 156},
    {"ability_action_table", 0x1478D0, 1032},
    {"job_stat_table", 0x156E04, 104},
    {"job_innate_table", 0x156138, 52},
    {"job_equipment_table", 0x156E6C, 104},
    {"job_command_table", 0x15616C, 104},
    {"job_ability_counts", 0x14B1FC, 26},
    {"job_ability_lists", 0x1554E8, 600},
    {"consumable_item_table", 0x1496BC, 288},
    {"monster_graphics_data", 0x1C7E54, 350000},
    {"monster_graphics_info", 0x145D40, 2920},
    {"monster_graphics_addresses", 0x130790, 5840},
    {"battle_records", 0x14FAA8, 17892},
    {"battle_positions", 0x15408C, 5112},
    {"monster_group_table", 0x140FB8, 2272},
    {"world_encounter_table", 0x13A5B4, 1536},
    {"treasure", 0x141BB8, 16384},
    {"monster_in_a_box_table", 0x13A4F4, 76},
    {"background_bank", 0x15A4D0, 600000},
    {"background_offsets", 0x1305F8, 408},
    {"prices", 0x1561D4, 3108},
};

} // namespace

// The span points into a namespace-scope constexpr array, so it stays valid for the whole run.
std::span<const Region> SnesRegions() {
    return kSnes;
}

std::span<const Region> GbaRegions() {
    return kGba;
}

// Each entry is copied by value, so adjusting a copy leaves the static table untouched.
std::vector<Region> FileRegions(const GameData& d, bool gba, int header) {
    std::vector<Region> out;
    for (Region r : LoaderRegions(gba)) {
        // Only a GBA entry of length 0, the text bank, is filled in from the loaded data. The SNES
        // table has no zero-length entry, so this line never changes a SNES region.
        if (gba && r.length == 0) r.length = d.gbaTextBank.size();
        // Only SNES offsets are shifted, and a negative header counts as 0. For example, with a
        // header of 512, monster_table moves from 0x100000 to 0x100200, while GBA offsets stay as
        // listed.
        r.offset += gba ? 0 : static_cast<std::uint64_t>(std::max(header, 0));
        out.push_back(r);
    }
    return out;
}

} // namespace ts
