#pragma once

#include "monotonic.h"

#include <QCoreApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QObject>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

// How long input waits for a window that is busy: from another thread, as
// input arrives whatever the window is doing, a key press is posted to the
// window every `periodeMs` (the next one only once the last is handled),
// and the time until the window handles it is noted, until destruction.
class AttenteTouches : public QObject {
public:
    AttenteTouches(QObject& fenetre, int periodeMs) : m_fenetre(fenetre)
    {
        fenetre.installEventFilter(this);
        // Made here, in the window's thread: a key event made elsewhere
        // would otherwise create it from the poster's.
        QInputDevice::primaryKeyboard();
        m_poste = std::thread([this, periodeMs] {
            while (!m_fin) {
                std::this_thread::sleep_for(std::chrono::milliseconds(periodeMs));
                std::int64_t libre = -1;
                if (m_postee.compare_exchange_strong(libre, monotonicNowNs()))
                    QCoreApplication::postEvent(&m_fenetre, new QKeyEvent(QEvent::KeyPress, Qt::Key_F24, Qt::NoModifier));
            }
        });
    }
    ~AttenteTouches() override { arrete(); }

    // Stops posting; the waits noted so far stay.
    void arrete()
    {
        m_fin = true;
        if (m_poste.joinable())
            m_poste.join();
    }
    const std::vector<double>& attentes() const noexcept { return m_attentes; } // ms

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F24) {
            const std::int64_t p = m_postee.exchange(-1);
            if (p >= 0)
                m_attentes.push_back(static_cast<double>(monotonicNowNs() - p) / 1e6);
            return true;
        }
        return false;
    }

private:
    QObject& m_fenetre;
    std::vector<double> m_attentes;
    std::atomic<std::int64_t> m_postee{-1}; // ns on the monotonic clock; -1: none waiting
    std::atomic<bool> m_fin{false};
    std::thread m_poste;
};
