<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>Decroissance</name>
    <message>
        <source>L&apos;intervalle de comptage doit être compris entre 1 et 60 s.</source>
        <translation>The counting interval must be between 1 and 60 s.</translation>
    </message>
    <message>
        <source>La demi-vie doit être comprise entre 1 s et 24 h.</source>
        <translation>The half-life must be between 1 s and 24 h.</translation>
    </message>
    <message>
        <source>Le bruit de fond doit être compris entre 0 et 10 coups par seconde.</source>
        <translation>The background must be between 0 and 10 counts per second.</translation>
    </message>
    <message>
        <source>Le nombre d&apos;intervalles doit être compris entre 1 et 1000.</source>
        <translation>The number of intervals must be between 1 and 1000.</translation>
    </message>
    <message>
        <source>Le temps mort doit être compris entre 0 et 500 µs.</source>
        <translation>The dead time must be between 0 and 500 µs.</translation>
    </message>
    <message>
        <source>Il faut au moins 3 intervalles de comptage pour ajuster la décroissance.</source>
        <translation>Fitting the decay needs at least 3 counting intervals.</translation>
    </message>
    <message>
        <source>Aucun coup n&apos;a été compté : la décroissance ne peut pas être ajustée.</source>
        <translation>No count was recorded: the decay cannot be fitted.</translation>
    </message>
    <message>
        <source>Les comptages ne dépassent pas le bruit de fond : la décroissance ne peut pas être ajustée.</source>
        <translation>The counts do not rise above the background: the decay cannot be fitted.</translation>
    </message>
    <message>
        <source>Les comptages ne décroissent pas assez pendant la série : la demi-vie ne peut pas être ajustée.</source>
        <translation>The counts do not decrease enough during the series: the half-life cannot be fitted.</translation>
    </message>
    <message>
        <source>La source décroît presque entièrement pendant le premier intervalle : la demi-vie ne peut pas être ajustée.</source>
        <translation>The source decays almost entirely during the first interval: the half-life cannot be fitted.</translation>
    </message>
    <message>
        <source>Un comptage négatif ne peut pas être ajusté.</source>
        <translation>A negative count cannot be fitted.</translation>
    </message>
    <message>
        <source>Le bruit de fond doit être positif ou nul, et mesuré pendant une durée positive.</source>
        <translation>The background must be zero or positive, and measured over a positive duration.</translation>
    </message>
    <message>
        <source>Le taux de comptage initial doit être 0 (source retirée) ou compris entre 1 et 2000 coups par seconde.</source>
        <translation>The initial counting rate must be 0 (source removed) or between 1 and 2000 counts per second.</translation>
    </message>
</context>
<context>
    <name>Exportation</name>
    <message>
        <source>trop de liens symboliques</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire (un tube ou un périphérique), il est laissé tel quel</source>
        <translation>it is not a regular file (a pipe or a device); it is left as it is</translation>
    </message>
    <message>
        <source>le disque est en lecture seule</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>le fichier est en lecture seule</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>le dossier n&apos;existe pas</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>l&apos;écriture est interdite dans ce dossier</source>
        <translation>writing is not allowed in this folder</translation>
    </message>
    <message>
        <source>Les comptages n&apos;ont pas pu être enregistrés dans « %1 » : %2</source>
        <translation>The counts could not be saved to “%1”: %2</translation>
    </message>
    <message>
        <source>le fichier n&apos;existe pas</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire (un tube ou un périphérique)</source>
        <translation>it is not a regular file (a pipe or a device)</translation>
    </message>
    <message>
        <source>« %1 » n&apos;a pas pu être lu : %2</source>
        <translation>“%1” could not be read: %2</translation>
    </message>
</context>
<context>
    <name>Impression</name>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé</source>
        <translation>The file %1 could not be created</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être remplacé</source>
        <translation>The file %1 could not be replaced</translation>
    </message>
    <message>
        <source>L&apos;écriture du fichier %1 a échoué : le disque est peut-être plein</source>
        <translation>Writing the file %1 failed: the disk may be full</translation>
    </message>
    <message>
        <source>L&apos;imprimante %1 est introuvable</source>
        <translation>The printer %1 cannot be found</translation>
    </message>
    <message>
        <source>L&apos;imprimante %1 est arrêtée</source>
        <translation>The printer %1 is stopped</translation>
    </message>
    <message>
        <source>L&apos;imprimante %1 refuse les travaux</source>
        <translation>The printer %1 is refusing jobs</translation>
    </message>
    <message>
        <source>Le serveur d&apos;impression a refusé le travail pour l&apos;imprimante %1</source>
        <translation>The print server refused the job for the printer %1</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu commencer</source>
        <translation>Printing could not start</translation>
    </message>
    <message>
        <source>L&apos;impression a échoué</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu se terminer</source>
        <translation>Printing could not finish</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>Lecture</name>
    <message>
        <source>%1&#xa0;: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, ligne %2&#xa0;: %3.</source>
        <translation>%1, line %2: %3.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>le fichier dépasse %1&#xa0;Mio, ce n&apos;est pas un fichier de comptages</source>
        <translation>the file is over %1&#xa0;MiB, it is not a file of counts</translation>
    </message>
    <message>
        <source>le fichier est vide</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier texte</source>
        <translation>it is not a text file</translation>
    </message>
    <message>
        <source>le texte n&apos;est pas codé en UTF-8 (un tableur peut l&apos;enregistrer ainsi)</source>
        <translation>the text is not encoded in UTF-8 (a spreadsheet can save it as UTF-8)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de comptages (la première ligne doit être %1)</source>
        <translation>it is not a file of counts (the first line must be %1)</translation>
    </message>
    <message>
        <source>les guillemets de la ligne sont mal placés</source>
        <translation>the line&apos;s quotes are misplaced</translation>
    </message>
    <message>
        <source>la ligne a %1 cellule au lieu de %2</source>
        <translation>the line has %1 cell instead of %2</translation>
    </message>
    <message>
        <source>la ligne a %1 cellules au lieu de %2</source>
        <translation>the line has %1 cells instead of %2</translation>
    </message>
    <message>
        <source>c&apos;est plus de %1 comptages en tout, le programme n&apos;en garde pas davantage</source>
        <translation>that makes more than %1 counts in all, more than the program can hold</translation>
    </message>
    <message>
        <source>le numéro %1 n&apos;est pas un nombre entier strictement positif</source>
        <translation>the count number %1 is not a whole number of 1 or more</translation>
    </message>
    <message>
        <source>le nombre de désintégrations %1 n&apos;est pas un nombre entier positif ou nul</source>
        <translation>the number of disintegrations %1 is not a whole number of 0 or more</translation>
    </message>
    <message>
        <source>la durée %1 n&apos;est pas un nombre entier de secondes de 1 à 10</source>
        <translation>the duration %1 is not a whole number of seconds from 1 to 10</translation>
    </message>
    <message>
        <source>le coefficient %1 n&apos;est pas un nombre entier de millisecondes de 10 à %2</source>
        <translation>the coefficient %1 is not a whole number of milliseconds from 10 to %2</translation>
    </message>
    <message>
        <source>le nombre de désintégrations %1 dépasse les %2 possibles en %3&#xa0;s</source>
        <translation>the number of disintegrations %1 is over the %2 possible in %3&#xa0;s</translation>
    </message>
    <message>
        <source>la source %1 est inconnue (les sources sont %2)</source>
        <translation>the source %1 is unknown (the sources are %2)</translation>
    </message>
    <message>
        <source>le fichier ne contient aucun comptage</source>
        <translation>the file contains no counts</translation>
    </message>
    <message>
        <source>le texte dépasse %1&#xa0;Mio, ce ne sont pas des comptages</source>
        <translation>the text is over %1&#xa0;MiB, these are not counts</translation>
    </message>
    <message>
        <source>il est vide</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>ce n&apos;est pas du texte</source>
        <translation>it is not text</translation>
    </message>
    <message>
        <source>ce ne sont pas des comptages (la première ligne doit porter les titres %1, séparés par des tabulations ou des points-virgules)</source>
        <translation>these are not counts (the first line must hold the titles %1, separated by tabs or semicolons)</translation>
    </message>
    <message>
        <source>il ne contient aucun comptage</source>
        <translation>it contains no counts</translation>
    </message>
    <message>
        <source>le texte est codé en UTF-16, et non en UTF-8 (un tableur peut l&apos;enregistrer en UTF-8)</source>
        <translation>the text is encoded in UTF-16, not UTF-8 (a spreadsheet can save it as UTF-8)</translation>
    </message>
    <message>
        <source>le son %1 doit être %2, %3 ou une cellule vide (on ne sait pas)</source>
        <translation>the click %1 must be %2 (yes), %3 (no) or an empty cell (not known)</translation>
    </message>
    <message>
        <source>le comptage %1 est un nombre décimal (la virgule est la marque décimale), et un comptage est un nombre entier de désintégrations</source>
        <translation>the count %1 is a decimal number (the comma is the French decimal mark), and a count is a whole number of disintegrations</translation>
    </message>
    <message>
        <source>le comptage %1 n&apos;est pas un nombre entier de désintégrations</source>
        <translation>the count %1 is not a whole number of disintegrations</translation>
    </message>
