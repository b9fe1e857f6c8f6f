// A read-only, fixed-pitch memo.
#pragma once

#include <QPlainTextEdit>

#include "views/memo.h"

namespace ts::app {

// The memo font: a fixed-pitch font that exists on Linux.
QFont MemoFont();

QPlainTextEdit* MakeMemo(const QString& objectName, QWidget* parent);

// Shows the memo's lines.
void ShowMemo(QPlainTextEdit* edit, const Memo& memo);

} // namespace ts::app
