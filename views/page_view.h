// What a page shows for one record: its memo and the state of its named widgets.
// The window applies it to the widgets of those object names; the CLI prints the memo.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "views/memo.h"

namespace ts {

struct WidgetState {
    std::optional<std::string> text; // label caption, edit text, check box or button caption, hint
    std::optional<bool> checked;     // check box tick, button down
    std::optional<bool> visible;
    std::optional<int> bits; // group box: tick each child whose bit value shares a bit
};

struct PageView {
    Memo memo;
    std::vector<std::pair<std::string, WidgetState>> widgets;

    // The state of the named widget, added on first use.
    WidgetState& Widget(std::string_view name);
    const WidgetState* Find(std::string_view name) const;

    // Shorthands.
    void Text(std::string_view name, std::string text) { Widget(name).text = std::move(text); }
    void Checked(std::string_view name, bool on) { Widget(name).checked = on; }
    void Visible(std::string_view name, bool on) { Widget(name).visible = on; }
    void Bits(std::string_view name, int byte) { Widget(name).bits = byte; }
};

} // namespace ts
