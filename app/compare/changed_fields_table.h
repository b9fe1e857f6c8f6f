// The changed fields of the selected record while comparing: field, this image, other image.
#pragma once

#include <vector>

#include <QTableWidget>

#include "model/compare.h"

namespace ts::app {

class ChangedFieldsTable : public QTableWidget {
    Q_OBJECT
  public:
    explicit ChangedFieldsTable(const QString& objectName, QWidget* parent = nullptr);

    // One row per change; an empty list leaves only the header.
    void ShowChanges(const std::vector<FieldChange>& changes);
};

} // namespace ts::app
