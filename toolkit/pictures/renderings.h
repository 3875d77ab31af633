// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture's renderings: its own file, one device pixel per layout pixel,
// and beside it the same picture drawn at two and three times the pixels in
// each direction, "@2x" or "@3x" before the extension (picture@2x.jpg). A
// screen of d device pixels per layout pixel is served by the smallest
// rendering at least as dense, reduced to the screen's pixels where the
// densities differ, so that a picture is never enlarged but where no
// rendering is dense enough; then the densest is shown at its own pixels.
//
// A denser rendering counts only if its file holds exactly its scale times
// the picture's pixels: one of other proportions would show the picture
// larger, or cut elsewhere, than the layout says. Each is checked when it is
// first chosen, from the size its file's header gives, before it is
// decoded, and one that fails is passed over from then on.

#include <QSize>
#include <QString>
#include <vector>

namespace toolkit {

// One rendering of a picture: `scale` times its layout's pixels, in a file.
struct Rendering {
    int scale;
    QString path;
};

class Renderings {
public:
    // A file's size in pixels, from its header; empty where it cannot be read.
    using SizeReader = QSize (*)(const QString &path);

    // A picture of `size` layout pixels whose only rendering is its own
    // (at `path`, or empty for a picture not read from a file).
    explicit Renderings(QSize size = QSize(0, 0), const QString &path = QString());
    // The picture of `size` at `path`, with whichever denser renderings lie
    // beside it; `sizeOf` reads their sizes when they are checked.
    Renderings(QSize size, const QString &path, SizeReader sizeOf);

    // The rendering a screen of `ratio` device pixels per layout pixel is
    // shown: the smallest at least as dense that holds its scale times the
    // picture's pixels, or the densest that does.
    const Rendering &For(qreal ratio);

    // The density a rendering of `scale` is held at for a screen of
    // `ratio`: its own where the two are one, and where the screen is denser
    // still (no rendering is reduced to be enlarged); otherwise the screen's.
    static qreal HeldDensity(int scale, qreal ratio);

private:
    struct Candidate {
        Rendering rendering;
        bool checked;
    };
    QSize m_size;
    SizeReader m_sizeOf = nullptr;
    // By density, the picture's own first; it needs no check.
    std::vector<Candidate> m_candidates;
};

} // namespace toolkit
