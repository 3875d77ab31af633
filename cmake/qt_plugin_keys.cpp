// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the plugins of one kind (a folder of Qt's plugins: platforms,
// platformthemes) that this Qt finds where it looks for installed ones, one
// line for each key a plugin serves: the key, a tab and the plugin's file.
// The keys are read from each plugin's metadata, as Qt reads them when it
// looks for a plugin by its key, without loading the plugin.
//
//   qt_plugin_keys KIND

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: qt_plugin_keys KIND\n");
        return 2;
    }
    const QDir folder(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QLatin1Char('/') + QString::fromLocal8Bit(argv[1]));
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files)) {
        const QJsonObject metaData = QPluginLoader(file.absoluteFilePath()).metaData();
        const QJsonArray keys = metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
        for (const auto &key : keys)
            std::printf("%s\t%s\n", key.toString().toLocal8Bit().constData(), QFile::encodeName(file.absoluteFilePath()).constData());
    }
    return 0;
}
