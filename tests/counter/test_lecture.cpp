// Reading counts back: the program's own files and clipboard text in every
// form a computer or a spreadsheet gives them back, each fault refused with
// one exact French sentence, and the round trip through tableauComptages.
#include "graine.h"
#include "lecture.h"
#include "tableau.h"
#include "virtuel.h"
#include "throw_msg.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Source = TCompteur::Source;
constexpr Source G = Source::Gauss;
constexpr Source E = Source::Exponentielle;

// Expected messages are written with '~' for a no-break space and '^' for
// the narrow one that groups thousands, so that the typography is visible.
std::string fr(std::string t)
{
    std::string r;
    for (char c : t) {
        if (c == '~')
            r += "\u00A0";
        else if (c == '^')
            r += "\u202F";
        else
            r += c;
    }
    return r;
}

const std::string kEnTete = "numéro;désintégrations;durée (s);coefficient (ms);source";

bool memes(const std::vector<TCompteur::Mesure>& a, const std::vector<TCompteur::Mesure>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].desintegrations != b[i].desintegrations || a[i].coeffMs != b[i].coeffMs || a[i].dureeS != b[i].dureeS ||
            a[i].source != b[i].source)
            return false;
    return true;
}

struct Bon {
    const char* cas;
    std::string texte;
    std::vector<TCompteur::Mesure> mesures; // {désintégrations, coefficient, durée, source}
    std::vector<std::string> groupes;
};

TEST(Lecture, ReadsEveryFormTheCountsComeBackIn)
{
    const Bon cas[] = {
        {"the program's own file", kEnTete + "\r\n1;9;2;200;gauss\r\n2;12;2;200;exp\r\n",
         {{9, 200, 2, G}, {12, 200, 2, E}}, {"", ""}},
        {"byte-order mark, LF, no last line end", "\xEF\xBB\xBF" + kEnTete + "\n1;9;2;200;gauss\n2;0;1;1000;exp",
         {{9, 200, 2, G}, {0, 1000, 1, E}}, {"", ""}},
        {"the clipboard's tabs", "numéro\tdésintégrations\tdurée (s)\tcoefficient (ms)\tsource\r\n1\t995\t10\t10\texp\r\n",
         {{995, 10, 10, E}}, {""}},
        {"the largest counts at 1 and 10 s", kEnTete + "\r\n1;999;1;10;exp\r\n2;9999;10;10;exp\r\n",
         {{999, 10, 1, E}, {9999, 10, 10, E}}, {"", ""}},
        {"groups, quoted as a spreadsheet quotes them",
         kEnTete + ";groupe\r\n1;9;2;200;gauss;Groupe A\r\n2;8;2;200;gauss;\"b;c\"\r\n3;7;2;200;gauss;\"d \"\"e\"\"\"\r\n"
                   "4;6;2;200;gauss;\r\n5;5;2;200;gauss;\"\"\r\n",
         {{9, 200, 2, G}, {8, 200, 2, G}, {7, 200, 2, G}, {6, 200, 2, G}, {5, 200, 2, G}},
         {"Groupe A", "b;c", "d \"e\"", "", ""}},
        {"every cell quoted", "\"numéro\";\"désintégrations\";\"durée (s)\";\"coefficient (ms)\";\"source\"\n"
                              "\"1\";\"10\";\"2\";\"200\";\"exp\"\n",
         {{10, 200, 2, E}}, {""}},
        {"blank rows, and numbers left by a deleted row",
         kEnTete + "\r\n1;9;2;200;gauss\r\n\r\n;;;;\r\n3;10;2;200;gauss\r\n\r\n\r\n", {{9, 200, 2, G}, {10, 200, 2, G}},
         {"", ""}},
        {"tabs in a group name, in a file", kEnTete + ";groupe\n1;4;1;100;exp;a\tb\n", {{4, 100, 1, E}}, {"a\tb"}},
    };
    for (const Bon& c : cas) {
        SCOPED_TRACE(c.cas);
        const TComptagesLus lus = litComptages(c.texte, "classe.csv");
        EXPECT_TRUE(memes(lus.mesures, c.mesures));
        EXPECT_EQ(lus.groupes, c.groupes);
    }
}

struct Mauvais {
    const char* cas;
    std::string texte;
    std::string message; // through fr()
};

// `t` as UTF-16, little- or big-endian, each ASCII byte beside a zero.
std::string utf16(const std::string& t, bool petit)
{
    std::string r;
    for (char c : t) {
        r += petit ? c : '\0';
        r += petit ? '\0' : c;
    }
    return r;
}

