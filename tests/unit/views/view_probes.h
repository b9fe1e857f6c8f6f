// Reading back what a page view holds, for the page view tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "views/check_lists.h"
#include "views/lists.h"
#include "views/page_view.h"

namespace ts {

// The text of the named widget, or "<unset>".
inline std::string TextOf(const PageView& v, std::string_view name) {
    const auto* w = v.Find(name);
    return w && w->text ? *w->text : "<unset>";
}

// The table indices of the entries, in list order.
inline std::vector<int> Indices(const ListEntries& entries) {
    std::vector<int> out;
    for (const auto& e : entries) out.push_back(e.index);
    return out;
}

// The ticked items of the named check list; {-1} when the view has no such list.
inline std::vector<int> Ticked(const CheckListPageView& v, std::string_view list) {
    const auto* l = v.FindList(list);
    if (!l) return {-1};
    std::vector<int> out;
    for (std::size_t n = 0; n < l->ticked.size(); ++n)
        if (l->ticked[n]) out.push_back(static_cast<int>(n));
    return out;
}

} // namespace ts
