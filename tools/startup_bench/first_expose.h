#pragma once
// Ends a Qt program as soon as its first window is on the screen: when that window has handled
// its first expose (and so drawn itself), prints "shown" and leaves at once.

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace bench {

class FirstExpose : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Expose && watched->isWindowType()) {
            seen_ = true;
            // Queued, so it runs after the window has handled the expose.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fputs("shown\n", stdout);
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool seen_ = false;
};

inline void exitOnFirstExpose(QApplication& app) { app.installEventFilter(new FirstExpose); }

}  // namespace bench
