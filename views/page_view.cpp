/*
 * Looks up widget states by name with a linear search, in first-use order; Widget adds a default
 * state when the name is new, while Find returns null without adding.
 */
#include "views/page_view.h"

namespace ts {

WidgetState& PageView::Widget(std::string_view name) {
    for (auto& [n, state] : widgets)
        if (n == name) return state;
    return widgets.emplace_back(std::string(name), WidgetState{}).second;
}

const WidgetState* PageView::Find(std::string_view name) const {
    for (const auto& [n, state] : widgets)
        if (n == name) return &state;
    return nullptr;
}

} // namespace ts
