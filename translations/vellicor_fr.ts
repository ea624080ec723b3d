<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>With --list or --rename: end each path with a zero byte instead of a tab or a line feed, and write paths without escapes (for xargs -0 and the like).</source>
        <translation>Avec --list ou --rename&#xa0;: terminer chaque chemin par un octet nul au lieu d’une tabulation ou d’un saut de ligne, et écrire les chemins sans échappement (pour xargs -0 et autres).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Exit status: 0 when all went well, 1 when a file could not be read, renamed or restored, 2 for a mistake on the command line (an unknown option, a FOLDER that cannot be opened).</source>
        <translation>Code de sortie&#xa0;: 0 si tout s’est bien passé, 1 si un fichier n’a pas pu être lu, renommé ou restauré, 2 en cas d’erreur sur la ligne de commande (une option inconnue, un DOSSIER impossible à ouvrir).</translation>
    </message>
    <message>
        <source>open the window there</source>
        <translation>ouvrir la fenêtre dans ce dossier</translation>
    </message>
    <message>
        <source>show what the files would be called</source>
        <translation>montrer le nom que prendraient les fichiers</translation>
    </message>
    <message>
        <source>rename them</source>
        <translation>les renommer</translation>
    </message>
    <message>
        <source>take that back</source>
        <translation>annuler ce renommage</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>The name of the folder argument in the usage lines of --help; the other texts of --help and the mistakes use the same word.</extracomment>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <translation>%1 et %2 ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <source>--null goes only with %1</source>
        <translation>--null ne s’utilise qu’avec %1</translation>
    </message>
    <message>
        <source>the window opens one FOLDER; %1 take several</source>
        <translation>la fenêtre ouvre un seul DOSSIER&#xa0;; %1 en acceptent plusieurs</translation>
    </message>
    <message>
        <source>%1 needs at least one FOLDER</source>
        <translation>%1 demande au moins un DOSSIER</translation>
    </message>
    <message>
        <source>%1 takes no FOLDER</source>
        <translation>%1 n’accepte aucun DOSSIER</translation>
    </message>
    <message>
        <source>--null does not go with %1</source>
        <translation>--null ne s’utilise pas avec %1</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemples&#xa0;:</translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation>impossible d’ouvrir le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Generate List</source>
        <translation>Générer la liste</translation>
    </message>
    <message>
        <source>no module files in the folders given</source>
        <translation>aucun fichier de module dans les dossiers indiqués</translation>
    </message>
    <message>
        <source>Rename All Files</source>
        <translation>Renommer tous les fichiers</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1&#xa0;: %2 sur %3</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d’écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>Print each module file of the FOLDERs, in the order the window lists them, with the new path that Generate List gives it. Nothing is renamed.</source>
        <translation>Afficher chaque fichier de module des DOSSIERS, dans l’ordre où la fenêtre les liste, avec le nouveau chemin que lui donne «&#xa0;Générer la liste&#xa0;». Rien n’est renommé.</translation>
    </message>
    <message>
        <source>Print the same rows, then rename every file as Rename All Files does: never replacing a file, reporting each one that cannot be renamed, and closing with the count.</source>
        <translation>Afficher les mêmes lignes, puis renommer chaque fichier comme le fait «&#xa0;Renommer tous les fichiers&#xa0;»&#xa0;: sans jamais remplacer un fichier, en signalant chacun de ceux qui ne peuvent pas être renommés, et en terminant par le décompte.</translation>
    </message>
    <message>
        <source>List the recent rename runs: when, how many files moved, and whether undone.</source>
        <translation>Lister les dernières séries de renommages&#xa0;: quand, combien de fichiers ont été déplacés, et si elles ont été annulées.</translation>
    </message>
    <message>
        <source>(time unknown)</source>
        <translation>(heure inconnue)</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompue</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>annulée</translation>
    </message>
    <message>
        <source>undo interrupted</source>
        <translation>annulation interrompue</translation>
    </message>
    <message numerus="yes">
        <source>%n file moved</source>
        <translation>
            <numerusform>%n fichier déplacé</numerusform>
            <numerusform>%n fichiers déplacés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files moved</source>
        <translation>
            <numerusform>%n fichier déplacé</numerusform>
            <numerusform>%n fichiers déplacés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folder</source>
        <translation>
            <numerusform>et %n autre dossier</numerusform>
            <numerusform>et %n autres dossiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folders</source>
        <translation>
            <numerusform>et %n autre dossier</numerusform>
            <numerusform>et %n autres dossiers</numerusform>
        </translation>
    </message>
    <message>
        <source>neither XDG_STATE_HOME nor HOME is set, so there are no journals</source>
        <translation>ni XDG_STATE_HOME ni HOME ne sont définis, il n’y a donc aucun journal</translation>
    </message>
    <message>
        <source>%1; nothing was undone</source>
        <translation>%1&#xa0;; rien n’a été annulé</translation>
    </message>
    <message>
        <source>nothing to undo: %1</source>
        <translation>rien à annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Vellicor renames tracker module files (*.it, *.xm, *.s3m, *.mod, *.mptm) after the song title in each file&apos;s header, without ever replacing a file. Without a command it opens its window in FOLDER, or in the current folder when none is given.</source>
        <translation>Vellicor renomme les fichiers de module de tracker (*.it, *.xm, *.s3m, *.mod, *.mptm) d’après le titre du morceau inscrit dans l’en-tête de chaque fichier, sans jamais remplacer un fichier. Sans commande, il ouvre sa fenêtre dans DOSSIER, ou dans le dossier courant si aucun n’est indiqué.</translation>
    </message>
    <message numerus="yes">
        <source>partly undone (%n left)</source>
        <translation>
            <numerusform>partiellement annulée (%n restant)</numerusform>
            <numerusform>partiellement annulée (%n restants)</numerusform>
        </translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>valeur inattendue après «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no run is recorded in %1</source>
        <translation>aucune série n’est enregistrée dans %1</translation>
    </message>
    <message>
        <source>--list and --rename print one row per module file: its path, a tab, the new path and a line feed. A tab, a line feed or a backslash inside a path is written as \t, \n or \\, any other control byte or DEL as \x and two hexadecimal digits (\x1b), and so is each byte of a C1 control character (\xc2\x9b) and each byte from 0x80 to 0x9F outside UTF-8, so that no row can move the cursor or change the terminal. Their failures, the closing count, errors and progress go to standard error; --undo prints its failures and its count on standard output.</source>
        <translation>--list et --rename affichent une ligne par fichier de module&#xa0;: son chemin, une tabulation, le nouveau chemin et un saut de ligne. Une tabulation, un saut de ligne ou une barre oblique inverse dans un chemin s’écrit \t, \n ou \\, tout autre octet de contrôle ou DEL s’écrit \x suivi de deux chiffres hexadécimaux (\x1b), de même que chaque octet d’un caractère de contrôle C1 (\xc2\x9b) et chaque octet de 0x80 à 0x9F hors UTF-8, afin qu’aucune ligne ne puisse déplacer le curseur ni modifier le terminal. Leurs échecs, le décompte final, les erreurs et la progression vont sur la sortie d’erreur standard&#xa0;; --undo affiche ses échecs et son décompte sur la sortie standard.</translation>
    </message>
    <message>
        <source>RUN</source>
        <extracomment>The name of the argument of --undo in the usage lines of --help: a run&apos;s number, as --history shows it. The mistakes use the same word.</extracomment>
        <translation>RUN</translation>
    </message>
    <message>
        <source>--version takes no other argument</source>
        <translation>--version n’accepte aucun autre argument</translation>
    </message>
    <message>
        <source>%1 takes one RUN at most</source>
        <translation>%1 accepte au plus un RUN</translation>
    </message>
    <message>
        <source>RUN is the number of a run that --history shows, not &apos;%1&apos;</source>
        <translation>RUN est le numéro d’une série que montre --history, pas « %1 »</translation>
    </message>
    <message>
        <source>Take back the most recent rename run not undone yet, from the window or --rename, or run RUN of --history: every file goes back to its old name, last move first, never over another file.</source>
        <translation>Annuler la dernière série de renommages qui ne l’a pas encore été, lancée depuis la fenêtre ou par --rename, ou la série RUN de --history&#xa0;: chaque fichier reprend son ancien nom, le dernier déplacé en premier, jamais par-dessus un autre fichier.</translation>
    </message>
    <message>
        <source>With --list or --rename: take each FOLDER with all its subfolders, depth first: a folder&apos;s module files, then its subfolders in order. Links to folders are not followed; a subfolder that cannot be read is named on standard error, the rest is taken, and the exit status is 1.</source>
        <translation>Avec --list ou --rename : prendre chaque DOSSIER avec tous ses sous-dossiers, en profondeur d’abord : les fichiers modules d’un dossier, puis ses sous-dossiers dans l’ordre. Les liens vers des dossiers ne sont pas suivis ; un sous-dossier illisible est nommé sur la sortie d’erreur, le reste est pris, et le code de sortie est 1.</translation>
    </message>
    <message>
        <source>the same, subfolders and all</source>
        <translation>la même chose, sous-dossiers compris</translation>
    </message>
    <message>
        <source>--recursive goes only with %1</source>
        <translation>--recursive ne s’utilise qu’avec %1</translation>
    </message>
    <message>
        <source>--recursive does not go with %1</source>
        <translation>--recursive ne s’utilise pas avec %1</translation>
    </message>
    <message>
        <source>Add With Subfolders</source>
        <translation>Ajouter avec les sous-dossiers</translation>
    </message>
    <message>
        <source>%1: %2 folders, %3 module files</source>
        <translation>%1&#xa0;: %2 dossiers, %3 fichiers modules</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d’E/S %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique non valide</translation>
    </message>
    <message>
        <source>List index out of bounds</source>
        <translation>Index de liste hors limites</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>Impossible d’insérer une ligne</translation>
    </message>
