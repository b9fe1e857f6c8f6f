/*
 * Connects image-loaded steps, each behind its own catch, so a step that throws is reported
 * through report, if set, and later steps still run.
 */
#include "app/app_events.h"

#include <exception>

namespace ts::app {

void AppEvents::OnImageLoaded(QObject* receiver, const QString& name, std::function<void()> step) {
    connect(this, &AppEvents::imageLoaded, receiver, [this, name, step = std::move(step)] {
        try {
            step();
        } catch (const std::exception& e) {
            if (report) report(name + ": " + QString::fromUtf8(e.what()));
        }
    });
}

} // namespace ts::app
