// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/toolkit_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace toolkit {
namespace {

// The one catalogue in use; Qt keeps only a pointer to it.
std::unique_ptr<QTranslator> &installedCatalogue()
{
    static std::unique_ptr<QTranslator> catalogue;
    return catalogue;
}

void removeCatalogue()
{
    std::unique_ptr<QTranslator> &catalogue = installedCatalogue();
    if (!catalogue)
        return;
    QCoreApplication::removeTranslator(catalogue.get());
    catalogue.reset();
}

} // namespace

bool SetToolkitLanguage(const QString &language)
{
    return SetToolkitLanguage(language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool SetToolkitLanguage(const QString &language, const QString &translationsFolder)
{
    if (language == QLatin1String("en")) {
        removeCatalogue();
        return true;
    }
    auto catalogue = std::make_unique<QTranslator>();
    const bool loaded = catalogue->load(QStringLiteral("qtbase_") + language, translationsFolder);
    // Out with the old one first: two catalogues would answer in the newer.
    removeCatalogue();
    if (!loaded)
        return false;
    QCoreApplication::installTranslator(catalogue.get());
    installedCatalogue() = std::move(catalogue);
    return true;
}

} // namespace toolkit
