// For start-up benchmarks: with KVARZEL_REPORT_FIRST_FRAME set, the program
// prints the monotonic clock once its first window has been painted and shown,
// as "first-frame <nanoseconds>", and ends. Without the variable it does nothing.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace vcl::qt {

class FirstFrameReport : public QObject {
public:
    static void installIfAsked(QCoreApplication& application) {
        if (qEnvironmentVariableIsSet("KVARZEL_REPORT_FIRST_FRAME"))
            application.installEventFilter(new FirstFrameReport(&application));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued: it runs once the whole window is painted and flushed.
            QMetaObject::invokeMethod(this, &FirstFrameReport::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    using QObject::QObject;

    static void report() {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }
};

}  // namespace vcl::qt