</context>
<context>
    <name>LigneCommande</name>
    <message>
        <source>radioactivite : --%1 attend un nombre entier de %2 à %3, pas « %4 ».</source>
        <translation>radioactivite: --%1 expects a whole number from %2 to %3, not “%4”.</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Affiche la version du programme.</source>
        <translation>Shows the program&apos;s version.</translation>
    </message>
    <message>
        <source>Nombre de comptages, de 1 à 100000.</source>
        <translation>Number of counts, from 1 to 100000.</translation>
    </message>
    <message>
        <source>Durée de chaque comptage en secondes, de 1 à 10 (2 par défaut).</source>
        <translation>Duration of each count in seconds, from 1 to 10 (2 by default).</translation>
    </message>
    <message>
        <source>Coefficient d&apos;activité : intervalle moyen en ms, de 10 à 1000 (200 par défaut).</source>
        <translation>Activity coefficient: mean interval in ms, from 10 to 1000 (200 by default).</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SOURCE</translation>
    </message>
    <message>
        <source>radioactivite : %1 ; voir radioactivite --help.</source>
        <translation>radioactivite: %1; see radioactivite --help.</translation>
    </message>
    <message>
        <source>radioactivite : argument inattendu « %1 » ; voir radioactivite --help.</source>
        <translation>radioactivite: unexpected argument “%1”; see radioactivite --help.</translation>
    </message>
    <message>
        <source>radioactivite : --comptages N est nécessaire pour compter sans fenêtre.</source>
        <translation>radioactivite: --comptages N is needed to count without a window.</translation>
    </message>
    <message>
        <source>radioactivite : --source attend %1, pas « %2 ».</source>
        <translation>radioactivite: --source expects %1, not “%2”.</translation>
    </message>
    <message>
        <source>radioactivite : --%1 attend un nombre de %2 à %3, pas « %4 ».</source>
        <translation>radioactivite: --%1 expects a number from %2 to %3, not “%4”.</translation>
    </message>
    <message>
        <source>Fait une série de comptages d&apos;une source qui décroît et l&apos;écrit au format CSV du laboratoire de décroissance.</source>
        <translation>Makes a series of counts of a decaying source and writes it in the decay laboratory&apos;s CSV format.</translation>
    </message>
    <message>
        <source>Avec --decroissance : demi-vie en secondes, de 1 à 86400 (69,54 par défaut, le protactinium 234m).</source>
        <translation>With --decroissance: half-life in seconds, from 1 to 86400 (69.54 by default, protactinium 234m).</translation>
    </message>
    <message>
        <source>Avec --decroissance : bruit de fond, de 0 à 10 coups par seconde (0,4 par défaut).</source>
        <translation>With --decroissance: background, from 0 to 10 counts per second (0.4 by default).</translation>
    </message>
    <message>
        <source>Avec --decroissance : durée de chaque intervalle de comptage, de 1 à 60 s (10 par défaut).</source>
        <translation>With --decroissance: length of each counting interval, from 1 to 60 s (10 by default).</translation>
    </message>
    <message>
        <source>Avec --decroissance : nombre d&apos;intervalles, de 1 à 1000 (30 par défaut).</source>
        <translation>With --decroissance: number of intervals, from 1 to 1000 (30 by default).</translation>
    </message>
    <message>
        <source>Avec --decroissance : temps mort du tube, de 0 à 500 µs (0 par défaut : aucun).</source>
        <translation>With --decroissance: the tube&apos;s dead time, from 0 to 500 µs (0 by default: none).</translation>
    </message>
    <message>
        <source>radioactivite : --%1 ne va pas avec --decroissance ; voir radioactivite --help.</source>
        <translation>radioactivite: --%1 does not go with --decroissance; see radioactivite --help.</translation>
    </message>
    <message>
        <source>radioactivite : --%1 ne va qu&apos;avec --decroissance ; voir radioactivite --help.</source>
        <translation>radioactivite: --%1 goes only with --decroissance; see radioactivite --help.</translation>
    </message>
    <message>
        <source>radioactivite : --activite attend 0 (source retirée) ou un nombre de 1 à %1, pas « %2 ».</source>
        <translation>radioactivite: --activite expects 0 (source removed) or a number from 1 to %1, not “%2”.</translation>
    </message>
    <message>
        <source>radioactivite : --ajustement demande une source (--activite de 1 à %1).</source>
        <translation>radioactivite: --ajustement needs a source (--activite from 1 to %1).</translation>
    </message>
    <message>
        <source>radioactivite : %1</source>
        <translation>radioactivite: %1</translation>
    </message>
    <message>
        <source>radioactivite : option inconnue « %1 » ; voir radioactivite --help.</source>
        <translation>radioactivite: unknown option “%1”; see radioactivite --help.</translation>
    </message>
    <message>
        <source>radioactivite : attention, l&apos;ajustement ne s&apos;est pas stabilisé.</source>
        <translation>radioactivite: warning, the fit did not settle.</translation>
    </message>
    <message>
        <source>radioactivite : attention, la série ne détermine pas la demi-vie (incertitude de %1 % à la demi-vie de la source).</source>
        <translation>radioactivite: warning, the series does not determine the half-life (an uncertainty of %1% at the source&apos;s half-life).</translation>
    </message>
    <message>
        <source>radioactivite : la sortie standard n&apos;a pas pu être écrite en entier : %1.</source>
        <translation>radioactivite: standard output could not be written in full: %1.</translation>
    </message>
    <message>
        <source>radioactivite : « %1 » attend une valeur ; voir radioactivite --help.</source>
        <translation>radioactivite: “%1” expects a value; see radioactivite --help.</translation>
    </message>
    <message>
        <source>Simulateur de comptage radioactif. Sans option, ouvre la fenêtre ; avec --comptages, fait les comptages sur une horloge virtuelle et les écrit sur la sortie standard, au format CSV des comptages enregistrés.</source>
        <translation>A simulator of radioactive counting. Without options, opens the window; with --comptages, makes the counts on a virtual clock and writes them to standard output as CSV, in the format of saved counts (its header in French).</translation>
    </message>
    <message>
        <source>Ajoute après chaque désintégration les 10 ms du clic, comme la case « Son » cochée dans la fenêtre (moins de coups aux petits coefficients).</source>
        <translation>Adds the click&apos;s 10 ms after each disintegration, as when “Sound” is ticked in the window (fewer counts at small coefficients).</translation>
    </message>
    <message>
        <source>Avec --decroissance : taux de comptage initial, les coups par seconde que le compteur enregistre au début, 0 (source retirée) ou de 1 à 2000 (100 par défaut).</source>
        <translation>With --decroissance: the initial counting rate, the counts per second the counter records at the start, 0 (source removed) or from 1 to 2000 (100 by default).</translation>
    </message>
    <message>
        <source>Avec --decroissance : mesure le bruit de fond comme la fenêtre (mêmes intervalles, base G xor 2^31), ajuste la série et écrit, au lieu de la série, une ligne : demi-vie, son incertitude, activité initiale, son incertitude, bruit de fond, son incertitude, khi2, degrés de liberté, temps mort.</source>
        <translation>With --decroissance: measures the background as the window does (the same intervals, base G xor 2^31), fits the series and writes, instead of the series, one line (its header in French): half-life, its uncertainty, initial counting rate, its uncertainty, background, its uncertainty, chi-squared, degrees of freedom, dead time.</translation>
    </message>
    <message>
        <source>Graine G, de 0 à 4294967295, pour refaire les mêmes comptages : le comptage k (à partir de 1) prend la graine fmix32(G + (k - 1) × 0x9E3779B9 mod 2^32) (voir man radioactivite).</source>
        <translation>Seed G, from 0 to 4294967295, to make the same counts again: count k (from 1) takes the seed fmix32(G + (k - 1) × 0x9E3779B9 mod 2^32) (see man radioactivite).</translation>
    </message>
