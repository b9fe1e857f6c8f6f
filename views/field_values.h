// Values the views print, read through the model's fields by name. Each field is looked up once
// (a static per kind and name); a name the kind's table lacks is a fault of the caller.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/records.h"

namespace ts {

// A field name as a template argument: FieldValueOf<Kind::Weapon, "attack_power">(record).
template <std::size_t N> struct FieldName {
    char text[N]{};
    constexpr FieldName(const char (&s)[N]) { std::copy_n(s, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

// The field of that name in the kind's table (the SNES layout, which the loaded tables keep);
// throws std::logic_error when the table has no such field.
const Field& RequiredField(Kind kind, std::string_view name);

template <Kind K, FieldName Name> const Field& FieldOf() {
    static const Field& field = RequiredField(K, Name.view());
    return field;
}

// The field's number in bytes that start at byte `at` of the kind's record: the whole record
// (at 0) or one of the tables a record is made of (e.g. a monster's special attack at 32).
template <Kind K, FieldName Name>
std::int64_t FieldValueOf(std::span<const std::uint8_t> bytes, int at = 0) {
    if (at == 0) return FieldNumber(FieldOf<K, Name>(), bytes);
    Field field = FieldOf<K, Name>();
    field.offset -= at;
    return field.offset < 0 ? 0 : FieldNumber(field, bytes);
}

#define TS_KIND_FIELD(Function, kind)                                                              \
    template <FieldName Name>                                                                      \
    std::int64_t Function(std::span<const std::uint8_t> bytes, int at = 0) {                       \
        return FieldValueOf<kind, Name>(bytes, at);                                                \
    }
TS_KIND_FIELD(WeaponField, Kind::Weapon)
TS_KIND_FIELD(ArmourField, Kind::Armour)
TS_KIND_FIELD(ItemField, Kind::Item)
TS_KIND_FIELD(ActionField, Kind::Action)
TS_KIND_FIELD(AbilityField, Kind::Ability)
TS_KIND_FIELD(JobField, Kind::Job)
TS_KIND_FIELD(MonsterField, Kind::Monster)
TS_KIND_FIELD(BattleField, Kind::Battle)
TS_KIND_FIELD(TreasureField, Kind::Treasure)
#undef TS_KIND_FIELD

} // namespace ts
