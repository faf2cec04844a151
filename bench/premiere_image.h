#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

// Says "painted" on standard output once `target` has painted its first
// frame: the start-up benchmark's finish line. Then `ensuite` runs when
// given; otherwise, started by `demarrage` (DEMARRAGE_ATTENTE set), the
// program stands still until a byte comes on standard input, so that the
// driver reads its memory at the first frame and nowhere later, and then
// stays idle until the driver ends it; started by hand, it quits.
class PremiereImage : public QObject {
public:
    explicit PremiereImage(QObject* target, std::function<void()> ensuite = {}) : m_ensuite(std::move(ensuite))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Queued: runs once this paint event has been handled.
            QTimer::singleShot(0, this, [this] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                if (m_ensuite) {
                    m_ensuite();
                } else if (std::getenv("DEMARRAGE_ATTENTE")) {
                    char c;
                    while (read(0, &c, 1) < 0 && errno == EINTR) {
                    }
                } else {
                    QCoreApplication::quit();
                }
            });
        }
        return false;
    }

private:
    std::function<void()> m_ensuite;
    bool m_done = false;
};