</context>
<context>
    <name>Raisons</name>
    <message>
        <source>le disque est plein</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>le quota du disque est atteint</source>
        <translation>the disk quota is reached</translation>
    </message>
    <message>
        <source>le fichier serait trop gros</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>l&apos;écriture y est interdite</source>
        <translation>writing there is not allowed</translation>
    </message>
    <message>
        <source>le disque est en lecture seule</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>le dossier n&apos;existe pas</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>la sortie a été fermée par le programme qui la lisait</source>
        <translation>the output was closed by the program reading it</translation>
    </message>
    <message>
        <source>la sortie est fermée</source>
        <translation>the output is closed</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie du disque</source>
        <translation>disk input/output error</translation>
    </message>
    <message>
        <source>le nom est trop long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>erreur système %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Son</name>
    <message>
        <source>connexion refusée</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>connexion interrompue</source>
        <translation>connection lost</translation>
    </message>
    <message>
        <source>le serveur ne répond pas</source>
        <translation>the server is not responding</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>adresse du serveur invalide</source>
        <translation>invalid server address</translation>
    </message>
    <message>
        <source>serveur introuvable</source>
        <translation>server not found</translation>
    </message>
    <message>
        <source>le serveur a été arrêté</source>
        <translation>the server was stopped</translation>
    </message>
    <message>
        <source>erreur du serveur de son</source>
        <translation>sound server error</translation>
    </message>
    <message>
        <source>pas de thread pour le son</source>
        <translation>no thread for the sound</translation>
    </message>
    <message>
        <source>radioactivite : le son est coupé (%1)</source>
        <translation>radioactivite: the sound is cut off (%1)</translation>
    </message>
    <message>
        <source>radioactivite : pas de serveur de son, les clics seront muets (%1)</source>
        <translation>radioactivite: no sound server, the clicks will be silent (%1)</translation>
    </message>
    <message>
        <source>la bibliothèque du serveur de son (libpulse) est absente</source>
        <translation>the sound server client library (libpulse) is missing</translation>
    </message>
</context>
<context>
    <name>Sources</name>
    <message>
        <source>Intervalles gaussiens (réglage d&apos;origine)</source>
        <translation>Gaussian intervals (original setting)</translation>
    </message>
    <message>
        <source>Intervalles gaussiens</source>
        <translation>Gaussian intervals</translation>
    </message>
    <message>
        <source>intervalles gaussiens, réglage d&apos;origine, par défaut</source>
        <translation>Gaussian intervals, the original setting, by default</translation>
    </message>
    <message>
        <source>Intervalles exponentiels (comme une vraie source)</source>
        <translation>Exponential intervals (like a real source)</translation>
    </message>
    <message>
        <source>Intervalles exponentiels</source>
        <translation>Exponential intervals</translation>
    </message>
    <message>
        <source>intervalles exponentiels, comme une vraie source</source>
        <translation>exponential intervals, like a real source</translation>
    </message>
    <message>
        <source>Protactinium 234m</source>
        <translation>Protactinium 234m</translation>
    </message>
    <message>
        <source>Baryum 137m</source>
        <translation>Barium 137m</translation>
    </message>
    <message>
        <source>Radon 220 (thoron)</source>
        <translation>Radon 220 (thoron)</translation>
    </message>
    <message>
        <source>Iode 128</source>
        <translation>Iodine 128</translation>
    </message>
</context>
<context>
    <name>TAide</name>
    <message>
        <source>Utilisation de Radioactivité</source>
        <translation>Radioactivité user guide</translation>
    </message>
    <message>
        <source>Guide d&apos;utilisation</source>
        <translation>User guide</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Erreur inconnue</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>TBarreEtat</name>
    <message>
        <source>Clics muets : pas de serveur de son</source>
        <translation>Clicks muted: no sound server</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Comptages rapides : %1 sur %2</source>
        <translation>Fast counts: %1 of %2</translation>
    </message>
    <message>
        <source>Comptage : %1 s sur %2</source>
        <translation>Counting: %1 of %2 s</translation>
    </message>
    <message>
        <source>Comptage automatique : %1 s sur %2</source>
        <translation>Automatic counting: %1 of %2 s</translation>
    </message>
    <message numerus="yes">
        <source>%1 comptage(s) dans l&apos;histogramme</source>
        <translation>
            <numerusform>%1 count in the histogram</numerusform>
            <numerusform>%1 counts in the histogram</numerusform>
        </translation>
    </message>
    <message>
        <source>Avancement des comptages rapides</source>
        <translation>Progress of the fast counts</translation>
    </message>
