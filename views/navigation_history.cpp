/*
 * Keeps a list of visited record keys, capped at kMaxEntries, with the cursor at_ on the current
 * one. Visit pushes the previous and new records; Back and Forward only move the cursor, so Visit
 * after Back drops the entries ahead.
 */
#include "views/navigation_history.h"

namespace ts {

void NavigationHistory::Push(RecordKey key) {
    // A key equal to the current entry is ignored, so Visit(from, to) with from already current
    // adds only to.
    if (!entries_.empty() && entries_[at_] == key) return;
    // Cutting the list just after the cursor drops the forward entries before the new key is
    // added.
    if (!entries_.empty()) entries_.resize(at_ + 1);
    entries_.push_back(key);
    // Past 500, the oldest entry is dropped; at_ is set afterwards, so it still points at the
    // newest.
    if (entries_.size() > kMaxEntries) entries_.erase(entries_.begin());
    at_ = entries_.size() - 1;
}

void NavigationHistory::Visit(std::optional<RecordKey> from, RecordKey to) {
    if (from) Push(*from);
    Push(to);
}

std::optional<RecordKey> NavigationHistory::Back() {
    if (!CanGoBack()) return std::nullopt;
    return entries_[--at_];
}

std::optional<RecordKey> NavigationHistory::Forward() {
    if (!CanGoForward()) return std::nullopt;
    return entries_[++at_];
}

std::optional<RecordKey> NavigationHistory::Current() const {
    if (entries_.empty()) return std::nullopt;
    return entries_[at_];
}

void NavigationHistory::Clear() {
    entries_.clear();
    at_ = 0;
}

} // namespace ts