std::string lignes(int n)
{
    std::string t;
    for (int i = 1; i <= n; ++i)
        t += std::to_string(i) + ";9;2;200;gauss\r\n";
    return t;
}

TEST(Lecture, RefusesWhatIsNotAFileOfCountsWithOneSentence)
{
    const std::string f = "«~classe-b.csv~»";
    const std::string attendu = "(la première ligne doit être «~" + kEnTete + "~»)";
    const Mauvais cas[] = {
        {"empty", "", f + "~: le fichier est vide."},
        {"a mark and line ends only", "\xEF\xBB\xBF\r\n\r\n", f + "~: le fichier est vide."},
        {"a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), f + ", ligne 2~: ce n'est pas un fichier texte."},
        {"a NUL byte in a row", kEnTete + "\r\n1;9;2;200;gauss\r\n2;9" + std::string(1, '\0') + ";2;200;gauss\r\n",
         f + ", ligne 3~: ce n'est pas un fichier texte."},
        {"Latin-1", "num\xE9ro;d\xE9sint\xE9grations;dur\xE9" "e (s);coefficient (ms);source\r\n",
         f + ", ligne 1~: le texte n'est pas codé en UTF-8 (un tableur peut l'enregistrer ainsi)."},
        {"UTF-16 with its mark", "\xFF\xFE" + utf16("numero;desintegrations\r\n1;9\r\n", true),
         f + "~: le texte est codé en UTF-16, et non en UTF-8 (un tableur peut l'enregistrer en UTF-8)."},
        {"UTF-16 without a mark", utf16("numero;desintegrations\r\n1;9\r\n", false),
         f + "~: le texte est codé en UTF-16, et non en UTF-8 (un tableur peut l'enregistrer en UTF-8)."},
        {"zeros only, no UTF-16", std::string(200, '\0'), f + ", ligne 1~: ce n'est pas un fichier texte."},
        {"the click neither yes nor no", kEnTete + ";son\r\n1;9;2;200;gauss;peut-être\r\n",
         f + ", ligne 2~: le son «~peut-être~» doit être «~oui~», «~non~» ou une cellule vide (on ne sait pas)."},
        {"the group before the click", kEnTete + ";groupe;son\n1;9;2;200;gauss;A;oui\n",
         f + ", ligne 1~: ce n'est pas un fichier de comptages " + attendu + "."},
        {"an overlong UTF-8 form", kEnTete + "\n1;9;2;200;gauss;\xC0\xAF\n",
         f + ", ligne 2~: le texte n'est pas codé en UTF-8 (un tableur peut l'enregistrer ainsi)."},
        {"a UTF-16 surrogate", kEnTete + "\n\n1;9;2;200;\xED\xA0\x80\n",
         f + ", ligne 3~: le texte n'est pas codé en UTF-8 (un tableur peut l'enregistrer ainsi)."},
        {"another CSV", "date;température\r\n2026-01-05;3,5\r\n", f + ", ligne 1~: ce n'est pas un fichier de comptages " + attendu + "."},
        {"our header with commas", "numéro,désintégrations,durée (s),coefficient (ms),source\n1,9,2,200,gauss\n",
         f + ", ligne 1~: ce n'est pas un fichier de comptages " + attendu + "."},
        {"a sixth column that is not the group", kEnTete + ";remarque\n1;9;2;200;gauss;x\n",
         f + ", ligne 1~: ce n'est pas un fichier de comptages " + attendu + "."},
        {"a header and no count", kEnTete + "\r\n", f + "~: le fichier ne contient aucun comptage."},
        {"a cell missing", kEnTete + "\r\n1;9;2;200;gauss\r\n2;9;2;200\r\n", f + ", ligne 3~: la ligne a 4 cellules au lieu de 5."},
        {"one cell", kEnTete + "\r\n9\r\n", f + ", ligne 2~: la ligne a 1 cellule au lieu de 5."},
        {"a group without its column", kEnTete + "\r\n1;9;2;200;gauss;A\r\n", f + ", ligne 2~: la ligne a 6 cellules au lieu de 5."},
        {"a decimal count", kEnTete + "\r\n" + lignes(5) + "6;3,5;2;200;gauss\r\n",
         f + ", ligne 7~: le nombre de désintégrations «~3,5~» n'est pas un nombre entier positif ou nul."},
        {"a negative count", kEnTete + "\r\n1;-1;2;200;gauss\r\n",
         f + ", ligne 2~: le nombre de désintégrations «~-1~» n'est pas un nombre entier positif ou nul."},
        {"an empty count", kEnTete + "\r\n1;;2;200;gauss\r\n",
         f + ", ligne 2~: le nombre de désintégrations «~~» n'est pas un nombre entier positif ou nul."},
        {"more than one a millisecond", kEnTete + "\r\n1;1000;1;10;exp\r\n",
         f + ", ligne 2~: le nombre de désintégrations «~1000~» dépasse les 999 possibles en 1~s."},
        {"more than one a millisecond at 10 s", kEnTete + "\r\n1;10000;10;10;exp\r\n",
         f + ", ligne 2~: le nombre de désintégrations «~10000~» dépasse les 9^999 possibles en 10~s."},
        {"past 2^64", kEnTete + "\r\n1;99999999999999999999999;10;10;exp\r\n",
         f + ", ligne 2~: le nombre de désintégrations «~99999999999999999999999~» dépasse les 9^999 possibles en 10~s."},
        {"a duration of 0", kEnTete + "\r\n1;9;0;200;gauss\r\n",
         f + ", ligne 2~: la durée «~0~» n'est pas un nombre entier de secondes de 1 à 10."},
        {"a duration of 11", kEnTete + "\r\n1;9;11;200;gauss\r\n",
         f + ", ligne 2~: la durée «~11~» n'est pas un nombre entier de secondes de 1 à 10."},
        {"a duration written 2.0", kEnTete + "\r\n1;9;2.0;200;gauss\r\n",
         f + ", ligne 2~: la durée «~2.0~» n'est pas un nombre entier de secondes de 1 à 10."},
        {"a coefficient of 9", kEnTete + "\r\n1;9;2;9;gauss\r\n",
         f + ", ligne 2~: le coefficient «~9~» n'est pas un nombre entier de millisecondes de 10 à 1^000."},
        {"a coefficient of 1001", kEnTete + "\r\n1;9;2;1001;gauss\r\n",
         f + ", ligne 2~: le coefficient «~1001~» n'est pas un nombre entier de millisecondes de 10 à 1^000."},
        {"an unknown source", kEnTete + "\r\n1;9;2;200;poisson\r\n",
         f + ", ligne 2~: la source «~poisson~» est inconnue (les sources sont «~gauss~» et «~exp~»)."},
        {"a source in capitals", kEnTete + "\r\n1;9;2;200;Gauss\r\n",
         f + ", ligne 2~: la source «~Gauss~» est inconnue (les sources sont «~gauss~» et «~exp~»)."},
        {"a number 0", kEnTete + "\r\n0;9;2;200;gauss\r\n",
         f + ", ligne 2~: le numéro «~0~» n'est pas un nombre entier strictement positif."},
        {"an open quote", kEnTete + "\r\n1;9;2;200;\"gauss\r\n", f + ", ligne 2~: les guillemets de la ligne sont mal placés."},
        {"text after a closing quote", kEnTete + "\r\n1;\"9\"0;2;200;gauss\r\n",
         f + ", ligne 2~: les guillemets de la ligne sont mal placés."},
        {"a long cell, cut in the message", kEnTete + "\r\n1;9;2;200;intervalles exponentiels comme une vraie source radioactive\r\n",
         f + ", ligne 2~: la source «~intervalles exponentiels comme une vraie…~» est inconnue (les sources sont «~gauss~» et "
             "«~exp~»)."},
        {"the line number grouped", kEnTete + "\r\n" + lignes(1232) + "1233;9;2;200\r\n",
         f + ", ligne 1^234~: la ligne a 4 cellules au lieu de 5."},
    };
    for (const Mauvais& c : cas) {
        SCOPED_TRACE(c.cas);
        EXPECT_THROW_MSG(litComptages(c.texte, "classe-b.csv"), ErreurLecture, fr(c.message));
    }
}

// The clipboard's text is no file, and its separator is invisible: its
// sentences say so, and name the header by its titles.
TEST(Lecture, SaysTheClipboardIsNoFile)
{
    const std::string p = "«~presse-papiers~»";
    const Mauvais cas[] = {
        {"empty", "\r\n", p + "~: il est vide."},
        {"a control byte", "abc\x01", p + ", ligne 1~: ce n'est pas du texte."},
        {"another table", "date\ttempérature\n2026-01-05\t3,5\n",
         p + ", ligne 1~: ce ne sont pas des comptages (la première ligne doit porter les titres «~numéro~», "
             "«~désintégrations~», «~durée (s)~», «~coefficient (ms)~» et «~source~», séparés par des tabulations ou "
             "des points-virgules)."},
        {"a header alone", kEnTete + "\r\n", p + "~: il ne contient aucun comptage."},
        {"a row's fault, as a file's", kEnTete + "\r\n1;3,5;2;200;gauss\r\n",
         p + ", ligne 2~: le nombre de désintégrations «~3,5~» n'est pas un nombre entier positif ou nul."},
        {"too long", std::string(kOctetsMax + 1, 'x'), p + "~: le texte dépasse 32~Mio, ce ne sont pas des comptages."},
    };
    for (const Mauvais& c : cas) {
        SCOPED_TRACE(c.cas);
        EXPECT_THROW_MSG(litComptages(c.texte, "presse-papiers", 0, true), ErreurLecture, fr(c.message));
    }
}

TEST(Lecture, KeepsToTheLimits)
{
    // kComptagesMax in all, counting those already held.
    const std::string trois = kEnTete + "\r\n" + lignes(3);
    EXPECT_EQ(litComptages(trois, "c.csv", kComptagesMax - 3).mesures.size(), 3u);
    EXPECT_THROW_MSG(litComptages(trois, "c.csv", kComptagesMax - 2), ErreurLecture,
                     fr("«~c.csv~», ligne 4~: c'est plus de 100^000 comptages en tout, le programme n'en garde pas davantage."));
    EXPECT_THROW_MSG(litComptages(kEnTete + "\r\n" + lignes(kComptagesMax + 1), "c.csv"), ErreurLecture,
                     fr("«~c.csv~», ligne 100^002~: c'est plus de 100^000 comptages en tout, le programme n'en garde pas "
                        "davantage."));
    // A text longer than kOctetsMax is refused before anything else is looked at.
    std::string enorme = kEnTete + "\r\n" + lignes(3);
    enorme.resize(kOctetsMax + 1, '\0');
    EXPECT_THROW_MSG(litComptages(enorme, "c.csv"), ErreurLecture,
                     fr("«~c.csv~»~: le fichier dépasse 32~Mio, ce n'est pas un fichier de comptages."));
}

TEST(Lecture, GivesBackWhatTheProgramWrote)
{
    // Counts of every source, duration and size, the click on and off.
    std::vector<TCompteur::Mesure> mesures;
    for (const ReglagesComptage& r : {ReglagesComptage{10, 10, E, false}, ReglagesComptage{1, 1000, G, true},
                                      ReglagesComptage{2, 200, G, false}, ReglagesComptage{7, 37, E, true}}) {
        const auto m = comptagesVirtuels(50, r, grainesFixes(2026));
        mesures.insert(mesures.end(), m.begin(), m.end());
    }
    std::vector<Clic> clics;
    for (std::size_t i = 0; i < mesures.size(); ++i)
        clics.push_back(static_cast<Clic>(i % 3));
    std::vector<std::string> groupes;
    const std::vector<std::string> noms = {"Groupe A", "b;c", "d\"e", "\"f\"", "tab\there", "deux\r\nlignes",
                                           "  espaces  ", "", "ünïcödé ✓ 😀"};
    for (std::size_t i = 0; i < mesures.size(); ++i)
        groupes.push_back(noms[i % noms.size()]);
    // Control characters become spaces; everything else comes back as it was.
    std::vector<std::string> relus = groupes;
    for (std::string& g : relus)
        for (char& c : g)
            if (c == '\t' || c == '\r' || c == '\n')
                c = ' ';

    for (char separateur : {';', '\t'}) {
        SCOPED_TRACE(separateur == ';' ? "file" : "clipboard");
        const TComptagesLus simples = litComptages(tableauComptages(mesures, clics, separateur), "a.csv");
        EXPECT_TRUE(memes(simples.mesures, mesures));
        EXPECT_EQ(simples.groupes, std::vector<std::string>(mesures.size()));
        EXPECT_EQ(simples.clics, clics);
        const TComptagesLus avecGroupes = litComptages(tableauComptages(mesures, clics, groupes, separateur), "a.csv");
        EXPECT_TRUE(memes(avecGroupes.mesures, mesures));
        EXPECT_EQ(avecGroupes.groupes, relus);
        EXPECT_EQ(avecGroupes.clics, clics);
    }
    EXPECT_THROW(tableauComptages(mesures, clics, std::vector<std::string>(3), ';'), std::invalid_argument);
    // Files written before the column: every click unknown, groups kept.
    const TComptagesLus anciens = litComptages(
        "numéro;désintégrations;durée (s);coefficient (ms);source;groupe\r\n1;9;2;200;gauss;A\r\n", "a.csv");
    EXPECT_EQ(anciens.clics, std::vector<Clic>{Clic::Inconnu});
    EXPECT_EQ(anciens.groupes, std::vector<std::string>{"A"});
}

// A column of counts alone, as a student types it or a spreadsheet saves
// one column: each dialect read, with the settings the user gives.
TEST(Colonne, ReadsEveryFormOfAColumn)
{
    const TReglage r{2, 200, G};
    struct Cas {
        const char* nom;
        std::string texte;
        std::vector<int> comptes;
    };
    const Cas cas[] = {
        {"a title", "désintégrations\n9\n12\n8\n", {9, 12, 8}},
        {"no title, CR LF, no last line end", "9\r\n12\r\n8", {9, 12, 8}},
        {"a quoted title, a byte-order mark", "\xEF\xBB\xBF\"N\"\r\n\"9\"\r\n10\r\n", {9, 10}},
        {"a spreadsheet's empty columns, ;", "comptage;;\n9;;\n;;\n11;;\n", {9, 11}},
        {"tabs", "comptage\t\n9\t\n11\t\n", {9, 11}},
        {"commas after the counts", "comptage,,\n9,,\n11,\n", {9, 11}},
        {"blank lines and spaces", "\n  N \n 7\n\n 0 \n", {7, 0}},
        {"a title then 1999, the most in 2 s", "x\n1999\n", {1999}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_TRUE(uneColonne(c.texte));
        const TComptagesLus lus = litColonne(c.texte, "col.csv", r);
        ASSERT_EQ(lus.mesures.size(), c.comptes.size());
        for (std::size_t k = 0; k < c.comptes.size(); ++k) {
            EXPECT_EQ(lus.mesures[k].desintegrations, c.comptes[k]);
            EXPECT_EQ(lus.mesures[k].dureeS, 2);
            EXPECT_EQ(lus.mesures[k].coeffMs, 200);
            EXPECT_EQ(lus.mesures[k].source, G);
            EXPECT_EQ(lus.clics[k], Clic::Inconnu);
        }
    }
    // Not a column: two columns, the program's own file, counts past the
    // first column.
    for (const std::string t : {std::string("1;12\n2;9\n"), kEnTete + "\n1;9;2;200;gauss\n", std::string(";9\n;10\n"),
                                std::string("désintégrations\n"), std::string("\x89PNG\r\n\x1a\n\0\0\0", 12),
                                std::string("N\n9\n\xE9t\xE9\n")})
        EXPECT_FALSE(uneColonne(t)) << t;
}

TEST(Colonne, RefusesWithOneSentence)
{
    const TReglage r{2, 200, G};
    const std::string f = "«~col.csv~»";
    const Mauvais cas[] = {
        {"a decimal comma", "N\n9\n12,5\n",
         f + ", ligne 3~: le comptage «~12,5~» est un nombre décimal (la virgule est la marque décimale), et un comptage est "
             "un nombre entier de désintégrations."},
        {"a decimal comma in a ; file", "N;\n9;\n12,5;\n",
         f + ", ligne 3~: le comptage «~12,5~» est un nombre décimal (la virgule est la marque décimale), et un comptage est "
             "un nombre entier de désintégrations."},
        {"a word among the counts", "N\n9\nonze\n", f + ", ligne 3~: le comptage «~onze~» n'est pas un nombre entier de désintégrations."},
        {"a negative count", "9\n-3\n", f + ", ligne 2~: le comptage «~-3~» n'est pas un nombre entier de désintégrations."},
        {"more than 2 s can hold", "9\n2000\n", f + ", ligne 2~: le nombre de désintégrations «~2000~» dépasse les 1^999 possibles en 2~s."},
        {"a title only", "désintégrations\n", f + "~: le fichier ne contient aucun comptage."},
        {"empty", "\n\n", f + "~: le fichier est vide."},
    };
    for (const Mauvais& c : cas) {
        SCOPED_TRACE(c.cas);
        EXPECT_THROW_MSG(litColonne(c.texte, "col.csv", r), ErreurLecture, fr(c.message));
    }
}

} // namespace