</context>
<context>
    <name>TChart</name>
    <message>
        <source>Histogramme des comptages</source>
        <translation>Histogram of the counts</translation>
    </message>
    <message>
        <source>Comptage de désintégrations</source>
        <translation>Counting disintegrations</translation>
    </message>
    <message>
        <source>Aucun comptage.</source>
        <translation>No counts.</translation>
    </message>
    <message numerus="yes">
        <source>%1 comptage(s), tous de %2 désintégrations.</source>
        <translation>
            <numerusform>%1 count, of %2 disintegrations.</numerusform>
            <numerusform>%1 counts, all of %2 disintegrations.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 comptage(s), de %2 à %3 désintégrations ; le plus fréquent : %4 (%5).</source>
        <translation>
            <numerusform>%1 count, from %2 to %3 disintegrations; the most frequent: %4 (%5).</numerusform>
            <numerusform>%1 counts, from %2 to %3 disintegrations; the most frequent: %4 (%5).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fois</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TConvergence</name>
    <message>
        <source>Convergence des comptages</source>
        <translation>Convergence of the counts</translation>
    </message>
    <message>
        <source>moyenne ± u</source>
        <translation>mean ± u</translation>
    </message>
    <message>
        <source>moyenne courante</source>
        <translation>running mean</translation>
    </message>
    <message>
        <source>écart type expérimental s</source>
        <translation>experimental standard deviation s</translation>
    </message>
    <message>
        <source>Moyenne des %1 premiers comptages</source>
        <translation>Mean of the first %1 counts</translation>
    </message>
    <message>
        <source>nombre de comptages N (échelle logarithmique)</source>
        <translation>number of counts N (logarithmic scale)</translation>
    </message>
    <message>
        <source>désintégrations par comptage</source>
        <translation>disintegrations per count</translation>
    </message>
    <message>
        <source>valeur de référence</source>
        <translation>reference value</translation>
    </message>
    <message>
        <source>m_ref = %1</source>
        <translation>m_ref = %1</translation>
    </message>
    <message>
        <source>N = %1 : m = %2, u = %3</source>
        <translation>N = %1: m = %2, u = %3</translation>
    </message>
    <message>
        <source>Écart type expérimental s des N premiers comptages</source>
        <translation>Experimental standard deviation s of the first N counts</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>N = %1 : s = %2</source>
        <translation>N = %1: s = %2</translation>
    </message>
    <message>
        <source>De N = 2 à N = %1, s va de %2 à %3.</source>
        <translation>From N = 2 to N = %1, s ranges from %2 to %3.</translation>
    </message>
    <message>
        <source>(sans nom)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>%1 à N = %2</source>
        <translation>%1 at N = %2</translation>
    </message>
    <message>
        <source>Début des groupes : %1.</source>
        <translation>Where the groups begin: %1.</translation>
    </message>
</context>
<context>
    <name>TCourbes</name>
    <message>
        <source>Loi normale</source>
        <translation>Normal distribution</translation>
    </message>
    <message>
        <source>Loi de Poisson</source>
        <translation>Poisson distribution</translation>
    </message>
    <message>
        <source>Loi de Poisson tracée, de moyenne %1 : au plus %2 comptages attendus, à %3.</source>
        <translation>Poisson distribution drawn, of mean %1: at most %2 counts expected, at %3.</translation>
    </message>
    <message>
        <source>Loi normale tracée, de moyenne %1 et d&apos;écart type %2 : au plus %3 comptages attendus, à %4.</source>
        <translation>Normal distribution drawn, of mean %1 and standard deviation %2: at most %3 counts expected, at %4.</translation>
    </message>
</context>
<context>
    <name>TDialogueFichier</name>
    <message>
        <source>Un nom de fichier ne peut pas contenir de guillemet droit (&quot;).</source>
        <translation>A file name cannot contain a straight double quote (&quot;).</translation>
    </message>
    <message>
        <source>« %1 » ne peut pas être ouvert : %2.</source>
        <translation>“%1” cannot be opened: %2.</translation>
    </message>
    <message>
        <source>Tableau CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Radioactivité</source>
        <translation>Radioactivité</translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Réglages des comptages</source>
        <translation>Settings of the counts</translation>
    </message>
    <message>
        <source>« %1 » ne contient que des comptages. Avec quels réglages ont-ils été faits ?</source>
        <translation>“%1” holds counts only. Which settings were they made with?</translation>
    </message>
    <message>
        <source>&amp;Durée de comptage (s) :</source>
        <translation>Counting &amp;time (s):</translation>
    </message>
    <message>
        <source>&amp;Coeff d&apos;activité (ms) :</source>
        <translation>Activity &amp;coefficient (ms):</translation>
    </message>
    <message>
        <source>&amp;Source :</source>
        <translation>&amp;Source:</translation>
    </message>
</context>
<context>
    <name>TDialogueImpression</name>
    <message>
        <source>Le fichier « %1 » ne peut pas recevoir l&apos;impression : %2.</source>
        <translation>The file “%1” cannot receive the print: %2.</translation>
    </message>
