<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>With --list or --rename: end each path with a zero byte instead of a tab or a line feed, and write paths without escapes (for xargs -0 and the like).</source>
        <translation>Mit --list oder --rename: jeden Pfad mit einem Nullbyte statt mit einem Tabulator oder Zeilenvorschub abschließen und Pfade ohne Maskierung ausgeben (für xargs -0 und Ähnliches).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Exit status: 0 when all went well, 1 when a file could not be read, renamed or restored, 2 for a mistake on the command line (an unknown option, a FOLDER that cannot be opened).</source>
        <translation>Rückgabewert: 0, wenn alles gut ging, 1, wenn eine Datei nicht gelesen, umbenannt oder wiederhergestellt werden konnte, 2 bei einem Fehler in der Befehlszeile (eine unbekannte Option, ein ORDNER, der sich nicht öffnen lässt).</translation>
    </message>
    <message>
        <source>open the window there</source>
        <translation>dort das Fenster öffnen</translation>
    </message>
    <message>
        <source>show what the files would be called</source>
        <translation>zeigen, wie die Dateien heißen würden</translation>
    </message>
    <message>
        <source>rename them</source>
        <translation>sie umbenennen</translation>
    </message>
    <message>
        <source>take that back</source>
        <translation>das rückgängig machen</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>The name of the folder argument in the usage lines of --help; the other texts of --help and the mistakes use the same word.</extracomment>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <translation>%1 und %2 können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>--null goes only with %1</source>
        <translation>--null ist nur zusammen mit %1 möglich</translation>
    </message>
    <message>
        <source>the window opens one FOLDER; %1 take several</source>
        <translation>das Fenster öffnet nur einen ORDNER; %1 nehmen mehrere an</translation>
    </message>
    <message>
        <source>%1 needs at least one FOLDER</source>
        <translation>%1 erwartet mindestens einen ORDNER</translation>
    </message>
    <message>
        <source>%1 takes no FOLDER</source>
        <translation>%1 erwartet keinen ORDNER</translation>
    </message>
    <message>
        <source>--null does not go with %1</source>
        <translation>--null ist nicht zusammen mit %1 möglich</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation>Ordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Generate List</source>
        <translation>Liste erstellen</translation>
    </message>
    <message>
        <source>no module files in the folders given</source>
        <translation>keine Moduldateien in den angegebenen Ordnern</translation>
    </message>
    <message>
        <source>Rename All Files</source>
        <translation>Alle Dateien umbenennen</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 von %3</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>in die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Print each module file of the FOLDERs, in the order the window lists them, with the new path that Generate List gives it. Nothing is renamed.</source>
        <translation>Jede Moduldatei der ORDNER in der Reihenfolge ausgeben, in der das Fenster sie auflistet, mit dem neuen Pfad, den „Liste erstellen“ ihr gibt. Nichts wird umbenannt.</translation>
    </message>
    <message>
        <source>Print the same rows, then rename every file as Rename All Files does: never replacing a file, reporting each one that cannot be renamed, and closing with the count.</source>
        <translation>Dieselben Zeilen ausgeben, dann jede Datei so umbenennen wie „Alle Dateien umbenennen“: ohne je eine Datei zu ersetzen, mit einer Meldung für jede, die sich nicht umbenennen lässt, und mit der Anzahl am Schluss.</translation>
    </message>
    <message>
        <source>List the recent rename runs: when, how many files moved, and whether undone.</source>
        <translation>Die letzten Umbenennungsläufe auflisten: wann, wie viele Dateien verschoben wurden und ob sie rückgängig gemacht wurden.</translation>
    </message>
    <message>
        <source>(time unknown)</source>
        <translation>(Zeit unbekannt)</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>rückgängig gemacht</translation>
    </message>
    <message>
        <source>undo interrupted</source>
        <translation>Rücknahme abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>%n file moved</source>
        <translation>
            <numerusform>%n Datei verschoben</numerusform>
            <numerusform>%n Dateien verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files moved</source>
        <translation>
            <numerusform>%n Datei verschoben</numerusform>
            <numerusform>%n Dateien verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folder</source>
        <translation>
            <numerusform>und %n weiterer Ordner</numerusform>
            <numerusform>und %n weitere Ordner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folders</source>
        <translation>
            <numerusform>und %n weiterer Ordner</numerusform>
            <numerusform>und %n weitere Ordner</numerusform>
        </translation>
    </message>
    <message>
        <source>neither XDG_STATE_HOME nor HOME is set, so there are no journals</source>
        <translation>weder XDG_STATE_HOME noch HOME ist gesetzt, daher gibt es keine Protokolle</translation>
    </message>
    <message>
        <source>%1; nothing was undone</source>
        <translation>%1; nichts wurde rückgängig gemacht</translation>
    </message>
    <message>
        <source>nothing to undo: %1</source>
        <translation>nichts rückgängig zu machen: %1</translation>
    </message>
    <message>
        <source>Vellicor renames tracker module files (*.it, *.xm, *.s3m, *.mod, *.mptm) after the song title in each file&apos;s header, without ever replacing a file. Without a command it opens its window in FOLDER, or in the current folder when none is given.</source>
        <translation>Vellicor benennt Tracker-Moduldateien (*.it, *.xm, *.s3m, *.mod, *.mptm) nach dem Songtitel im Kopf jeder Datei um, ohne je eine Datei zu ersetzen. Ohne Befehl öffnet es sein Fenster in ORDNER oder, wenn keiner angegeben ist, im aktuellen Ordner.</translation>
    </message>
    <message numerus="yes">
        <source>partly undone (%n left)</source>
        <translation>
            <numerusform>teilweise rückgängig gemacht (%n übrig)</numerusform>
            <numerusform>teilweise rückgängig gemacht (%n übrig)</numerusform>
        </translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>unerwarteter Wert nach „%1“</translation>
    </message>
    <message>
        <source>no run is recorded in %1</source>
        <translation>in %1 ist kein Lauf verzeichnet</translation>
    </message>
    <message>
        <source>--list and --rename print one row per module file: its path, a tab, the new path and a line feed. A tab, a line feed or a backslash inside a path is written as \t, \n or \\, any other control byte or DEL as \x and two hexadecimal digits (\x1b), and so is each byte of a C1 control character (\xc2\x9b) and each byte from 0x80 to 0x9F outside UTF-8, so that no row can move the cursor or change the terminal. Their failures, the closing count, errors and progress go to standard error; --undo prints its failures and its count on standard output.</source>
        <translation>--list und --rename geben je Moduldatei eine Zeile aus: ihren Pfad, einen Tabulator, den neuen Pfad und einen Zeilenvorschub. Ein Tabulator, ein Zeilenvorschub oder ein Backslash in einem Pfad wird als \t, \n oder \\ geschrieben, jedes andere Steuerzeichen und DEL als \x mit zwei Hexadezimalziffern (\x1b), ebenso jedes Byte eines C1-Steuerzeichens (\xc2\x9b) und jedes Byte von 0x80 bis 0x9F außerhalb von UTF-8, sodass keine Zeile den Cursor bewegen oder das Terminal verändern kann. Fehlschläge, die Anzahl am Schluss, Fehler und der Fortschritt gehen auf die Standardfehlerausgabe; --undo gibt seine Fehlschläge und seine Anzahl auf der Standardausgabe aus.</translation>
    </message>
    <message>
        <source>RUN</source>
        <extracomment>The name of the argument of --undo in the usage lines of --help: a run&apos;s number, as --history shows it. The mistakes use the same word.</extracomment>
        <translation>RUN</translation>
    </message>
    <message>
        <source>--version takes no other argument</source>
        <translation>--version nimmt kein weiteres Argument</translation>
    </message>
    <message>
        <source>%1 takes one RUN at most</source>
        <translation>%1 nimmt höchstens einen RUN</translation>
    </message>
    <message>
        <source>RUN is the number of a run that --history shows, not &apos;%1&apos;</source>
        <translation>RUN ist die Nummer eines Laufs, die --history zeigt, nicht „%1“</translation>
    </message>
    <message>
        <source>Take back the most recent rename run not undone yet, from the window or --rename, or run RUN of --history: every file goes back to its old name, last move first, never over another file.</source>
        <translation>Den letzten noch nicht rückgängig gemachten Umbenennungslauf zurücknehmen, aus dem Fenster oder von --rename, oder den Lauf RUN aus --history: Jede Datei bekommt ihren alten Namen zurück, die zuletzt verschobene zuerst, nie über eine andere Datei hinweg.</translation>
    </message>
    <message>
        <source>With --list or --rename: take each FOLDER with all its subfolders, depth first: a folder&apos;s module files, then its subfolders in order. Links to folders are not followed; a subfolder that cannot be read is named on standard error, the rest is taken, and the exit status is 1.</source>
        <translation>Mit --list oder --rename: jeden ORDNER mit allen Unterordnern nehmen, der Tiefe nach: erst die Moduldateien eines Ordners, dann seine Unterordner der Reihe nach. Verknüpfungen zu Ordnern wird nicht gefolgt; ein Unterordner, der sich nicht lesen lässt, wird auf der Standardfehlerausgabe genannt, der Rest wird genommen, und der Exit-Status ist 1.</translation>
    </message>
    <message>
        <source>the same, subfolders and all</source>
        <translation>dasselbe samt allen Unterordnern</translation>
    </message>
    <message>
        <source>--recursive goes only with %1</source>
        <translation>--recursive ist nur zusammen mit %1 möglich</translation>
    </message>
    <message>
        <source>--recursive does not go with %1</source>
        <translation>--recursive ist nicht zusammen mit %1 möglich</translation>
    </message>
    <message>
        <source>Add With Subfolders</source>
        <translation>Mit Unterordnern anfügen</translation>
    </message>
    <message>
        <source>%1: %2 folders, %3 module files</source>
        <translation>%1: %2 Ordner, %3 Moduldateien</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige numerische Eingabe</translation>
    </message>
    <message>
        <source>List index out of bounds</source>
        <translation>Listenindex außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>Zeile kann nicht eingefügt werden</translation>
    </message>
