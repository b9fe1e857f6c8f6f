// What every page with records offers the search, the links and Back/Forward: opening a record
// exactly as a click in its list would, and telling which record it shows.
#pragma once

#include <optional>

#include "app/widgets/filter_list.h"
#include "model/xref.h"

namespace ts::app {

class RecordPage {
  public:
    virtual ~RecordPage() = default;
    // Whether ShowRecord opens records of this kind.
    virtual bool Holds(Kind kind) const = 0;
    // Selects the record and shows it as a click would, changing the filter when it hides the
    // record; false when the page cannot show it.
    virtual bool ShowRecord(Kind kind, int index) = 0;
    // The record the page shows now.
    virtual std::optional<RecordKey> ShownRecord() const = 0;
};

// Sends currentRecordChanged for the page that holds `from` (the page itself or a widget on it)
// when that page shows a record.
void AnnounceShownRecord(AppContext& context, QWidget* from);

// A page whose records are the entries of one list.
class ListRecordPage : public RecordPage {
  public:
    explicit ListRecordPage(Kind kind) : kind_(kind) {}
    bool Holds(Kind kind) const override { return kind == kind_; }
    bool ShowRecord(Kind kind, int index) override {
        return kind == kind_ && RecordList()->ShowEntry(index);
    }
    std::optional<RecordKey> ShownRecord() const override {
        const int index = RecordList()->ShownIndex();
        if (index < 0) return std::nullopt;
        return RecordKey{kind_, index};
    }

  protected:
    virtual FilterList* RecordList() const = 0;

  private:
    Kind kind_;
};

} // namespace ts::app
