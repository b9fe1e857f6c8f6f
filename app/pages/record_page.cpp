/*
 * Walks up from a widget to the nearest RecordPage and, when that page shows a record, emits
 * currentRecordChanged with it.
 */
#include "app/pages/record_page.h"

namespace ts::app {

void AnnounceShownRecord(AppContext& context, QWidget* from) {
    for (QWidget* w = from; w; w = w->parentWidget()) {
        const auto* page = dynamic_cast<const RecordPage*>(w);
        if (!page) continue;
        if (const auto key = page->ShownRecord()) emit context.events.currentRecordChanged(w, *key);
        return;
    }
}

} // namespace ts::app
