/*
 * Wraps a page's content in a frameless scroll area that fills the page through a margin-free
 * vertical layout, so content wider than the window scrolls.
 */
#include "app/widgets/scrolled_page.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace ts::app {

void PutInScrollArea(QWidget* page, QWidget* content) {
    auto* scroll = new QScrollArea(page);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    // The layout is created on page and the scroll area takes ownership of content, so page owns
    // the whole tree.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

} // namespace ts::app
