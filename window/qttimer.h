#pragma once

#include "timer.h"

#include <QObject>

class QTimer;

// The counter's timer on a precise QTimer. QTimer restarts on every
// setInterval() or start(), even with the same value; the Timer base class
// filters those calls, so an unchanged interval keeps its phase.
class QtTimer : public QObject, public Timer {
    Q_OBJECT
public:
    explicit QtTimer(QObject* parent = nullptr);

    QTimer* qtimer() const { return m_timer; }

protected:
    void restart(std::uint32_t ms) override;
    void stop() noexcept override;

private:
    QTimer* m_timer;
};
