#pragma once
// Ends a Qt program as soon as its first window is on the screen: when that window has handled
// its first expose (and so drawn itself), prints "shown" and leaves at once. With
// QELM_BENCH_SMAPS=FILE set it first copies its memory map (/proc/self/smaps) into FILE, to
// see what its resident memory is made of.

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
                    if (const char* dump = std::getenv("QELM_BENCH_SMAPS")) {
                        std::FILE* in = std::fopen("/proc/self/smaps", "r");
                        std::FILE* out = std::fopen(dump, "w");
                        char line[512];
                        while (in && out && std::fgets(line, sizeof line, in)) std::fputs(line, out);
                        if (in) std::fclose(in);
                        if (out) std::fclose(out);
                    }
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
