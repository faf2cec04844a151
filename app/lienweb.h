#pragma once

#include <QString>

// The maker's page, without a scheme; set at configure time with
// -DRADIO_ADRESSE_WEB=host/path.
QString adresseWebProgramme();
// The page Help ▸ About names in the English program (-DRADIO_ADRESSE_WEB_EN).
QString adresseWebAnglaise();

// `adresse` as handed to the browser: "http://" is put in front unless the
// address, with A-Z lowered, already contains it somewhere.
QString adresseWeb(const QString& adresse);

// Click on the logo: opens the maker's page in the user's browser. A failure
// is silent.
void tamlixclick();
