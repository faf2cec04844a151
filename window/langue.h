#pragma once

#include <QString>

// The language of the program's texts. French is the source of every text;
// English is a translation. The files the program writes (the CSV's
// header) stay French whichever is chosen, so that classes can exchange
// them.
enum class Langue { Francais, Anglais };

// The desktop's language as gettext reads it: English when the messages'
// locale (LC_ALL, else LC_MESSAGES, else LANG) is an English one, or when
// it is another non-C locale and LANGUAGE's first entry is English; French
// in every other case, C and POSIX included.
Langue langueDuBureau();

// The language of a code as the settings keep it ("fr", "en"); French for
// anything else, `connue` then false.
Langue langueNommee(const QString& code, bool* connue = nullptr);
QString codeLangue(Langue l);

// Installs the program's texts and Qt's own (dialogs, buttons) in `l`,
// replacing what an earlier call installed. Needs a QCoreApplication.
void installeLangue(Langue l);
// The language installed last; French before any call.
Langue langueInstallee();
