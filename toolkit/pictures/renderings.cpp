// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pictures/renderings.h"

#include "toolkit/platform/density.h"

#include <QFile>

namespace toolkit {
namespace {

// Finds the denser files beside a picture and picks one for a screen. The constructor only notes
// which files exist, in rising scale; For walks that list and reads a file's size when it first
// reaches it, dropping a misfit for good.
QString denserPath(const QString &path, int scale)
{
    const QString suffix = QStringLiteral("@%1x").arg(scale);
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > path.lastIndexOf(u'/') ? path.left(dot) + suffix + path.mid(dot) : path + suffix;
}

} // namespace

Renderings::Renderings(QSize size, const QString &path) : m_size(size), m_candidates{{{1, path}, true}} {}

Renderings::Renderings(QSize size, const QString &path, SizeReader sizeOf)
    : Renderings(size, path)
{
    m_sizeOf = sizeOf;
    if (path.isEmpty())
        return;
    for (int scale : {2, 3}) {
        const QString dense = denserPath(path, scale);
        if (QFile::exists(dense))
            m_candidates.push_back({{scale, dense}, false});
    }
}

const Rendering &Renderings::For(qreal ratio)
{
    const Rendering *chosen = &m_candidates.front().rendering;
    for (auto it = m_candidates.begin() + 1; it != m_candidates.end() && chosen->scale < ratio && !sameDensity(chosen->scale, ratio);) {
        if (!it->checked) {
            it->checked = true;
            if (m_sizeOf(it->rendering.path) != m_size * it->rendering.scale) {
                // Only unchecked entries are erased, and they lie behind those already returned,
                // so `chosen` and references given out earlier stay valid.
                it = m_candidates.erase(it);
                continue;
            }
        }
        chosen = &(it++)->rendering;
    }
    return *chosen;
}

qreal Renderings::HeldDensity(int scale, qreal ratio)
{
    // Scale 2 is held at 1.5 for a ratio of 1.5, but at 2 for a ratio of 2.5.
    return sameDensity(ratio, scale) || ratio > scale ? scale : ratio;
}

} // namespace toolkit
