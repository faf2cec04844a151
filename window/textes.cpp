#include "textes.h"

#include <QCoreApplication>

#include <string>

namespace {
// The tables' texts, listed for the translation tools, which cannot read
// the core's constexpr tables. A test checks that each has its translation.
[[maybe_unused]] constexpr const char* kTextesSources[] = {
    QT_TRANSLATE_NOOP("Sources", "Intervalles gaussiens (réglage d'origine)"),
    QT_TRANSLATE_NOOP("Sources", "Intervalles gaussiens"),
    QT_TRANSLATE_NOOP("Sources", "intervalles gaussiens, réglage d'origine, par défaut"),
    QT_TRANSLATE_NOOP("Sources", "Intervalles exponentiels (comme une vraie source)"),
    QT_TRANSLATE_NOOP("Sources", "Intervalles exponentiels"),
    QT_TRANSLATE_NOOP("Sources", "intervalles exponentiels, comme une vraie source"),
    // The decay laboratory's presets.
    QT_TRANSLATE_NOOP("Sources", "Protactinium 234m"),
    QT_TRANSLATE_NOOP("Sources", "Baryum 137m"),
    QT_TRANSLATE_NOOP("Sources", "Radon 220 (thoron)"),
    QT_TRANSLATE_NOOP("Sources", "Iode 128"),
};
} // namespace

QString texteSource(std::string_view source)
{
    return QCoreApplication::translate("Sources", std::string(source).c_str());
}
