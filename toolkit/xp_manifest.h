// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TXPManifest: marks that the program asks for the desktop's visual styles.
// The manifest itself travels with the program; the component does nothing
// while the program runs.

#include "toolkit/component.h"

namespace toolkit {

class TXPManifest : public TComponent {
public:
    using TComponent::TComponent;
};

} // namespace toolkit
