// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/icon.h"

#include "toolkit/area_average.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <vector>

namespace toolkit {
namespace {

// A PNG read by Qt's own decoder, its size only or whole. A reader that may
// guess the format loads every image plugin installed to ask each one first.
QImage readPng(const QString &path, QSize *size = nullptr)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    if (size) {
        *size = reader.size();
        return QImage();
    }
    return reader.read();
}

QSize pngSize(const QString &path)
{
    QSize size;
    readPng(path, &size);
    return size;
}

class RenderingsEngine : public QIconEngine {
public:
    RenderingsEngine(QSize size, std::vector<Rendering> renderings)
        : m_size(size), m_renderings(std::move(renderings))
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels, for a screen of `scale`.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        const QSize target = m_size.scaled(size, Qt::KeepAspectRatio).boundedTo(size);
        if (target.isEmpty())
            return QPixmap();
        if (m_pixmap.size() == target)
            return m_pixmap;
        // The rendering dense enough for the screen and for the size asked.
        const qreal wanted = std::max(scale, qreal(target.width()) / m_size.width());
        const Rendering *chosen = renderingFor(m_renderings, wanted);
        if (m_decodedScale != chosen->scale) {
            m_decoded = readPng(chosen->path);
            m_decodedScale = chosen->scale;
        }
        if (m_decoded.isNull())
            return QPixmap();
        // A rendering too small for the size asked is shown at its own pixels.
        m_pixmap = QPixmap::fromImage(reduceByArea(m_decoded, target));
        return m_pixmap;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap shown = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), shown);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return m_size.scaled(size, Qt::KeepAspectRatio).boundedTo(size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_size}; }
    QIconEngine *clone() const override { return new RenderingsEngine(m_size, m_renderings); }
    QString key() const override { return QStringLiteral("toolkit-renderings"); }

private:
    QSize m_size;
    std::vector<Rendering> m_renderings;
    int m_decodedScale = 0;
    QImage m_decoded;
    QPixmap m_pixmap;
};

} // namespace

QIcon iconFromFile(const QString &path)
{
    const QSize size = pngSize(path);
    if (size.isEmpty())
        return QIcon();
    std::vector<Rendering> renderings{{1, path}};
    for (int scale : {2, 3}) {
        const QString dense = denserRenderingPath(path, scale);
        // Only a rendering of exactly the icon's proportions is the icon.
        if (QFile::exists(dense) && pngSize(dense) == size * scale)
            renderings.push_back({scale, dense});
    }
    return QIcon(new RenderingsEngine(size, std::move(renderings)));
}

} // namespace toolkit