</context>
<context>
    <name>FolderPanel</name>
    <message>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>the line has no checksum</source>
        <translation>la ligne n’a pas de somme de contrôle</translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation>la somme de contrôle ne correspond pas</translation>
    </message>
    <message>
        <source>a line follows the closing line</source>
        <translation>une ligne suit la ligne de clôture</translation>
    </message>
    <message>
        <source>this kind of line has no place here</source>
        <translation>ce type de ligne n’a pas sa place ici</translation>
    </message>
    <message>
        <source>%1 takes %2 fields</source>
        <translation>%1 prend %2 champs</translation>
    </message>
    <message>
        <source>this is not a journal of Vellicor</source>
        <translation>ce n’est pas un journal de Vellicor</translation>
    </message>
    <message>
        <source>this version of the journal is unknown</source>
        <translation>cette version du journal est inconnue</translation>
    </message>
    <message>
        <source>the kind of journal is unknown</source>
        <translation>le type de journal est inconnu</translation>
    </message>
    <message>
        <source>the starting time is malformed</source>
        <translation>l’heure de début est mal formée</translation>
    </message>
    <message>
        <source>the name of the run&apos;s journal is malformed</source>
        <translation>le nom du journal de la série est mal formé</translation>
    </message>
    <message>
        <source>an entry follows the end of the plan</source>
        <translation>une entrée suit la fin du plan</translation>
    </message>
    <message>
        <source>entry %1 was expected</source>
        <translation>l’entrée %1 était attendue</translation>
    </message>
    <message>
        <source>the file&apos;s identity is malformed</source>
        <translation>l’identité du fichier est mal formée</translation>
    </message>
    <message>
        <source>a path is malformed</source>
        <translation>un chemin est mal formé</translation>
    </message>
    <message>
        <source>a checksum follows the end of the plan</source>
        <translation>une somme de contrôle suit la fin du plan</translation>
    </message>
    <message>
        <source>a checksum belongs right after its entry</source>
        <translation>une somme de contrôle doit suivre directement son entrée</translation>
    </message>
    <message>
        <source>the content&apos;s checksum is malformed</source>
        <translation>la somme de contrôle du contenu est mal formée</translation>
    </message>
    <message>
        <source>the plan ends twice</source>
        <translation>le plan se termine deux fois</translation>
    </message>
    <message>
        <source>the plan holds %1 entries</source>
        <translation>le plan contient %1 entrées</translation>
    </message>
    <message>
        <source>a move is marked before the plan is whole</source>
        <translation>un déplacement est marqué avant que le plan soit complet</translation>
    </message>
    <message>
        <source>the entry number is malformed</source>
        <translation>le numéro d’entrée est mal formé</translation>
    </message>
    <message>
        <source>the plan has no entry %1</source>
        <translation>le plan n’a pas d’entrée %1</translation>
    </message>
    <message>
        <source>entry %1 is marked twice</source>
        <translation>l’entrée %1 est marquée deux fois</translation>
    </message>
    <message>
        <source>the run ends before the plan is whole</source>
        <translation>la série se termine avant que le plan soit complet</translation>
    </message>
    <message>
        <source>the closing count is not the %1 marks above it</source>
        <translation>le décompte final ne correspond pas aux %1 marques qui le précèdent</translation>
    </message>
    <message>
        <source>the count of files left behind is malformed</source>
        <translation>le nombre de fichiers non restaurés est mal formé</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 is writable by other users</source>
        <translation>%1 est modifiable par d’autres utilisateurs</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 est un lien symbolique</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1&#xa0;: lecture impossible (%2)</translation>
    </message>
    <message>
        <source>this is the journal of an undo, not of a run</source>
        <translation>c’est le journal d’une annulation, pas d’une série</translation>
    </message>
    <message>
        <source>the plan is cut short</source>
        <translation>le plan est tronqué</translation>
    </message>
    <message>
        <source>this is the journal of a run, not of an undo</source>
        <translation>c’est le journal d’une série, pas d’une annulation</translation>
    </message>
    <message>
        <source>this undo belongs to another run</source>
        <translation>cette annulation appartient à une autre série</translation>
    </message>
    <message>
        <source>the run has no entry %1</source>
        <translation>la série n’a pas d’entrée %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep its journal in</source>
        <translation>il n’y a pas de dossier personnel où garder son journal</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>le dossier %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be used (%2)</source>
        <translation>le dossier %1 est inutilisable (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read (%2)</source>
        <translation>le dossier %1 est illisible (%2)</translation>
    </message>
    <message>
        <source>no journal can be made in %1 (%2)</source>
        <translation>impossible de créer un journal dans %1 (%2)</translation>
    </message>
    <message>
        <source>its journal cannot be written in %1 (%2)</source>
        <translation>impossible d’écrire son journal dans %1 (%2)</translation>
    </message>
    <message>
        <source>the journal %1 cannot be made (%2)</source>
        <translation>impossible de créer le journal %1 (%2)</translation>
    </message>
    <message>
        <source>the journal %1 cannot be written (%2)</source>
        <translation>impossible d’écrire le journal %1 (%2)</translation>
    </message>
    <message>
        <source>no run is recorded in %1</source>
        <translation>aucune série n’est enregistrée dans %1</translation>
    </message>
    <message>
        <source>another undo is going on in %1</source>
        <translation>une autre annulation est en cours dans %1</translation>
    </message>
    <message>
        <source>the run of %1 is still going on</source>
        <translation>la série du journal %1 est encore en cours</translation>
    </message>
    <message>
        <source>every run recorded in %1 is undone already</source>
        <translation>toutes les séries enregistrées dans %1 sont déjà annulées</translation>
    </message>
    <message>
        <source>run %1 is not recorded in %2</source>
        <translation>la série %1 n’est pas enregistrée dans %2</translation>
    </message>
    <message>
        <source>run %1 recorded in %2 is undone already</source>
        <translation>la série %1 enregistrée dans %2 est déjà annulée</translation>
    </message>
    <message>
        <source>a birth time belongs right after its entry</source>
        <translation>une date de création doit suivre directement son entrée</translation>
    </message>
    <message>
        <source>the folder %1 is on FAT through fusefat, which cannot keep a journal</source>
        <translation>le dossier %1 est sur FAT via fusefat, qui ne peut pas tenir de journal</translation>
    </message>
    <message>
        <source>an inode generation belongs right after its entry</source>
        <translation>une génération d’inode doit suivre directement son entrée</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vellicor Ver %1</source>
        <translation>Vellicor version %1</translation>
    </message>
    <message>
        <source>Module files</source>
        <translation>Fichiers de module</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Changes The Drive</source>
        <translation>Change de lecteur</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Files That Are About To Be Renamed</source>
        <translation>Les fichiers qui vont être renommés</translation>
    </message>
    <message>
        <source>Files to be renamed</source>
        <translation>Fichiers à renommer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Adding All The Files From The Selected Directory To The : &quot;Files To Be Renamed&quot; List</source>
        <translation>Ajoute tous les fichiers du dossier choisi à la liste «&#xa0;Fichiers à renommer&#xa0;»</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Clears The : &quot;Files To Be Renamed&quot; List</source>
        <translation>Vide la liste «&#xa0;Fichiers à renommer&#xa0;»</translation>
    </message>
    <message>
        <source>This Is How The New Files Will Be Named</source>
        <translation>Voici comment les nouveaux fichiers seront nommés</translation>
    </message>
    <message>
        <source>New file names</source>
        <translation>Nouveaux noms de fichier</translation>
    </message>
    <message>
        <source>Generate List</source>
        <translation>Générer la liste</translation>
    </message>
    <message>
        <source>This Button Generates A List Of The New Renamed File Names</source>
        <translation>Génère la liste des nouveaux noms de fichier</translation>
    </message>
    <message>
        <source>New File Name</source>
        <translation>Nouveau nom de fichier</translation>
    </message>
    <message>
        <source>Manual Edit Of The New File Name</source>
        <translation>Modification manuelle du nouveau nom de fichier</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Nouveau nom de fichier</translation>
    </message>
    <message>
        <source>Confirm The Update Of Your New File Name</source>
        <translation>Confirme la modification de votre nouveau nom de fichier</translation>
    </message>
    <message>
        <source>UpDate</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Rename All Files</source>
        <translation>Renommer tous les fichiers</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit The Program Without Renaming</source>
        <translation>Quitte le programme sans rien renommer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Select The Directory Where The Module Files Are</source>
        <translation>Choisissez le dossier où se trouvent les fichiers de module</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Generate List</source>
        <translation>&amp;Générer la liste</translation>
    </message>
    <message>
        <source>&lt;--     &amp;UpDate       </source>
        <translation>&lt;--  A&amp;ppliquer  </translation>
    </message>
    <message>
        <source>&amp;Rename All Files</source>
        <translation>&amp;Renommer tous les fichiers</translation>
    </message>
    <message>
        <source>Finishes The Process By Renaming All The Files In The Upper Table To The Names In The Lower One</source>
        <translation>Termine l’opération en renommant tous les fichiers de la liste du haut d’après les noms de la liste du bas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Get Some Info On How To Use This Utility</source>
        <translation>Quelques explications sur l’utilisation de cet utilitaire</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo Rename All Files</source>
        <translation>&amp;Annuler le renommage</translation>
    </message>
    <message>
        <source>Not renamed: %1</source>
        <translation>Non renommé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Left alone: it keeps its name.</source>
        <translation>Laissé tel quel&#xa0;: il garde son nom.</translation>
    </message>
    <message numerus="yes">
        <source>Run %1: %n file renamed in %2</source>
        <translation>
            <numerusform>Série %1 : %n fichier renommé dans %2</numerusform>
            <numerusform>Série %1 : %n fichiers renommés dans %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Run %1: %n files renamed in %2</source>
        <translation>
            <numerusform>Série %1 : %n fichier renommé dans %2</numerusform>
            <numerusform>Série %1 : %n fichiers renommés dans %2</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Delete From The Lists</source>
        <translation>&amp;Retirer des listes</translation>
    </message>
    <message>
        <source>Add With &amp;Subfolders</source>
        <translation>Ajouter avec les &amp;sous-dossiers</translation>
    </message>
    <message>
        <source>Adds the module files of this folder and of every folder below it.</source>
        <translation>Ajoute les fichiers modules de ce dossier et de tous les dossiers qu’il contient.</translation>
    </message>
    <message>
        <source>These folders could not be read, so their files were not added:%1</source>
        <translation>Ces dossiers n’ont pas pu être lus, leurs fichiers n’ont pas été ajoutés&#xa0;:%1</translation>
    </message>
    <message>
        <source>All The Module Files (IT, XM, S3M, MOD, MPTM And More) Found In Your Directory</source>
        <translation>Tous les fichiers de module (IT, XM, S3M, MOD, MPTM et autres) trouvés dans votre dossier</translation>
    </message>
    <message>
        <source>          Vellicor
 
  This Small Utility Reads The Song Names From Module Files
  (&quot;IT&quot;, &quot;XM&quot;, &quot;S3M&quot;, &quot;MOD&quot;, &quot;MPTM&quot; And Every Other Format That The
  Module Player libopenmpt Plays, Such As &quot;669&quot;, &quot;MTM&quot; Or &quot;MED&quot;),
  And Renames The File Names To The Song Names.
  So It Is Easier To Keep Track Of Your Work.
 
1.Go To The Directory Where You Keep Your Module Files.
  The Drive Box Also Offers Your Home And Music Folders, And Folders Or
  Module Files Dropped From Your File Manager Onto The Window Are Added.
2.Press The &quot;ADD&quot; Button In Order To Add The Files To The List.
  You Can Add Files From More Than One Directory To The List;
  A File That Is In The List Already Is Not Added Again.
  &quot;Add With Subfolders&quot; (Ctrl+Shift+A, Or The Menu Of The Folder Tree
  Or Of The File List) Adds The Folder With All The Folders Below It.
3.Press The &quot;Generate List&quot; Button, To Create A List Of The New Files.
  Each New Name Ends In Its Module&apos;s Format: .IT, .XM, .S3M, .MOD, .MPTM,
  .669, .MTM And So On.
  From This Moment You Can&apos;t Add More Files To The List,
  And Both Of The Lists Are Linked - Clicking On A File Will Also Show
  You Its Older/Newer Name.
4.Sometimes The Song Names Hold The Characters . &quot; * / \ ? Or Control
  Characters. The Utility Can&apos;t Create File Names With These Characters,
  So It Converts Each Of Them Into A ! Symbol; All Others, Such As :, Stay.
  When Two Song Names Would Give One File Name, Or A Name That Another
  File Keeps, The Utility Adds The Lowest Number From &quot;2&quot; On That Makes
  The Name Its Own: Song, Song2, Song3.
5.You Can Manually Edit The New File Names List To Recover Such Problems.
  Just Select The File Name From One Of The Lists, Type Your New Name In
  The Edit Box And Click The &quot;UpDate&quot; Button Or Press Enter.
  The Delete Key Takes The Selected File Out Of Both Lists Before The Run.
6.When You Are Done With Your Manual Name Changing,
  Press The &quot;Rename All Files&quot; Button.
  Each File That Cannot Be Renamed Is Shown With The Reason;
  &quot;Skip The Rest&quot; Shows All Of Them In One List At The End.
7.To Take A Run Back, Choose &quot;Undo&quot; When It Ends, Press Ctrl+Z, Or Choose
  &quot;Undo Rename All Files&quot; From The Menu Of Either List; In A Terminal,
  &quot;vellicor --undo&quot; Does The Same. &quot;Clear&quot; Starts A New Job.
8.To Hear A Module, Select Its Row And Press &quot;Play&quot; At The Edit Box (Alt+P),
  Press Space On The Row, Or Choose &quot;Play&quot; From The Menu Of Either List.
  Choosing Another Row While One Plays Plays That One; &quot;Stop&quot; Ends It.
 
                                             Made By Kelvorth </source>
        <translation>          Vellicor
 
  Ce petit utilitaire lit le titre des morceaux dans les fichiers de module
  («&#xa0;IT&#xa0;», «&#xa0;XM&#xa0;», «&#xa0;S3M&#xa0;», «&#xa0;MOD&#xa0;», «&#xa0;MPTM&#xa0;» et tout autre format
  que le lecteur de modules libopenmpt joue, comme «&#xa0;669&#xa0;», «&#xa0;MTM&#xa0;» ou «&#xa0;MED&#xa0;»)
  et renomme les fichiers d’après ces titres.
  Il est ainsi plus facile de s’y retrouver dans votre travail.
 
1.Allez dans le dossier où se trouvent vos fichiers de module.
  La liste des lecteurs propose aussi votre dossier personnel et votre
  dossier de musique, et les dossiers ou fichiers de module que vous déposez
  sur la fenêtre depuis votre gestionnaire de fichiers sont ajoutés.
2.Appuyez sur «&#xa0;Ajouter&#xa0;» pour ajouter les fichiers à la liste.
  Vous pouvez ajouter des fichiers de plusieurs dossiers&#xa0;; un fichier qui
  est déjà dans la liste n’est pas ajouté une seconde fois.
  «&#xa0;Ajouter avec les sous-dossiers&#xa0;» (Ctrl+Maj+A, ou le menu de
  l’arbre des dossiers ou de la liste des fichiers) ajoute le dossier
  avec tous ceux qu’il contient.
3.Appuyez sur «&#xa0;Générer la liste&#xa0;» pour créer la liste des nouveaux noms.
  Chaque nouveau nom se termine par le format de son module&#xa0;:
  .IT, .XM, .S3M, .MOD, .MPTM,
  .669, .MTM et ainsi de suite.
  À partir de ce moment, vous ne pouvez plus ajouter de fichiers,
  et les deux listes sont liées&#xa0;: un clic sur un fichier montre aussi
  son ancien ou son nouveau nom.
4.Les titres des morceaux contiennent parfois les caractères . &quot; * / \ ?
  ou des caractères de contrôle, interdits dans les noms de fichier :
  l’utilitaire remplace chacun par un « ! » ; les autres, comme :, restent.
  Quand deux titres donnent le même nom, ou le nom qu’un autre fichier
  garde, l’utilitaire ajoute le plus petit nombre à partir de « 2 » qui
  rend le nom unique : Song, Song2, Song3.
5.Vous pouvez modifier à la main la liste des nouveaux noms pour corriger ces problèmes&#xa0;:
  sélectionnez le nom dans l’une des listes, tapez le nouveau nom dans la zone
  de saisie et cliquez sur «&#xa0;Appliquer&#xa0;» ou appuyez sur Entrée.
  La touche Suppr retire le fichier choisi des deux listes avant l’exécution.
6.Quand vous avez fini vos modifications,
  appuyez sur «&#xa0;Renommer tous les fichiers&#xa0;».
  Chaque fichier qui ne peut pas être renommé est montré avec la raison&#xa0;;
  «&#xa0;Ignorer le reste&#xa0;» les montre tous dans une liste à la fin.
7.Pour annuler une série, choisissez «&#xa0;Annuler le renommage&#xa0;» à la fin de la
  série ou dans le menu de l’une des listes, ou appuyez sur Ctrl+Z&#xa0;; dans un
  terminal, «&#xa0;vellicor --undo&#xa0;» fait de même. «&#xa0;Vider&#xa0;» commence un nouveau travail.
8.Pour écouter un module, choisissez sa ligne et appuyez sur «&#xa0;Lire&#xa0;» près de la
  zone de saisie (Alt+L), sur Espace sur la ligne, ou choisissez «&#xa0;Lire&#xa0;» dans le
  menu de l’une des listes. Choisir une autre ligne pendant la lecture joue
  celle-ci&#xa0;; «&#xa0;Arrêter&#xa0;» y met fin.
 
                                             Réalisé par Kelvorth </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>No sound device: modules cannot be played here.</source>
        <translation>Aucun périphérique audio&#xa0;: les modules ne peuvent pas être lus ici.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Play the module</source>
        <translation>Lire le module</translation>
    </message>
    <message>
        <source>Stops the module playing</source>
        <translation>Arrête la lecture du module</translation>
    </message>
    <message>
        <source>Plays the module of the selected row</source>
        <translation>Lit le module de la ligne choisie</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Skip the Rest</source>
        <translation>&amp;Ignorer le reste</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler le renommage</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Échecs</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>There can only be one dot (&quot;.&quot;) in a file name</source>
        <translation>Un nom de fichier ne peut contenir qu’un seul point («&#xa0;.&#xa0;»)</translation>
    </message>
    <message>
        <source>Error Converting %1 InTo %2</source>
        <translation>Erreur lors du renommage de %1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Files Renamed.</source>
        <translation>
            <numerusform>%n fichier renommé.</numerusform>
            <numerusform>%n fichiers renommés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files Restored.</source>
        <translation>
            <numerusform>%n fichier restauré.</numerusform>
            <numerusform>%n fichiers restaurés.</numerusform>
        </translation>
    </message>
    <message>
        <source>This run cannot be undone: %1.</source>
        <translation>Cette série de renommages ne pourra pas être annulée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>It is no longer the file that was renamed.</source>
        <translation>Ce n’est plus le fichier qui a été renommé.</translation>
    </message>
    <message>
        <source>A file or folder of that name exists.</source>
        <translation>Un fichier ou un dossier de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>A folder of that name exists.</source>
        <translation>Un dossier de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>The file, or the folder it is to go into, does not exist.</source>
        <translation>Le fichier, ou le dossier où il doit aller, n’existe pas.</translation>
    </message>
    <message>
        <source>A part of the new path is not a folder.</source>
        <translation>Une partie du nouveau chemin n’est pas un dossier.</translation>
    </message>
    <message>
        <source>Permission denied: the file or its folder may not be changed.</source>
        <translation>Permission refusée&#xa0;: le fichier ou son dossier ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>Le système de fichiers est en lecture seule.</translation>
    </message>
    <message>
        <source>The new name is too long.</source>
        <translation>Le nouveau nom est trop long.</translation>
    </message>
    <message>
        <source>The new name is not valid there.</source>
        <translation>Le nouveau nom n’est pas valide à cet endroit.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The disk quota is used up.</source>
        <translation>Le quota de disque est épuisé.</translation>
    </message>
    <message>
        <source>The file or folder is in use.</source>
        <translation>Le fichier ou le dossier est en cours d’utilisation.</translation>
    </message>
    <message>
        <source>The path has too many symbolic links.</source>
        <translation>Le chemin contient trop de liens symboliques.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The system&apos;s own words for why a file could not be renamed, and a full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>&quot; (double quote)</source>
        <translation>&quot; (guillemet droit)</translation>
    </message>
    <message>
        <source>? (question mark)</source>
        <translation>? (point d’interrogation)</translation>
    </message>
    <message>
        <source>* (asterisk)</source>
        <translation>* (astérisque)</translation>
    </message>
    <message>
        <source>No Extension Found</source>
        <translation>Aucune extension trouvée</translation>
    </message>
    <message>
        <source>Illegal Character Found: %1</source>
        <translation>Caractère non autorisé trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing to undo: %1.</source>
        <translation>Rien à annuler&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1; nothing was undone.</source>
        <translation>%1&#xa0;; rien n’a été annulé.</translation>
    </message>
    <message>
        <source>runs are not journalled here</source>
        <translation>les séries ne sont pas journalisées ici</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>not a module</source>
        <translation>ce n’est pas un module</translation>
    </message>
    <message>
        <source>No sound device is available.</source>
        <translation>Aucun périphérique audio n’est disponible.</translation>
    </message>
</context>
<context>
    <name>ProgressBox</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 folders, %2 module files</source>
        <translation>%1 dossiers, %2 fichiers modules</translation>
    </message>
</context>
</TS>
