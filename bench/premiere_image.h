#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>

// Says "painted" on standard output once `target` has painted its first
// frame, then ends the event loop: the start-up benchmark's finish line.
class PremiereImage : public QObject {
public:
    explicit PremiereImage(QObject* target) { target->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Queued: runs once this paint event has been handled.
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_done = false;
};
