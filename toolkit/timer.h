// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TTimer: runs OnTimer every Interval (1000) milliseconds while Enabled (on
// from its creation), keeping its interval precisely rather than drifting.

#include "toolkit/component.h"
#include "toolkit/types.h"

#include <memory>

class QTimer;

namespace toolkit {

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent *owner);
    ~TTimer() override;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    int Interval() const { return m_interval; }

    // One tick, as the timer would deliver it.
    void Tick();

    TNotifyEvent OnTimer;

private:
    void Update();
    std::unique_ptr<QTimer> m_timer;
    bool m_enabled = true;
    const int m_interval = 1000;
};

} // namespace toolkit
