// Back and Forward through the records opened by search or link.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/xref.h"

namespace ts {

class NavigationHistory {
  public:
    // Opening `to` from `from` (the record shown before, if any): from becomes the entry to go
    // back to, to the current entry; the entries ahead are dropped. Repeats are not kept twice.
    void Visit(std::optional<RecordKey> from, RecordKey to);
    // The record to show, having moved one entry back or forward; nullopt at either end.
    std::optional<RecordKey> Back();
    std::optional<RecordKey> Forward();

    bool CanGoBack() const { return at_ > 0; }
    bool CanGoForward() const { return at_ + 1 < entries_.size(); }
    std::optional<RecordKey> Current() const;
    std::size_t size() const { return entries_.size(); }
    void Clear();

    static constexpr std::size_t kMaxEntries = 500; // the oldest entries go first

  private:
    void Push(RecordKey key);

    std::vector<RecordKey> entries_;
    std::size_t at_ = 0; // the current entry when not empty
};

} // namespace ts
