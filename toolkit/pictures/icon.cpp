// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pictures/icon.h"

#include "toolkit/pictures/area_average.h"
#include "toolkit/pictures/renderings.h"
#include "toolkit/platform/density.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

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

// Whether QIcon::pixmap(size, ratio) hands an engine's scaledPixmap the
// size in device pixels, as Qt 6.4 does, or in layout pixels, as Qt 6.8
// does. Asked once of the Qt the program runs on, with an engine that only
// notes what it is handed.
bool scaledPixmapTakesDevicePixels()
{
    static const bool device = [] {
        struct Probe : QIconEngine {
            QSize handed;
            QPixmap pixmap(const QSize &, QIcon::Mode, QIcon::State) override { return QPixmap(); }
            QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal) override
            {
                handed = size;
                return QPixmap();
            }
            void paint(QPainter *, const QRect &, QIcon::Mode, QIcon::State) override {}
            QIconEngine *clone() const override { return new Probe; }
        };
        auto *probe = new Probe;
        const QIcon icon(probe);
        icon.pixmap(QSize(8, 8), 2.0);
        return probe->handed == QSize(16, 16);
    }();
    return device;
}

class RenderingsEngine : public QIconEngine {
public:
    RenderingsEngine(QSize size, Renderings renderings) : m_size(size), m_renderings(std::move(renderings)) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override { return shown(size, 1.0); }

    // `size` as this Qt hands it; the icon is made in device pixels.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        return shown(scaledPixmapTakesDevicePixels() ? size : size * scale, scale);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        const qreal ratio = ratioOf(painter->device());
        QPixmap pixels = shown(rect.size() * ratio, ratio);
        pixels.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), pixels);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return fitted(size); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_size}; }
    QIconEngine *clone() const override { return new RenderingsEngine(m_size, m_renderings); }
    QString key() const override { return QStringLiteral("toolkit-renderings"); }

private:
    // The icon's proportions within `size`.
    QSize fitted(QSize size) const { return m_size.scaled(size, Qt::KeepAspectRatio).boundedTo(size); }

    // The icon in `device` pixels for a screen of `ratio`.
    QPixmap shown(QSize device, qreal ratio)
    {
        const QSize target = fitted(device);
        if (target.isEmpty())
            return QPixmap();
        if (m_pixmap.size() == target)
            return m_pixmap;
        // The rendering dense enough for the screen and for the size asked.
        const Rendering &chosen = m_renderings.For(std::max(ratio, qreal(target.width()) / m_size.width()));
        if (m_decodedScale != chosen.scale) {
            m_decoded = readPng(chosen.path);
            m_decodedScale = chosen.scale;
        }
        if (m_decoded.isNull())
            return QPixmap();
        // A rendering too small for the size asked is shown at its own pixels.
        m_pixmap = QPixmap::fromImage(reduceByArea(m_decoded, target));
        return m_pixmap;
    }

    QSize m_size;
    Renderings m_renderings;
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
    return QIcon(new RenderingsEngine(size, Renderings(size, path, pngSize)));
}

} // namespace toolkit
