/*
 * Finds a kind's field by name, throwing std::logic_error with field and kind when absent.
 */
#include "views/field_values.h"

#include <stdexcept>
#include <string>

namespace ts {

const Field& RequiredField(Kind kind, std::string_view name) {
    if (const auto* field = FindField(kind, false, name)) return *field;
    throw std::logic_error("no field " + std::string(name) + " in " + std::string(KindWord(kind)));
}

} // namespace ts