</context>
<context>
    <name>FolderPanel</name>
    <message>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>the line has no checksum</source>
        <translation>die Zeile hat keine Prüfsumme</translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation>die Prüfsumme stimmt nicht</translation>
    </message>
    <message>
        <source>a line follows the closing line</source>
        <translation>auf die Schlusszeile folgt eine weitere Zeile</translation>
    </message>
    <message>
        <source>this kind of line has no place here</source>
        <translation>diese Art Zeile gehört nicht hierher</translation>
    </message>
    <message>
        <source>%1 takes %2 fields</source>
        <translation>zu %1 gehören %2 Felder</translation>
    </message>
    <message>
        <source>this is not a journal of Vellicor</source>
        <translation>dies ist kein Protokoll von Vellicor</translation>
    </message>
    <message>
        <source>this version of the journal is unknown</source>
        <translation>diese Protokollversion ist unbekannt</translation>
    </message>
    <message>
        <source>the kind of journal is unknown</source>
        <translation>die Art des Protokolls ist unbekannt</translation>
    </message>
    <message>
        <source>the starting time is malformed</source>
        <translation>die Startzeit ist fehlerhaft</translation>
    </message>
    <message>
        <source>the name of the run&apos;s journal is malformed</source>
        <translation>der Name des Protokolls des Laufs ist fehlerhaft</translation>
    </message>
    <message>
        <source>an entry follows the end of the plan</source>
        <translation>auf das Ende des Plans folgt ein Eintrag</translation>
    </message>
    <message>
        <source>entry %1 was expected</source>
        <translation>Eintrag %1 wurde erwartet</translation>
    </message>
    <message>
        <source>the file&apos;s identity is malformed</source>
        <translation>die Kennung der Datei ist fehlerhaft</translation>
    </message>
    <message>
        <source>a path is malformed</source>
        <translation>ein Pfad ist fehlerhaft</translation>
    </message>
    <message>
        <source>a checksum follows the end of the plan</source>
        <translation>auf das Ende des Plans folgt eine Prüfsumme</translation>
    </message>
    <message>
        <source>a checksum belongs right after its entry</source>
        <translation>eine Prüfsumme gehört direkt hinter ihren Eintrag</translation>
    </message>
    <message>
        <source>the content&apos;s checksum is malformed</source>
        <translation>die Prüfsumme des Inhalts ist fehlerhaft</translation>
    </message>
    <message>
        <source>the plan ends twice</source>
        <translation>der Plan endet zweimal</translation>
    </message>
    <message>
        <source>the plan holds %1 entries</source>
        <translation>der Plan enthält %1 Einträge</translation>
    </message>
    <message>
        <source>a move is marked before the plan is whole</source>
        <translation>eine Verschiebung ist markiert, bevor der Plan vollständig ist</translation>
    </message>
    <message>
        <source>the entry number is malformed</source>
        <translation>die Eintragsnummer ist fehlerhaft</translation>
    </message>
    <message>
        <source>the plan has no entry %1</source>
        <translation>der Plan hat keinen Eintrag %1</translation>
    </message>
    <message>
        <source>entry %1 is marked twice</source>
        <translation>Eintrag %1 ist doppelt markiert</translation>
    </message>
    <message>
        <source>the run ends before the plan is whole</source>
        <translation>der Lauf endet, bevor der Plan vollständig ist</translation>
    </message>
    <message>
        <source>the closing count is not the %1 marks above it</source>
        <translation>die abschließende Anzahl stimmt nicht mit den %1 Markierungen darüber überein</translation>
    </message>
    <message>
        <source>the count of files left behind is malformed</source>
        <translation>die Anzahl der nicht zurückgekehrten Dateien ist fehlerhaft</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 is writable by other users</source>
        <translation>%1 ist für andere Benutzer beschreibbar</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>this is the journal of an undo, not of a run</source>
        <translation>dies ist das Protokoll einer Rücknahme, nicht eines Laufs</translation>
    </message>
    <message>
        <source>the plan is cut short</source>
        <translation>der Plan bricht vorzeitig ab</translation>
    </message>
    <message>
        <source>this is the journal of a run, not of an undo</source>
        <translation>dies ist das Protokoll eines Laufs, nicht einer Rücknahme</translation>
    </message>
    <message>
        <source>this undo belongs to another run</source>
        <translation>diese Rücknahme gehört zu einem anderen Lauf</translation>
    </message>
    <message>
        <source>the run has no entry %1</source>
        <translation>der Lauf hat keinen Eintrag %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep its journal in</source>
        <translation>es gibt keinen persönlichen Ordner, in dem sein Protokoll liegen könnte</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>der Ordner %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be used (%2)</source>
        <translation>der Ordner %1 kann nicht verwendet werden (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read (%2)</source>
        <translation>der Ordner %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>no journal can be made in %1 (%2)</source>
        <translation>in %1 kann kein Protokoll angelegt werden (%2)</translation>
    </message>
    <message>
        <source>its journal cannot be written in %1 (%2)</source>
        <translation>sein Protokoll kann in %1 nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the journal %1 cannot be made (%2)</source>
        <translation>das Protokoll %1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>the journal %1 cannot be written (%2)</source>
        <translation>das Protokoll %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>no run is recorded in %1</source>
        <translation>in %1 ist kein Lauf verzeichnet</translation>
    </message>
    <message>
        <source>another undo is going on in %1</source>
        <translation>in %1 läuft gerade eine andere Rücknahme</translation>
    </message>
    <message>
        <source>the run of %1 is still going on</source>
        <translation>der Lauf des Protokolls %1 ist noch im Gange</translation>
    </message>
    <message>
        <source>every run recorded in %1 is undone already</source>
        <translation>jeder in %1 verzeichnete Lauf ist bereits rückgängig gemacht</translation>
    </message>
    <message>
        <source>run %1 is not recorded in %2</source>
        <translation>Lauf %1 ist in %2 nicht verzeichnet</translation>
    </message>
    <message>
        <source>run %1 recorded in %2 is undone already</source>
        <translation>der in %2 verzeichnete Lauf %1 ist schon rückgängig gemacht</translation>
    </message>
    <message>
        <source>a birth time belongs right after its entry</source>
        <translation>eine Geburtszeit gehört direkt hinter ihren Eintrag</translation>
    </message>
    <message>
        <source>the folder %1 is on FAT through fusefat, which cannot keep a journal</source>
        <translation>der Ordner %1 liegt auf FAT über fusefat, das kein Protokoll halten kann</translation>
    </message>
    <message>
        <source>an inode generation belongs right after its entry</source>
        <translation>eine Inode-Generation gehört direkt hinter ihren Eintrag</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vellicor Ver %1</source>
        <translation>Vellicor Version %1</translation>
    </message>
    <message>
        <source>Module files</source>
        <translation>Moduldateien</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Changes The Drive</source>
        <translation>Wechselt das Laufwerk</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Files That Are About To Be Renamed</source>
        <translation>Die Dateien, die umbenannt werden sollen</translation>
    </message>
    <message>
        <source>Files to be renamed</source>
        <translation>Umzubenennende Dateien</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Anfügen</translation>
    </message>
    <message>
        <source>Adding All The Files From The Selected Directory To The : &quot;Files To Be Renamed&quot; List</source>
        <translation>Fügt alle Dateien des gewählten Ordners an die Liste „Umzubenennende Dateien“ an</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clears The : &quot;Files To Be Renamed&quot; List</source>
        <translation>Leert die Liste „Umzubenennende Dateien“</translation>
    </message>
    <message>
        <source>This Is How The New Files Will Be Named</source>
        <translation>So werden die neuen Dateien heißen</translation>
    </message>
    <message>
        <source>New file names</source>
        <translation>Neue Dateinamen</translation>
    </message>
    <message>
        <source>Generate List</source>
        <translation>Liste erstellen</translation>
    </message>
    <message>
        <source>This Button Generates A List Of The New Renamed File Names</source>
        <translation>Erstellt eine Liste der neuen Dateinamen</translation>
    </message>
    <message>
        <source>New File Name</source>
        <translation>Neuer Dateiname</translation>
    </message>
    <message>
        <source>Manual Edit Of The New File Name</source>
        <translation>Den neuen Dateinamen von Hand bearbeiten</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Neuer Dateiname</translation>
    </message>
    <message>
        <source>Confirm The Update Of Your New File Name</source>
        <translation>Bestätigt die Änderung des neuen Dateinamens</translation>
    </message>
    <message>
        <source>UpDate</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Rename All Files</source>
        <translation>Alle Dateien umbenennen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit The Program Without Renaming</source>
        <translation>Beendet das Programm, ohne etwas umzubenennen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Select The Directory Where The Module Files Are</source>
        <translation>Wählen Sie den Ordner, in dem die Moduldateien liegen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Anfügen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Generate List</source>
        <translation>Liste &amp;erstellen</translation>
    </message>
    <message>
        <source>&lt;--     &amp;UpDate       </source>
        <translation>&lt;-- &amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Rename All Files</source>
        <translation>Alle Dateien &amp;umbenennen</translation>
    </message>
    <message>
        <source>Finishes The Process By Renaming All The Files In The Upper Table To The Names In The Lower One</source>
        <translation>Schließt den Vorgang ab und benennt alle Dateien der oberen Liste nach den Namen in der unteren um</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Get Some Info On How To Use This Utility</source>
        <translation>Hinweise zur Bedienung dieses Programms</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo Rename All Files</source>
        <translation>Umbenennen &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>Not renamed: %1</source>
        <translation>Nicht umbenannt: %1</translation>
    </message>
    <message>
        <source>Left alone: it keeps its name.</source>
        <translation>Unverändert: Die Datei behält ihren Namen.</translation>
    </message>
    <message numerus="yes">
        <source>Run %1: %n file renamed in %2</source>
        <translation>
            <numerusform>Lauf %1: %n Datei umbenannt in %2</numerusform>
            <numerusform>Lauf %1: %n Dateien umbenannt in %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Run %1: %n files renamed in %2</source>
        <translation>
            <numerusform>Lauf %1: %n Datei umbenannt in %2</numerusform>
            <numerusform>Lauf %1: %n Dateien umbenannt in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Delete From The Lists</source>
        <translation>Aus den Listen &amp;entfernen</translation>
    </message>
    <message>
        <source>Add With &amp;Subfolders</source>
        <translation>Mit &amp;Unterordnern anfügen</translation>
    </message>
    <message>
        <source>Adds the module files of this folder and of every folder below it.</source>
        <translation>Fügt die Moduldateien dieses Ordners und aller Ordner darunter an.</translation>
    </message>
    <message>
        <source>These folders could not be read, so their files were not added:%1</source>
        <translation>Diese Ordner ließen sich nicht lesen, ihre Dateien wurden nicht angefügt:%1</translation>
    </message>
    <message>
        <source>All The Module Files (IT, XM, S3M, MOD, MPTM And More) Found In Your Directory</source>
        <translation>Alle in Ihrem Ordner gefundenen Moduldateien (IT, XM, S3M, MOD, MPTM und mehr)</translation>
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
 
  Dieses kleine Programm liest die Songtitel aus Moduldateien
  („IT“, „XM“, „S3M“, „MOD“, „MPTM“ und jedes andere Format,
  das der Modulspieler libopenmpt abspielt, etwa „669“, „MTM“ oder „MED“)
  und benennt die Dateien nach ihren Songtiteln um.
  So behalten Sie leichter den Überblick über Ihre Arbeit.
 
1.Gehen Sie in den Ordner, in dem Ihre Moduldateien liegen.
  Die Laufwerksauswahl bietet auch Ihren persönlichen Ordner und Ihren
  Musikordner an; Ordner oder Moduldateien, die Sie aus der
  Dateiverwaltung auf das Fenster ziehen, werden angefügt.
2.Drücken Sie „Anfügen“, um die Dateien an die Liste anzufügen.
  Sie können Dateien aus mehr als einem Ordner anfügen; eine Datei,
  die schon in der Liste steht, wird nicht noch einmal angefügt.
  „Mit Unterordnern anfügen“ (Strg+Umschalt+A oder das Menü des
  Ordnerbaums oder der Dateiliste) fügt den Ordner samt allen Ordnern
  darunter an.
3.Drücken Sie „Liste erstellen“, um die Liste der neuen Namen zu erstellen.
  Jeder neue Name endet auf das Format seines Moduls:
  .IT, .XM, .S3M, .MOD, .MPTM,
  .669, .MTM und so weiter.
  Ab jetzt können Sie keine Dateien mehr anfügen, und die beiden
  Listen sind verknüpft: Ein Klick auf eine Datei zeigt auch ihren
  alten bzw. neuen Namen.
4.Manche Songtitel enthalten die Zeichen . &quot; * / \ ? oder Steuerzeichen.
  Diese Zeichen sind in Dateinamen nicht erlaubt, darum wandelt das
  Programm jedes davon in ein ! um; alle anderen, etwa :, bleiben.
  Ergeben zwei Songtitel denselben Dateinamen oder einen Namen, den eine
  andere Datei behält, hängt das Programm die kleinste Zahl ab „2“ an,
  die den Namen eindeutig macht: Song, Song2, Song3.
5.Sie können die neuen Dateinamen von Hand bearbeiten, um so etwas zu beheben:
  Wählen Sie den Dateinamen in einer der Listen, tippen Sie den neuen Namen
  in das Eingabefeld und klicken Sie auf „Übernehmen“ oder drücken Sie die
  Eingabetaste.
  Die Entf-Taste nimmt die gewählte Datei vor dem Lauf aus beiden Listen.
6.Wenn Sie mit dem Bearbeiten fertig sind,
  drücken Sie „Alle Dateien umbenennen“.
  Jede Datei, die sich nicht umbenennen lässt, wird mit dem Grund gezeigt;
  „Rest überspringen“ zeigt am Ende alle in einer Liste.
7.Um einen Lauf zurückzunehmen, wählen Sie an seinem Ende „Rückgängig“,
  drücken Sie Strg+Z oder wählen Sie im Menü einer der beiden Listen
  „Umbenennen rückgängig machen“; in einem Terminal tut „vellicor --undo“
  dasselbe. „Leeren“ beginnt eine neue Aufgabe.
8.Um ein Modul anzuhören, wählen Sie seine Zeile und drücken „Abspielen“ am
  Eingabefeld (Alt+S), die Leertaste auf der Zeile, oder wählen „Abspielen“ im
  Menü einer der Listen. Eine andere Zeile, während eines spielt, spielt diese;
  „Stopp“ beendet es.
 
                                             Erstellt von Kelvorth </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>No sound device: modules cannot be played here.</source>
        <translation>Kein Tonausgabegerät: Module können hier nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Ab&amp;spielen</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>Wiedergabe beenden</translation>
    </message>
    <message>
        <source>Play the module</source>
        <translation>Modul abspielen</translation>
    </message>
    <message>
        <source>Stops the module playing</source>
        <translation>Beendet die Wiedergabe des Moduls</translation>
    </message>
    <message>
        <source>Plays the module of the selected row</source>
        <translation>Spielt das Modul der gewählten Zeile ab</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Skip the Rest</source>
        <translation>&amp;Rest überspringen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Fehlschläge</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>There can only be one dot (&quot;.&quot;) in a file name</source>
        <translation>Ein Dateiname darf nur einen Punkt („.“) enthalten</translation>
    </message>
    <message>
        <source>Error Converting %1 InTo %2</source>
        <translation>Fehler beim Umbenennen von %1 in %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Files Renamed.</source>
        <translation>
            <numerusform>%n Datei umbenannt.</numerusform>
            <numerusform>%n Dateien umbenannt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files Restored.</source>
        <translation>
            <numerusform>%n Datei wiederhergestellt.</numerusform>
            <numerusform>%n Dateien wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message>
        <source>This run cannot be undone: %1.</source>
        <translation>Dieser Umbenennungslauf kann nicht rückgängig gemacht werden: %1.</translation>
    </message>
    <message>
        <source>It is no longer the file that was renamed.</source>
        <translation>Es ist nicht mehr die Datei, die umbenannt wurde.</translation>
    </message>
    <message>
        <source>A file or folder of that name exists.</source>
        <translation>Eine Datei oder ein Ordner mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>A folder of that name exists.</source>
        <translation>Ein Ordner mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>The file, or the folder it is to go into, does not exist.</source>
        <translation>Die Datei oder der Ordner, in den sie soll, existiert nicht.</translation>
    </message>
    <message>
        <source>A part of the new path is not a folder.</source>
        <translation>Ein Teil des neuen Pfads ist kein Ordner.</translation>
    </message>
    <message>
        <source>Permission denied: the file or its folder may not be changed.</source>
        <translation>Zugriff verweigert: Die Datei oder ihr Ordner darf nicht geändert werden.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>Das Dateisystem ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The new name is too long.</source>
        <translation>Der neue Name ist zu lang.</translation>
    </message>
    <message>
        <source>The new name is not valid there.</source>
        <translation>Der neue Name ist dort nicht zulässig.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The disk quota is used up.</source>
        <translation>Das Speicherkontingent ist aufgebraucht.</translation>
    </message>
    <message>
        <source>The file or folder is in use.</source>
        <translation>Die Datei oder der Ordner wird gerade verwendet.</translation>
    </message>
    <message>
        <source>The path has too many symbolic links.</source>
        <translation>Der Pfad enthält zu viele symbolische Verknüpfungen.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The system&apos;s own words for why a file could not be renamed, and a full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>&quot; (double quote)</source>
        <translation>&quot; (doppeltes Anführungszeichen)</translation>
    </message>
    <message>
        <source>? (question mark)</source>
        <translation>? (Fragezeichen)</translation>
    </message>
    <message>
        <source>* (asterisk)</source>
        <translation>* (Sternchen)</translation>
    </message>
    <message>
        <source>No Extension Found</source>
        <translation>Keine Dateiendung gefunden</translation>
    </message>
    <message>
        <source>Illegal Character Found: %1</source>
        <translation>Unzulässiges Zeichen gefunden: %1</translation>
    </message>
    <message>
        <source>Nothing to undo: %1.</source>
        <translation>Nichts rückgängig zu machen: %1.</translation>
    </message>
    <message>
        <source>%1; nothing was undone.</source>
        <translation>%1; nichts wurde rückgängig gemacht.</translation>
    </message>
    <message>
        <source>runs are not journalled here</source>
        <translation>Läufe werden hier nicht protokolliert</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>not a module</source>
        <translation>kein Modul</translation>
    </message>
    <message>
        <source>No sound device is available.</source>
        <translation>Kein Tonausgabegerät verfügbar.</translation>
    </message>
</context>
<context>
    <name>ProgressBox</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 folders, %2 module files</source>
        <translation>%1 Ordner, %2 Moduldateien</translation>
    </message>
</context>
</TS>
