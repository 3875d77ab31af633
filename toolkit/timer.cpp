// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/timer.h"

#include <QTimer>

namespace toolkit {

TTimer::TTimer(TComponent *owner) : TComponent(owner), m_timer(std::make_unique<QTimer>())
{
    m_timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { Tick(); });
    // m_enabled is already true here, so the timer starts with its owner's construction of it.
    Update();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    Update();
}

// Starting a running QTimer restarts its interval, so SetEnabled(true) on an enabled timer puts
// the next tick a full interval away.
void TTimer::Update()
{
    if (m_enabled)
        m_timer->start(m_interval);
    else
        m_timer->stop();
}

void TTimer::Tick()
{
    if (OnTimer)
        OnTimer(this);
}

} // namespace toolkit
