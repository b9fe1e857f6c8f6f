/*
 * Makes read-only, unwrapped memo editors in a 12-pixel fixed-pitch font and fills them with a
 * memo's lines.
 */
#include "app/widgets/memo_view.h"

#include <QFontDatabase>

namespace ts::app {

QFont MemoFont() {
    // The style hint and fixed pitch let Qt fall back to another monospace family when this one is
    // not installed.
    QFont font("DejaVu Sans Mono");
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(12);
    return font;
}

QPlainTextEdit* MakeMemo(const QString& objectName, QWidget* parent) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(objectName);
    edit->setReadOnly(true);
    edit->setFont(MemoFont());
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    return edit;
}

void ShowMemo(QPlainTextEdit* edit, const Memo& memo) {
    QStringList lines;
    for (const auto& line : memo.Lines()) lines << QString::fromStdString(line);
    // Lines are joined with newlines, so the last line gets no trailing newline.
    edit->setPlainText(lines.join('\n'));
}

} // namespace ts::app
