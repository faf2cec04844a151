<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>Decroissance</name>
    <message>
        <source>L&apos;intervalle de comptage doit être compris entre 1 et 60 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La demi-vie doit être comprise entre 1 s et 24 h.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le bruit de fond doit être compris entre 0 et 10 coups par seconde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nombre d&apos;intervalles doit être compris entre 1 et 1000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le temps mort doit être compris entre 0 et 500 µs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il faut au moins 3 intervalles de comptage pour ajuster la décroissance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun coup n&apos;a été compté : la décroissance ne peut pas être ajustée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les comptages ne dépassent pas le bruit de fond : la décroissance ne peut pas être ajustée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les comptages ne décroissent pas assez pendant la série : la demi-vie ne peut pas être ajustée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La source décroît presque entièrement pendant le premier intervalle : la demi-vie ne peut pas être ajustée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un comptage négatif ne peut pas être ajusté.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le bruit de fond doit être positif ou nul, et mesuré pendant une durée positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le taux de comptage initial doit être 0 (source retirée) ou compris entre 1 et 2000 coups par seconde.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exportation</name>
    <message>
        <source>trop de liens symboliques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire (un tube ou un périphérique), il est laissé tel quel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le disque est en lecture seule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier est en lecture seule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier n&apos;existe pas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;écriture est interdite dans ce dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les comptages n&apos;ont pas pu être enregistrés dans « %1 » : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier n&apos;existe pas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire (un tube ou un périphérique)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » n&apos;a pas pu être lu : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Impression</name>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être remplacé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;écriture du fichier %1 a échoué : le disque est peut-être plein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;imprimante %1 est introuvable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;imprimante %1 est arrêtée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;imprimante %1 refuse les travaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le serveur d&apos;impression a refusé le travail pour l&apos;imprimante %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu commencer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;impression a échoué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu se terminer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lecture</name>
    <message>
        <source>%1&#xa0;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, ligne %2&#xa0;: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> et </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier dépasse %1&#xa0;Mio, ce n&apos;est pas un fichier de comptages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier est vide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le texte n&apos;est pas codé en UTF-8 (un tableur peut l&apos;enregistrer ainsi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de comptages (la première ligne doit être %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les guillemets de la ligne sont mal placés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la ligne a %1 cellule au lieu de %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la ligne a %1 cellules au lieu de %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c&apos;est plus de %1 comptages en tout, le programme n&apos;en garde pas davantage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le numéro %1 n&apos;est pas un nombre entier strictement positif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre de désintégrations %1 n&apos;est pas un nombre entier positif ou nul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la durée %1 n&apos;est pas un nombre entier de secondes de 1 à 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le coefficient %1 n&apos;est pas un nombre entier de millisecondes de 10 à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre de désintégrations %1 dépasse les %2 possibles en %3&#xa0;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la source %1 est inconnue (les sources sont %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier ne contient aucun comptage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le texte dépasse %1&#xa0;Mio, ce ne sont pas des comptages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il est vide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas du texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce ne sont pas des comptages (la première ligne doit porter les titres %1, séparés par des tabulations ou des points-virgules)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il ne contient aucun comptage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le texte est codé en UTF-16, et non en UTF-8 (un tableur peut l&apos;enregistrer en UTF-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le son %1 doit être %2, %3 ou une cellule vide (on ne sait pas)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le comptage %1 est un nombre décimal (la virgule est la marque décimale), et un comptage est un nombre entier de désintégrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le comptage %1 n&apos;est pas un nombre entier de désintégrations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LigneCommande</name>
    <message>
        <source>radioactivite : --%1 attend un nombre entier de %2 à %3, pas « %4 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ou </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiche cette aide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiche la version du programme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de comptages, de 1 à 100000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durée de chaque comptage en secondes, de 1 à 10 (2 par défaut).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient d&apos;activité : intervalle moyen en ms, de 10 à 1000 (200 par défaut).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : %1 ; voir radioactivite --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : argument inattendu « %1 » ; voir radioactivite --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : --comptages N est nécessaire pour compter sans fenêtre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : --source attend %1, pas « %2 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : --%1 attend un nombre de %2 à %3, pas « %4 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fait une série de comptages d&apos;une source qui décroît et l&apos;écrit au format CSV du laboratoire de décroissance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec --decroissance : demi-vie en secondes, de 1 à 86400 (69,54 par défaut, le protactinium 234m).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec --decroissance : bruit de fond, de 0 à 10 coups par seconde (0,4 par défaut).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec --decroissance : durée de chaque intervalle de comptage, de 1 à 60 s (10 par défaut).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec --decroissance : nombre d&apos;intervalles, de 1 à 1000 (30 par défaut).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec --decroissance : temps mort du tube, de 0 à 500 µs (0 par défaut : aucun).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : --%1 ne va pas avec --decroissance ; voir radioactivite --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : --%1 ne va qu&apos;avec --decroissance ; voir radioactivite --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : la sortie standard n&apos;a pas pu être écrite en entier : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : --activite attend 0 (source retirée) ou un nombre de 1 à %1, pas « %2 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : --ajustement demande une source (--activite de 1 à %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : attention, l&apos;ajustement ne s&apos;est pas stabilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : attention, la série ne détermine pas la demi-vie (incertitude de %1 % à la demi-vie de la source).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : « %1 » attend une valeur ; voir radioactivite --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : option inconnue « %1 » ; voir radioactivite --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulateur de comptage radioactif. Sans option, ouvre la fenêtre ; avec --comptages, fait les comptages sur une horloge virtuelle et les écrit sur la sortie standard, au format CSV des comptages enregistrés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajoute après chaque désintégration les 10 ms du clic, comme la case « Son » cochée dans la fenêtre (moins de coups aux petits coefficients).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec --decroissance : taux de comptage initial, les coups par seconde que le compteur enregistre au début, 0 (source retirée) ou de 1 à 2000 (100 par défaut).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec --decroissance : mesure le bruit de fond comme la fenêtre (mêmes intervalles, base G xor 2^31), ajuste la série et écrit, au lieu de la série, une ligne : demi-vie, son incertitude, activité initiale, son incertitude, bruit de fond, son incertitude, khi2, degrés de liberté, temps mort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graine G, de 0 à 4294967295, pour refaire les mêmes comptages : le comptage k (à partir de 1) prend la graine fmix32(G + (k - 1) × 0x9E3779B9 mod 2^32) (voir man radioactivite).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Raisons</name>
    <message>
        <source>le disque est plein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le quota du disque est atteint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier serait trop gros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;écriture y est interdite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le disque est en lecture seule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier n&apos;existe pas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la sortie a été fermée par le programme qui la lisait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la sortie est fermée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie du disque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nom est trop long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur système %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Son</name>
    <message>
        <source>connexion refusée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connexion interrompue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le serveur ne répond pas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adresse du serveur invalide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serveur introuvable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le serveur a été arrêté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur du serveur de son</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pas de thread pour le son</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : le son est coupé (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactivite : pas de serveur de son, les clics seront muets (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la bibliothèque du serveur de son (libpulse) est absente</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sources</name>
    <message>
        <source>Intervalles gaussiens (réglage d&apos;origine)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalles gaussiens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intervalles gaussiens, réglage d&apos;origine, par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalles exponentiels (comme une vraie source)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalles exponentiels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intervalles exponentiels, comme une vraie source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protactinium 234m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baryum 137m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radon 220 (thoron)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iode 128</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAide</name>
    <message>
        <source>Utilisation de Radioactivité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide d&apos;utilisation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Erreur inconnue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBarreEtat</name>
    <message>
        <source>Clics muets : pas de serveur de son</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comptages rapides : %1 sur %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comptage : %1 s sur %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comptage automatique : %1 s sur %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 comptage(s) dans l&apos;histogramme</source>
        <translation>
            <numerusform>%1 comptage dans l&apos;histogramme</numerusform>
            <numerusform>%1 comptages dans l&apos;histogramme</numerusform>
        </translation>
    </message>
    <message>
        <source>Avancement des comptages rapides</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChart</name>
    <message>
        <source>Histogramme des comptages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comptage de désintégrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun comptage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 comptage(s), tous de %2 désintégrations.</source>
        <translation>
            <numerusform>%1 comptage, de %2 désintégrations.</numerusform>
            <numerusform>%1 comptages, tous de %2 désintégrations.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 comptage(s), de %2 à %3 désintégrations ; le plus fréquent : %4 (%5).</source>
        <translation>
            <numerusform>%1 comptage, de %2 à %3 désintégrations ; le plus fréquent : %4 (%5).</numerusform>
            <numerusform>%1 comptages, de %2 à %3 désintégrations ; le plus fréquent : %4 (%5).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fois</source>
        <translation>
            <numerusform>%n fois</numerusform>
            <numerusform>%n fois</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TConvergence</name>
    <message>
        <source>Convergence des comptages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moyenne ± u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moyenne courante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>écart type expérimental s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyenne des %1 premiers comptages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nombre de comptages N (échelle logarithmique)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>désintégrations par comptage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valeur de référence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_ref = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N = %1 : m = %2, u = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écart type expérimental s des N premiers comptages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N = %1 : s = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De N = 2 à N = %1, s va de %2 à %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(sans nom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 à N = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Début des groupes : %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCourbes</name>
    <message>
        <source>Loi normale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loi de Poisson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loi de Poisson tracée, de moyenne %1 : au plus %2 comptages attendus, à %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loi normale tracée, de moyenne %1 et d&apos;écart type %2 : au plus %3 comptages attendus, à %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDialogueFichier</name>
    <message>
        <source>Un nom de fichier ne peut pas contenir de guillemet droit (&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » ne peut pas être ouvert : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tableau CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radioactivité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réglages des comptages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » ne contient que des comptages. Avec quels réglages ont-ils été faits ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Durée de comptage (s) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Coeff d&apos;activité (ms) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Source :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDialogueImpression</name>
    <message>
        <source>Le fichier « %1 » ne peut pas recevoir l&apos;impression : %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEnregistrement</name>
    <message>
        <source>Enregistrer les comptages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comptages enregistrés dans %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comptages copiés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer les comptages avant de quitter ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un comptage n&apos;a pas été enregistré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 comptages n&apos;ont pas été enregistrés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir des comptages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter des comptages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comptages lus : %1 (fichiers : %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presse-papiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comptages collés : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comptages.csv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Erreur inconnue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyenne %1, écart moyen %2, écart type %3, activité %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comptage de désintégrations: %1 de %2 s chacune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramme envoyé à l&apos;imprimante « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramme imprimé dans « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comptages rapides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de comptages (de 1 à %1) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compteur Geiger-Muller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>désintégrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durée de comptage (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Becquerels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecart type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecart moyen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coeff d&apos;activité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comptage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLS all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLS écarts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Son</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lance un comptage de la durée choisie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coché, chaque comptage terminé en lance un autre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un clic à chaque désintégration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De 1 à 10 secondes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalle moyen entre deux désintégrations, de 10 à 1000 millisecondes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcule la moyenne, les écarts et l&apos;activité en becquerels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprime l&apos;histogramme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efface l&apos;histogramme et le nombre de mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache les repères sous l&apos;histogramme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page web du compteur Geiger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvre la page dans le navigateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Légende bleu clair : écart moyen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Légende verte : écart type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repère de la moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repère moyenne moins écart moyen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repère moyenne plus écart moyen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repère moyenne moins écart type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repère moyenne plus écart type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durée de comptage en secondes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient d&apos;activité en millisecondes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Désintégrations du comptage en cours ou du dernier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activité en becquerels après Calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprimer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enregistrer les comptages…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>É&amp;dition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annuler l&apos;effacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copier les comptages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;omptage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comptages &amp;rapides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 comptages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autre nombre…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;grandir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Réduire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loi &amp;normale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loi de &amp;Poisson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;lein écran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Utilisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À &amp;propos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À propos de Radioactivité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agrandir à %1 % : la fenêtre ne tiendrait plus sur l&apos;écran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Taille normale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Radioactivité&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Simulateur de comptage radioactif pour la classe de physique.&lt;/p&gt;&lt;p&gt;Logiciel libre, sous licence GNU GPL version 3 ou ultérieure.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ouvrir des comptages…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ajouter des comptages…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Convergence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Décroissance radioactive…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;ller des comptages</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n mesures</source>
        <translation>
            <numerusform>%n mesures</numerusform>
            <numerusform>%n mesures</numerusform>
        </translation>
    </message>
    <message>
        <source>à %1 désintégrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écran trop petit : des commandes n&apos;y tiennent pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comptages rendus : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Désintégrations</source>
        <translation>
            <numerusform>%n Désintégrations</numerusform>
            <numerusform>%n Désintégrations</numerusform>
        </translation>
    </message>
    <message>
        <source>histogramme</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 ; les %n comptages remplacés reviennent avec %2 (Édition ▸ Annuler l&apos;effacement).</source>
        <translation>
            <numerusform>%1 ; le comptage remplacé revient avec %2 (Édition ▸ Annuler l&apos;effacement).</numerusform>
            <numerusform>%1 ; les %n comptages remplacés reviennent avec %2 (Édition ▸ Annuler l&apos;effacement).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLaboratoire</name>
    <message>
        <source>Décroissance radioactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source et comptage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demi-vie choisie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source inconnue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Source :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inconnue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Demi-vie (s) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bruit de fond (coups/s) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Intervalle de comptage (s) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nombre d&apos;intervalles :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Temps mort (µs) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horloge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Graine :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En temps &amp;réel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lancer la série</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mesurer le bruit de fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ré&amp;véler la demi-vie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enregistrer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>début (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± √n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noyaux restants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancez une série : l&apos;ajustement de la loi de décroissance s&apos;affichera ici.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ± %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bruit de fond non mesuré : rien n&apos;est soustrait, et la demi-vie en est surestimée (Mesurer le bruit de fond).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>χ² = %1 pour %2 degrés de liberté.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention : l&apos;ajustement ne s&apos;est pas stabilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coups par intervalle de %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>temps (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coups (échelle logarithmique)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coups mesurés ± √n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bruit de fond mesuré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loi, demi-vie de référence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ajustement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T½ = %1 ± %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noyaux restants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noyaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Révélez la demi-vie pour voir les noyaux restants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>—</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer la série</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noyaux restants à la fin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La graine doit être un nombre entier de 0 à 4294967295.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>χ² = %1 pour 1 degré de liberté.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer la série de décroissance avant de quitter ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échelle logarit&amp;hmique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noya&amp;ux restants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loi de décroissance (demi-vie de ré&amp;férence)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im&amp;primer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;aux de comptage initial (coups/s) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vide, la série est tirée de l&apos;horloge ; un nombre entier de 0 à 4294967295 redonne la même série.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avancement de la série</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalles de la série</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decroissance.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune série.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n intervalle(s) de %1 s, %2 coups en tout, %3 dans le premier, %4 dans le dernier</source>
        <translation>
            <numerusform>%n intervalle de %1 s, %2 coups en tout, %3 dans le premier, %4 dans le dernier</numerusform>
            <numerusform>%n intervalles de %1 s, %2 coups en tout, %3 dans le premier, %4 dans le dernier</numerusform>
        </translation>
    </message>
    <message>
        <source> ; échelle logarithmique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ; échelle linéaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ; bruit de fond mesuré : %1 coups par intervalle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Série en cours : l&apos;ajustement s&apos;affichera à la fin de la série.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 coups en %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bruit de fond mesuré : aucun coup en %1 s, soit moins de %2 coups/s (à 95 %).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bruit de fond mesuré : %1 coups/s (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bruit de fond soustrait : %1 coups/s (mesuré : %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bruit de fond non mesuré : rien n&apos;est soustrait (la série a été faite sans bruit de fond).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La demi-vie n&apos;est pas déterminée : pas de comparaison avec une référence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demi-vie de référence : %1 s ; écart normalisé z = %2 (rapport de vraisemblance, |T½ mesurée − T½ référence| / u quand l&apos;incertitude est petite) : compatible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demi-vie de référence : %1 s ; écart normalisé z = %2 (rapport de vraisemblance, |T½ mesurée − T½ référence| / u quand l&apos;incertitude est petite) : non compatible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, T½ = %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, soit %2 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, soit %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajustement de la loi de décroissance (quasi-vraisemblance, temps mort de %3 µs pris en compte) : T½ = %1 ; taux de comptage initial A0 = %2 coups/s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajustement de la loi de décroissance (maximum de vraisemblance, comptages de Poisson) : T½ = %1 ; taux de comptage initial A0 = %2 coups/s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taux de comptage initial : %1 coups/s ; bruit de fond : %2 coups/s ; %3 intervalles de %4 s ; temps mort : %5 ; graine : %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 µs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fr_FR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noms : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La série ne détermine pas la demi-vie : à la demi-vie de la source, son incertitude relative serait de %1 ; trop courte ou trop peu de coups pour la comparer à une référence, allongez-la ou prenez une source plus active.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPanneauStatistiques</name>
    <message>
        <source>Aucun comptage dans l&apos;histogramme : les figures s&apos;afficheront ici dès le premier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la valeur %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de %1 à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (loi normale %2, loi de Poisson %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de comptages N : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyenne : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écart type σ (divisé par N, celui de « Calcul », ECARTYPEP d&apos;un tableur) : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écart type expérimental s (divisé par N − 1, ECARTYPE d&apos;un tableur) : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écart type expérimental s (divisé par N − 1) : — (un seul comptage)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racine de la moyenne √moyenne : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>σ / √moyenne : %1 (1 pour une source réelle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écart moyen : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incertitude-type sur la moyenne u = s / √N : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incertitude-type sur la moyenne u = s / √N : — (un seul comptage)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incertitude relative u / moyenne : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comptages entre les repères verts (moyenne ± σ : %1) : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comptages à moyenne ± 2σ (%1) : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum : %1 ; maximum : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test du χ² contre une loi de Poisson : pas assez de comptages pour conclure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test du χ² contre une loi de Poisson : χ² = %1 ; %2 ; %3 classes ; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 degré de liberté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 degrés de liberté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les comptages sont compatibles avec une loi de Poisson (seuil de 5 %).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les comptages s&apos;écartent d&apos;une loi de Poisson (seuil de 5 %).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques des comptages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ± %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un seul comptage : il en faut au moins deux pour une incertitude-type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m = %1 (u = s / √N, N = %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>désintégrations par comptage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activité : A = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incertitude relative u / m : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>durées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coefficients d&apos;activité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;histogramme mêle des comptages de réglages différents (%1) : pas de valeur de référence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur de référence de la source simulée, avec le son : m_ref = %1 (exacte, calculée sur la loi des intervalles)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur de référence de la source simulée : m_ref = %1 (exacte, calculée sur la loi des intervalles)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écart normalisé |m − m_ref| / u = %1 : le résultat est compatible avec la valeur de référence (écart inférieur ou égal à 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écart normalisé |m − m_ref| / u = %1 : le résultat n&apos;est pas compatible avec la valeur de référence (écart supérieur à 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;histogramme mêle des comptages faits avec et sans le son : pas de valeur de référence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incertitude-type sur la moyenne u = s / √N : — (tous les comptages sont égaux, elle ne peut pas être estimée)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m = %1 désintégrations par comptage (N = %2) : tous les comptages sont égaux, et l&apos;incertitude-type ne peut pas être estimée à partir de comptages identiques.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les fichiers ne disent pas si le son était actif pendant les comptages : pas de valeur de référence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupes (écart z à la valeur de référence)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupes (écart z aux autres groupes réunis, u = √(u_g² + u_autres²))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(sans nom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : N = %2, x̄ = %3 ; fait à un autre réglage : à part, ni réuni ni comparé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : N = %2, x̄ = %3 ; un seul comptage : ni s ni u, hors du test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : N = %2, x̄ = %3, s = %4, m = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, z = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> : écart supérieur à 2, rare par hasard (moins d&apos;une fois sur 20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> : écart supérieur à 3, presque impossible par hasard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ensemble des groupes réunis : N = %1, m = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test du χ² des moyennes des groupes contre leur moyenne pondérée %1 : χ² = %2 ; %3 ; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les groupes sont compatibles entre eux : leurs écarts sont ceux du hasard (seuil de 5 %).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les groupes ne sont pas compatibles entre eux : leurs écarts dépassent le hasard (seuil de 5 %).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