</context>
<context>
    <name>TEnregistrement</name>
    <message>
        <source>Enregistrer les comptages</source>
        <translation>Save the counts</translation>
    </message>
    <message>
        <source>Comptages enregistrés dans %1</source>
        <translation>Counts saved to %1</translation>
    </message>
    <message>
        <source>Comptages copiés</source>
        <translation>Counts copied</translation>
    </message>
    <message>
        <source>Enregistrer les comptages avant de quitter ?</source>
        <translation>Save the counts before quitting?</translation>
    </message>
    <message>
        <source>Un comptage n&apos;a pas été enregistré.</source>
        <translation>One count has not been saved.</translation>
    </message>
    <message>
        <source>%1 comptages n&apos;ont pas été enregistrés.</source>
        <translation>%1 counts have not been saved.</translation>
    </message>
    <message>
        <source>Ouvrir des comptages</source>
        <translation>Open counts</translation>
    </message>
    <message>
        <source>Ajouter des comptages</source>
        <translation>Add counts</translation>
    </message>
    <message>
        <source>Comptages lus : %1 (fichiers : %2)</source>
        <translation>Counts read: %1 (files: %2)</translation>
    </message>
    <message>
        <source>presse-papiers</source>
        <translation>clipboard</translation>
    </message>
    <message>
        <source>Comptages collés : %1</source>
        <translation>Counts pasted: %1</translation>
    </message>
    <message>
        <source>comptages.csv</source>
        <translation>counts.csv</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Erreur inconnue</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Moyenne %1, écart moyen %2, écart type %3, activité %4.</source>
        <translation>Mean %1, mean deviation %2, standard deviation %3, activity %4.</translation>
    </message>
    <message>
        <source>Comptage de désintégrations: %1 de %2 s chacune</source>
        <translation>Counting disintegrations: %1 of %2 s each</translation>
    </message>
    <message>
        <source>Histogramme envoyé à l&apos;imprimante « %1 »</source>
        <translation>Histogram sent to the printer “%1”</translation>
    </message>
    <message>
        <source>Histogramme imprimé dans « %1 »</source>
        <translation>Histogram printed to “%1”</translation>
    </message>
    <message>
        <source>Comptages rapides</source>
        <translation>Fast counts</translation>
    </message>
    <message>
        <source>Nombre de comptages (de 1 à %1) :</source>
        <translation>Number of counts (from 1 to %1):</translation>
    </message>
    <message>
        <source>Compteur Geiger-Muller</source>
        <translation>Geiger–Müller counter</translation>
    </message>
    <message>
        <source>désintégrations</source>
        <translation>disintegrations</translation>
    </message>
    <message>
        <source>Durée de comptage (s)</source>
        <translation>Counting time (s)</translation>
    </message>
    <message>
        <source>Becquerels</source>
        <translation>Becquerels</translation>
    </message>
    <message>
        <source>Ecart type</source>
        <translation>Std deviation</translation>
    </message>
    <message>
        <source>Ecart moyen</source>
        <translation>Mean deviation</translation>
    </message>
    <message>
        <source>Coeff d&apos;activité</source>
        <translation>Activity coeff</translation>
    </message>
    <message>
        <source>Comptage</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Calcul</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>CLS all</source>
        <translation>CLS all</translation>
    </message>
    <message>
        <source>CLS écarts</source>
        <translation>CLS deviations</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Lance un comptage de la durée choisie</source>
        <translation>Starts a count of the chosen duration</translation>
    </message>
    <message>
        <source>Coché, chaque comptage terminé en lance un autre</source>
        <translation>When checked, each finished count starts another</translation>
    </message>
    <message>
        <source>Un clic à chaque désintégration</source>
        <translation>A click at each disintegration</translation>
    </message>
    <message>
        <source>De 1 à 10 secondes</source>
        <translation>From 1 to 10 seconds</translation>
    </message>
    <message>
        <source>Intervalle moyen entre deux désintégrations, de 10 à 1000 millisecondes</source>
        <translation>Mean interval between two disintegrations, from 10 to 1000 milliseconds</translation>
    </message>
    <message>
        <source>Calcule la moyenne, les écarts et l&apos;activité en becquerels</source>
        <translation>Calculates the mean, the deviations and the activity in becquerels</translation>
    </message>
    <message>
        <source>Imprime l&apos;histogramme</source>
        <translation>Prints the histogram</translation>
    </message>
    <message>
        <source>Efface l&apos;histogramme et le nombre de mesures</source>
        <translation>Clears the histogram and the number of counts</translation>
    </message>
    <message>
        <source>Cache les repères sous l&apos;histogramme</source>
        <translation>Hides the markers under the histogram</translation>
    </message>
    <message>
        <source>Page web du compteur Geiger</source>
        <translation>Web page of the Geiger counter</translation>
    </message>
    <message>
        <source>Ouvre la page dans le navigateur</source>
        <translation>Opens the page in the browser</translation>
    </message>
    <message>
        <source>Légende bleu clair : écart moyen</source>
        <translation>Light blue key: mean deviation</translation>
    </message>
    <message>
        <source>Légende verte : écart type</source>
        <translation>Green key: standard deviation</translation>
    </message>
    <message>
        <source>Repère de la moyenne</source>
        <translation>Marker of the mean</translation>
    </message>
    <message>
        <source>Repère moyenne moins écart moyen</source>
        <translation>Marker mean minus mean deviation</translation>
    </message>
    <message>
        <source>Repère moyenne plus écart moyen</source>
        <translation>Marker mean plus mean deviation</translation>
    </message>
    <message>
        <source>Repère moyenne moins écart type</source>
        <translation>Marker mean minus standard deviation</translation>
    </message>
    <message>
        <source>Repère moyenne plus écart type</source>
        <translation>Marker mean plus standard deviation</translation>
    </message>
    <message>
        <source>Durée de comptage en secondes</source>
        <translation>Counting time in seconds</translation>
    </message>
    <message>
        <source>Coefficient d&apos;activité en millisecondes</source>
        <translation>Activity coefficient in milliseconds</translation>
    </message>
    <message>
        <source>Désintégrations du comptage en cours ou du dernier</source>
        <translation>Disintegrations of the current or last count</translation>
    </message>
    <message>
        <source>Nombre de mesures</source>
        <translation>Number of counts</translation>
    </message>
    <message>
        <source>Activité en becquerels après Calcul</source>
        <translation>Activity in becquerels after Calculate</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Imprimer…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Enregistrer les comptages…</source>
        <translation>&amp;Save counts…</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>É&amp;dition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Annuler l&apos;effacement</source>
        <translation>&amp;Undo clear</translation>
    </message>
    <message>
        <source>&amp;Copier les comptages</source>
        <translation>&amp;Copy counts</translation>
    </message>
    <message>
        <source>C&amp;omptage</source>
        <translation>C&amp;ounting</translation>
    </message>
    <message>
        <source>Comptages &amp;rapides</source>
        <translation>&amp;Fast counts</translation>
    </message>
    <message>
        <source>%1 comptages</source>
        <translation>%1 counts</translation>
    </message>
    <message>
        <source>Autre nombre…</source>
        <translation>Other number…</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Source</translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>A&amp;grandir</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>&amp;Réduire</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>Loi &amp;normale</source>
        <translation>Nor&amp;mal distribution</translation>
    </message>
    <message>
        <source>Loi de &amp;Poisson</source>
        <translation>&amp;Poisson distribution</translation>
    </message>
    <message>
        <source>P&amp;lein écran</source>
        <translation>F&amp;ull screen</translation>
    </message>
    <message>
        <source>A&amp;ide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Utilisation</source>
        <translation>&amp;User guide</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>À &amp;propos</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>À propos de Radioactivité</source>
        <translation>About Radioactivité</translation>
    </message>
    <message>
        <source>Agrandir à %1 % : la fenêtre ne tiendrait plus sur l&apos;écran</source>
        <translation>Cannot zoom to %1%: the window would not fit on the screen</translation>
    </message>
    <message>
        <source>&amp;Taille normale</source>
        <translation>&amp;Normal size</translation>
    </message>
    <message>
        <source>&amp;Statistiques</source>
        <translation>&amp;Statistics</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Radioactivité&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Simulateur de comptage radioactif pour la classe de physique.&lt;/p&gt;&lt;p&gt;Logiciel libre, sous licence GNU GPL version 3 ou ultérieure.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Radioactivité&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;A simulator of radioactive counting for the physics class.&lt;/p&gt;&lt;p&gt;Free software, under the GNU GPL version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Ouvrir des comptages…</source>
        <translation>&amp;Open counts…</translation>
    </message>
    <message>
        <source>&amp;Ajouter des comptages…</source>
        <translation>&amp;Add counts…</translation>
    </message>
    <message>
        <source>&amp;Convergence</source>
        <translation>&amp;Convergence</translation>
    </message>
    <message>
        <source>&amp;Décroissance radioactive…</source>
        <translation>&amp;Radioactive decay…</translation>
    </message>
    <message>
        <source>Co&amp;ller des comptages</source>
        <translation>&amp;Paste counts</translation>
    </message>
    <message numerus="yes">
        <source>%n mesures</source>
        <translation>
            <numerusform>%Ln count</numerusform>
            <numerusform>%Ln counts</numerusform>
        </translation>
    </message>
    <message>
        <source>Comptages rendus : %1</source>
        <translation>Counts restored: %1</translation>
    </message>
    <message>
        <source>Écran trop petit : des commandes n&apos;y tiennent pas.</source>
        <translation>Screen too small: some controls do not fit.</translation>
    </message>
    <message>
        <source>à %1 désintégrations</source>
        <translation>at %1 disintegrations</translation>
    </message>
    <message numerus="yes">
        <source>%n Désintégrations</source>
        <translation>
            <numerusform>%Ln disintegration</numerusform>
            <numerusform>%Ln disintegrations</numerusform>
        </translation>
    </message>
    <message>
        <source>histogramme</source>
        <translation>histogram</translation>
    </message>
    <message numerus="yes">
        <source>%1 ; les %n comptages remplacés reviennent avec %2 (Édition ▸ Annuler l&apos;effacement).</source>
        <translation>
            <numerusform>%1; the %n count replaced comes back with %2 (Edit ▸ Undo clear).</numerusform>
            <numerusform>%1; the %n counts replaced come back with %2 (Edit ▸ Undo clear).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLaboratoire</name>
    <message>
        <source>Décroissance radioactive</source>
        <translation>Radioactive decay</translation>
    </message>
    <message>
        <source>Source et comptage</source>
        <translation>Source and counting</translation>
    </message>
    <message>
        <source>Demi-vie choisie</source>
        <translation>Half-life of your choice</translation>
    </message>
    <message>
        <source>Source inconnue</source>
        <translation>Unknown source</translation>
    </message>
    <message>
        <source>&amp;Source :</source>
        <translation>&amp;Source:</translation>
    </message>
    <message>
        <source>inconnue</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>&amp;Demi-vie (s) :</source>
        <translation>&amp;Half-life (s):</translation>
    </message>
    <message>
        <source>&amp;Bruit de fond (coups/s) :</source>
        <translation>&amp;Background (counts/s):</translation>
    </message>
    <message>
        <source>&amp;Intervalle de comptage (s) :</source>
        <translation>Counting &amp;interval (s):</translation>
    </message>
    <message>
        <source>&amp;Nombre d&apos;intervalles :</source>
        <translation>&amp;Number of intervals:</translation>
    </message>
    <message>
        <source>aucun</source>
        <translation>none</translation>
    </message>
    <message>
        <source>&amp;Temps mort (µs) :</source>
        <translation>&amp;Dead time (µs):</translation>
    </message>
    <message>
        <source>horloge</source>
        <translation>from the clock</translation>
    </message>
    <message>
        <source>&amp;Graine :</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <source>En temps &amp;réel</source>
        <translation>&amp;Real time</translation>
    </message>
    <message>
        <source>S&amp;on</source>
        <translation>S&amp;ound</translation>
    </message>
    <message>
        <source>&amp;Lancer la série</source>
        <translation>S&amp;tart the series</translation>
    </message>
    <message>
        <source>&amp;Mesurer le bruit de fond</source>
        <translation>&amp;Measure the background</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ré&amp;véler la demi-vie</source>
        <translation>Re&amp;veal the half-life</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>&amp;Enregistrer…</source>
        <translation>Save to a fi&amp;le…</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>début (s)</source>
        <translation>start (s)</translation>
    </message>
    <message>
        <source>coups</source>
        <translation>counts</translation>
    </message>
    <message>
        <source>± √n</source>
        <translation>± √n</translation>
    </message>
    <message>
        <source>noyaux restants</source>
        <translation>nuclei left</translation>
    </message>
    <message>
        <source>Lancez une série : l&apos;ajustement de la loi de décroissance s&apos;affichera ici.</source>
        <translation>Start a series: the fit of the decay law will appear here.</translation>
    </message>
    <message>
        <source>%1 ± %2</source>
        <translation>%1 ± %2</translation>
    </message>
    <message>
        <source>Bruit de fond non mesuré : rien n&apos;est soustrait, et la demi-vie en est surestimée (Mesurer le bruit de fond).</source>
        <translation>Background not measured: nothing is subtracted, and the half-life comes out too long (Measure the background).</translation>
    </message>
    <message>
        <source>χ² = %1 pour %2 degrés de liberté.</source>
        <translation>χ² = %1 for %2 degrees of freedom.</translation>
    </message>
    <message>
        <source>Attention : l&apos;ajustement ne s&apos;est pas stabilisé.</source>
        <translation>Warning: the fit did not settle.</translation>
    </message>
    <message>
        <source>Coups par intervalle de %1 s</source>
        <translation>Counts per interval of %1 s</translation>
    </message>
    <message>
        <source>temps (s)</source>
        <translation>time (s)</translation>
    </message>
    <message>
        <source>coups (échelle logarithmique)</source>
        <translation>counts (logarithmic scale)</translation>
    </message>
    <message>
        <source>coups mesurés ± √n</source>
        <translation>measured counts ± √n</translation>
    </message>
    <message>
        <source>bruit de fond mesuré</source>
        <translation>measured background</translation>
    </message>
    <message>
        <source>loi, demi-vie de référence</source>
        <translation>decay law at the reference half-life</translation>
    </message>
    <message>
        <source>ajustement</source>
        <translation>fit</translation>
    </message>
    <message>
        <source>T½ = %1 ± %2 s</source>
        <translation>T½ = %1 ± %2 s</translation>
    </message>
    <message>
        <source>Noyaux restants</source>
        <translation>Nuclei left</translation>
    </message>
    <message>
        <source>noyaux</source>
        <translation>nuclei</translation>
    </message>
    <message>
        <source>Révélez la demi-vie pour voir les noyaux restants.</source>
        <translation>Reveal the half-life to see the nuclei left.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Enregistrer la série</source>
        <translation>Save the series</translation>
    </message>
    <message>
        <source>noyaux restants à la fin</source>
        <translation>nuclei left at the end</translation>
    </message>
    <message>
        <source>La graine doit être un nombre entier de 0 à 4294967295.</source>
        <translation>The seed must be a whole number from 0 to 4294967295.</translation>
    </message>
    <message>
        <source>χ² = %1 pour 1 degré de liberté.</source>
        <translation>χ² = %1 for 1 degree of freedom.</translation>
    </message>
    <message>
        <source>Enregistrer la série de décroissance avant de quitter ?</source>
        <translation>Save the decay series before quitting?</translation>
    </message>
    <message>
        <source>Échelle logarit&amp;hmique</source>
        <translation>Lo&amp;garithmic scale</translation>
    </message>
    <message>
        <source>Noya&amp;ux restants</source>
        <translation>N&amp;uclei left</translation>
    </message>
    <message>
        <source>Loi de décroissance (demi-vie de ré&amp;férence)</source>
        <translation>Decay la&amp;w (reference half-life)</translation>
    </message>
    <message>
        <source>Im&amp;primer…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Série en cours : l&apos;ajustement s&apos;affichera à la fin de la série.</source>
        <translation>Series running: the fit will be shown when it ends.</translation>
    </message>
    <message>
        <source>%1 coups en %2 s</source>
        <translation>%1 counts in %2 s</translation>
    </message>
    <message>
        <source>Bruit de fond mesuré : %1 coups/s (%2).</source>
        <translation>Background measured: %1 counts/s (%2).</translation>
    </message>
    <message>
        <source>Bruit de fond soustrait : %1 coups/s (mesuré : %2).</source>
        <translation>Background subtracted: %1 counts/s (measured: %2).</translation>
    </message>
    <message>
        <source>Bruit de fond non mesuré : rien n&apos;est soustrait (la série a été faite sans bruit de fond).</source>
        <translation>Background not measured: nothing is subtracted (the series was made without background).</translation>
    </message>
    <message>
        <source>La demi-vie n&apos;est pas déterminée : pas de comparaison avec une référence.</source>
        <translation>The half-life is not determined: no comparison with a reference.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>decroissance.csv</source>
        <translation>decay.csv</translation>
    </message>
    <message>
        <source>Bruit de fond mesuré : aucun coup en %1 s, soit moins de %2 coups/s (à 95 %).</source>
        <translation>Background measured: no count in %1 s, that is less than %2 counts/s (at 95%).</translation>
    </message>
    <message>
        <source>Demi-vie de référence : %1 s ; écart normalisé z = %2 (rapport de vraisemblance, |T½ mesurée − T½ référence| / u quand l&apos;incertitude est petite) : compatible.</source>
        <translation>Reference half-life: %1 s; z-score z = %2 (likelihood ratio, |measured T½ − reference T½| / u when the uncertainty is small): consistent.</translation>
    </message>
    <message>
        <source>Demi-vie de référence : %1 s ; écart normalisé z = %2 (rapport de vraisemblance, |T½ mesurée − T½ référence| / u quand l&apos;incertitude est petite) : non compatible.</source>
        <translation>Reference half-life: %1 s; z-score z = %2 (likelihood ratio, |measured T½ − reference T½| / u when the uncertainty is small): not consistent.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>T&amp;aux de comptage initial (coups/s) :</source>
        <translation>Initial counting r&amp;ate (counts/s):</translation>
    </message>
    <message>
        <source>Vide, la série est tirée de l&apos;horloge ; un nombre entier de 0 à 4294967295 redonne la même série.</source>
        <translation>Empty, the series is drawn from the clock; a whole number from 0 to 4294967295 gives the same series again.</translation>
    </message>
    <message>
        <source>Avancement de la série</source>
        <translation>Progress of the series</translation>
    </message>
    <message>
        <source>Intervalles de la série</source>
        <translation>Intervals of the series</translation>
    </message>
    <message>
        <source>Aucune série.</source>
        <translation>No series.</translation>
    </message>
    <message numerus="yes">
        <source>%n intervalle(s) de %1 s, %2 coups en tout, %3 dans le premier, %4 dans le dernier</source>
        <translation>
            <numerusform>%n interval of %1 s, %2 counts in all, %3 in the first, %4 in the last</numerusform>
            <numerusform>%n intervals of %1 s, %2 counts in all, %3 in the first, %4 in the last</numerusform>
        </translation>
    </message>
    <message>
        <source> ; échelle logarithmique</source>
        <translation>; logarithmic scale</translation>
    </message>
    <message>
        <source> ; échelle linéaire</source>
        <translation>; linear scale</translation>
    </message>
    <message>
        <source> ; bruit de fond mesuré : %1 coups par intervalle</source>
        <translation>; measured background: %1 counts per interval</translation>
    </message>
    <message>
        <source>%1, T½ = %2 s</source>
        <translation>%1, T½ = %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1, soit %2 h</source>
        <translation>%1, that is %2 h</translation>
    </message>
    <message>
        <source>%1, soit %2 min</source>
        <translation>%1, that is %2 min</translation>
    </message>
    <message>
        <source>Ajustement de la loi de décroissance (quasi-vraisemblance, temps mort de %3 µs pris en compte) : T½ = %1 ; taux de comptage initial A0 = %2 coups/s.</source>
        <translation>Fit of the decay law (quasi-likelihood, dead time of %3 µs taken into account): T½ = %1; initial counting rate A0 = %2 counts/s.</translation>
    </message>
    <message>
        <source>Ajustement de la loi de décroissance (maximum de vraisemblance, comptages de Poisson) : T½ = %1 ; taux de comptage initial A0 = %2 coups/s.</source>
        <translation>Fit of the decay law (maximum likelihood, Poisson counts): T½ = %1; initial counting rate A0 = %2 counts/s.</translation>
    </message>
    <message>
        <source>Source : %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>Taux de comptage initial : %1 coups/s ; bruit de fond : %2 coups/s ; %3 intervalles de %4 s ; temps mort : %5 ; graine : %6</source>
        <translation>Initial counting rate: %1 counts/s; background: %2 counts/s; %3 intervals of %4 s; dead time: %5; seed: %6</translation>
    </message>
    <message>
        <source>%1 µs</source>
        <translation>%1 µs</translation>
    </message>
    <message>
        <source>fr_FR</source>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>Noms : </source>
        <translation>Names: </translation>
    </message>
    <message>
        <source>La série ne détermine pas la demi-vie : à la demi-vie de la source, son incertitude relative serait de %1 ; trop courte ou trop peu de coups pour la comparer à une référence, allongez-la ou prenez une source plus active.</source>
        <translation>The series does not determine the half-life: at the source&apos;s half-life its relative uncertainty would be %1; too short or too few counts to compare it with a reference, make it longer or take a more active source.</translation>
    </message>
</context>
<context>
    <name>TPanneauStatistiques</name>
    <message>
        <source>Aucun comptage dans l&apos;histogramme : les figures s&apos;afficheront ici dès le premier.</source>
        <translation>No counts yet: the figures will appear here after the first count.</translation>
    </message>
    <message>
        <source>la valeur %1</source>
        <translation>the value %1</translation>
    </message>
    <message>
        <source>de %1 à %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>%1 (loi normale %2, loi de Poisson %3)</source>
        <translation>%1 (normal distribution %2, Poisson distribution %3)</translation>
    </message>
    <message>
        <source>Nombre de comptages N : %1</source>
        <translation>Number of counts N: %1</translation>
    </message>
    <message>
        <source>Moyenne : %1</source>
        <translation>Mean: %1</translation>
    </message>
    <message>
        <source>Écart type σ (divisé par N, celui de « Calcul », ECARTYPEP d&apos;un tableur) : %1</source>
        <translation>Standard deviation σ (divided by N, as “Calculate” computes it; STDEV.P in a spreadsheet): %1</translation>
    </message>
    <message>
        <source>Écart type expérimental s (divisé par N − 1, ECARTYPE d&apos;un tableur) : %1</source>
        <translation>Experimental standard deviation s (divided by N − 1; STDEV in a spreadsheet): %1</translation>
    </message>
    <message>
        <source>Écart type expérimental s (divisé par N − 1) : — (un seul comptage)</source>
        <translation>Experimental standard deviation s (divided by N − 1): — (a single count)</translation>
    </message>
    <message>
        <source>Racine de la moyenne √moyenne : %1</source>
        <translation>Square root of the mean, √mean: %1</translation>
    </message>
    <message>
        <source>σ / √moyenne : %1 (1 pour une source réelle)</source>
        <translation>σ / √mean: %1 (1 for a real source)</translation>
    </message>
    <message>
        <source>Écart moyen : %1</source>
        <translation>Mean deviation: %1</translation>
    </message>
    <message>
        <source>Incertitude-type sur la moyenne u = s / √N : %1</source>
        <translation>Standard uncertainty of the mean u = s / √N: %1</translation>
    </message>
    <message>
        <source>Incertitude-type sur la moyenne u = s / √N : — (un seul comptage)</source>
        <translation>Standard uncertainty of the mean u = s / √N: — (a single count)</translation>
    </message>
    <message>
        <source>Incertitude relative u / moyenne : %1</source>
        <translation>Relative uncertainty u / mean: %1</translation>
    </message>
    <message>
        <source>Comptages entre les repères verts (moyenne ± σ : %1) : %2</source>
        <translation>Counts between the green markers (mean ± σ: %1): %2</translation>
    </message>
    <message>
        <source>Comptages à moyenne ± 2σ (%1) : %2</source>
        <translation>Counts within mean ± 2σ (%1): %2</translation>
    </message>
    <message>
        <source>Minimum : %1 ; maximum : %2</source>
        <translation>Minimum: %1; maximum: %2</translation>
    </message>
    <message>
        <source>Test du χ² contre une loi de Poisson : pas assez de comptages pour conclure.</source>
        <translation>χ² test against a Poisson distribution: not enough counts to conclude.</translation>
    </message>
    <message>
        <source>Test du χ² contre une loi de Poisson : χ² = %1 ; %2 ; %3 classes ; %4</source>
        <translation>χ² test against a Poisson distribution: χ² = %1; %2; %3 classes; %4</translation>
    </message>
    <message>
        <source>1 degré de liberté</source>
        <translation>1 degree of freedom</translation>
    </message>
    <message>
        <source>%1 degrés de liberté</source>
        <translation>%1 degrees of freedom</translation>
    </message>
    <message>
        <source>Les comptages sont compatibles avec une loi de Poisson (seuil de 5 %).</source>
        <translation>The counts are consistent with a Poisson distribution (5% significance level).</translation>
    </message>
    <message>
        <source>Les comptages s&apos;écartent d&apos;une loi de Poisson (seuil de 5 %).</source>
        <translation>The counts are not consistent with a Poisson distribution (5% significance level).</translation>
    </message>
    <message>
        <source>Statistiques des comptages</source>
        <translation>Statistics of the counts</translation>
    </message>
    <message>
        <source>%1 ± %2 %3</source>
        <translation>%1 ± %2 %3</translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Un seul comptage : il en faut au moins deux pour une incertitude-type.</source>
        <translation>A single count: a standard uncertainty needs at least two.</translation>
    </message>
    <message>
        <source>m = %1 (u = s / √N, N = %2)</source>
        <translation>m = %1 (u = s / √N, N = %2)</translation>
    </message>
    <message>
        <source>désintégrations par comptage</source>
        <translation>disintegrations per count</translation>
    </message>
    <message>
        <source>Activité : A = %1</source>
        <translation>Activity: A = %1</translation>
    </message>
    <message>
        <source>Bq</source>
        <translation>Bq</translation>
    </message>
    <message>
        <source>Incertitude relative u / m : %1</source>
        <translation>Relative uncertainty u / m: %1</translation>
    </message>
    <message>
        <source>durées</source>
        <translation>durations</translation>
    </message>
    <message>
        <source>coefficients d&apos;activité</source>
        <translation>activity coefficients</translation>
    </message>
    <message>
        <source>sources</source>
        <translation>sources</translation>
    </message>
    <message>
        <source>L&apos;histogramme mêle des comptages de réglages différents (%1) : pas de valeur de référence.</source>
        <translation>The histogram mixes counts made at different settings (%1): no reference value.</translation>
    </message>
    <message>
        <source>Valeur de référence de la source simulée, avec le son : m_ref = %1 (exacte, calculée sur la loi des intervalles)</source>
        <translation>Reference value of the simulated source, with the click: m_ref = %1 (exact, computed from the law of the intervals)</translation>
    </message>
    <message>
        <source>Valeur de référence de la source simulée : m_ref = %1 (exacte, calculée sur la loi des intervalles)</source>
        <translation>Reference value of the simulated source: m_ref = %1 (exact, computed from the law of the intervals)</translation>
    </message>
    <message>
        <source>Écart normalisé |m − m_ref| / u = %1 : le résultat est compatible avec la valeur de référence (écart inférieur ou égal à 2).</source>
        <translation>z-score |m − m_ref| / u = %1: the result is consistent with the reference value (z of 2 or less).</translation>
    </message>
    <message>
        <source>Écart normalisé |m − m_ref| / u = %1 : le résultat n&apos;est pas compatible avec la valeur de référence (écart supérieur à 2).</source>
        <translation>z-score |m − m_ref| / u = %1: the result is not consistent with the reference value (z above 2).</translation>
    </message>
    <message>
        <source>L&apos;histogramme mêle des comptages faits avec et sans le son : pas de valeur de référence.</source>
        <translation>The histogram mixes counts made with and without the click: no reference value.</translation>
    </message>
    <message>
        <source>Les fichiers ne disent pas si le son était actif pendant les comptages : pas de valeur de référence.</source>
        <translation>The files do not say whether the click was on during the counts: no reference value.</translation>
    </message>
    <message>
        <source>Incertitude-type sur la moyenne u = s / √N : — (tous les comptages sont égaux, elle ne peut pas être estimée)</source>
        <translation>Standard uncertainty of the mean u = s / √N: — (all the counts are equal, it cannot be estimated)</translation>
    </message>
    <message>
        <source>m = %1 désintégrations par comptage (N = %2) : tous les comptages sont égaux, et l&apos;incertitude-type ne peut pas être estimée à partir de comptages identiques.</source>
        <translation>m = %1 disintegrations per count (N = %2): all the counts are equal, and the standard uncertainty cannot be estimated from identical counts.</translation>
    </message>
    <message>
        <source>Groupes (écart z à la valeur de référence)</source>
        <translation>Groups (z-score against the reference value)</translation>
    </message>
    <message>
        <source>Groupes (écart z aux autres groupes réunis, u = √(u_g² + u_autres²))</source>
        <translation>Groups (z-score against the other groups pooled, u = √(u_g² + u_others²))</translation>
    </message>
    <message>
        <source>(sans nom)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>%1 : N = %2, x̄ = %3 ; fait à un autre réglage : à part, ni réuni ni comparé</source>
        <translation>%1: N = %2, x̄ = %3; made at another setting: apart, neither pooled nor compared</translation>
    </message>
    <message>
        <source>%1 : N = %2, x̄ = %3 ; un seul comptage : ni s ni u, hors du test</source>
        <translation>%1: N = %2, x̄ = %3; a single count: no s nor u, left out of the test</translation>
    </message>
    <message>
        <source>%1 : N = %2, x̄ = %3, s = %4, m = %5</source>
        <translation>%1: N = %2, x̄ = %3, s = %4, m = %5</translation>
    </message>
    <message>
        <source>, z = %1</source>
        <translation>, z = %1</translation>
    </message>
    <message>
        <source> : écart supérieur à 2, rare par hasard (moins d&apos;une fois sur 20)</source>
        <translation>: z above 2, rare by chance (less than one time in 20)</translation>
    </message>
    <message>
        <source> : écart supérieur à 3, presque impossible par hasard</source>
        <translation>: z above 3, almost impossible by chance</translation>
    </message>
    <message>
        <source>Ensemble des groupes réunis : N = %1, m = %2</source>
        <translation>All the groups pooled: N = %1, m = %2</translation>
    </message>
    <message>
        <source>Test du χ² des moyennes des groupes contre leur moyenne pondérée %1 : χ² = %2 ; %3 ; %4</source>
        <translation>χ² test of the groups&apos; means against their weighted mean %1: χ² = %2; %3; %4</translation>
    </message>
    <message>
        <source>Les groupes sont compatibles entre eux : leurs écarts sont ceux du hasard (seuil de 5 %).</source>
        <translation>The groups are consistent with one another: their differences are those of chance (5% significance level).</translation>
    </message>
    <message>
        <source>Les groupes ne sont pas compatibles entre eux : leurs écarts dépassent le hasard (seuil de 5 %).</source>
        <translation>The groups are not consistent with one another: their differences are more than chance (5% significance level).</translation>
    </message>
</context>
</TS>
