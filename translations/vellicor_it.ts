<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>With --list or --rename: end each path with a zero byte instead of a tab or a line feed, and write paths without escapes (for xargs -0 and the like).</source>
        <translation>Con --list o --rename: termina ogni percorso con un byte nullo invece che con una tabulazione o un a capo, e scrive i percorsi senza sequenze di escape (per xargs -0 e simili).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Exit status: 0 when all went well, 1 when a file could not be read, renamed or restored, 2 for a mistake on the command line (an unknown option, a FOLDER that cannot be opened).</source>
        <translation>Stato di uscita: 0 se è andato tutto bene, 1 se non è stato possibile leggere, rinominare o ripristinare un file, 2 per un errore nella riga di comando (un’opzione sconosciuta, una CARTELLA che non si può aprire).</translation>
    </message>
    <message>
        <source>open the window there</source>
        <translation>apre la finestra lì</translation>
    </message>
    <message>
        <source>show what the files would be called</source>
        <translation>mostra come si chiamerebbero i file</translation>
    </message>
    <message>
        <source>rename them</source>
        <translation>li rinomina</translation>
    </message>
    <message>
        <source>take that back</source>
        <translation>annulla la rinomina</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>The name of the folder argument in the usage lines of --help; the other texts of --help and the mistakes use the same word.</extracomment>
        <translation>CARTELLA</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <translation>%1 e %2 non possono essere usate insieme</translation>
    </message>
    <message>
        <source>--null goes only with %1</source>
        <translation>--null si può usare solo con %1</translation>
    </message>
    <message>
        <source>the window opens one FOLDER; %1 take several</source>
        <translation>la finestra apre una sola CARTELLA; %1 ne accettano diverse</translation>
    </message>
    <message>
        <source>%1 needs at least one FOLDER</source>
        <translation>%1 richiede almeno una CARTELLA</translation>
    </message>
    <message>
        <source>%1 takes no FOLDER</source>
        <translation>%1 non accetta alcuna CARTELLA</translation>
    </message>
    <message>
        <source>--null does not go with %1</source>
        <translation>--null non si può usare con %1</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Esempi:</translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation>impossibile aprire la cartella %1: %2</translation>
    </message>
    <message>
        <source>Generate List</source>
        <translation>Genera elenco</translation>
    </message>
    <message>
        <source>no module files in the folders given</source>
        <translation>nessun file modulo nelle cartelle indicate</translation>
    </message>
    <message>
        <source>Rename All Files</source>
        <translation>Rinomina tutti i file</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 di %3</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossibile scrivere sullo standard output</translation>
    </message>
    <message>
        <source>Print each module file of the FOLDERs, in the order the window lists them, with the new path that Generate List gives it. Nothing is renamed.</source>
        <translation>Stampa ogni file modulo delle CARTELLE, nell’ordine in cui li elenca la finestra, con il nuovo percorso che gli assegna «Genera elenco». Non viene rinominato nulla.</translation>
    </message>
    <message>
        <source>Print the same rows, then rename every file as Rename All Files does: never replacing a file, reporting each one that cannot be renamed, and closing with the count.</source>
        <translation>Stampa le stesse righe, poi rinomina ogni file come fa «Rinomina tutti i file»: senza mai sostituire un file, segnalando ciascuno di quelli che non si possono rinominare e chiudendo con il conteggio.</translation>
    </message>
    <message>
        <source>List the recent rename runs: when, how many files moved, and whether undone.</source>
        <translation>Elenca le ultime serie di rinomine: quando, quanti file sono stati spostati e se sono state annullate.</translation>
    </message>
    <message>
        <source>(time unknown)</source>
        <translation>(ora sconosciuta)</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>in corso</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminata</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrotta</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>annullata</translation>
    </message>
    <message>
        <source>undo interrupted</source>
        <translation>annullamento interrotto</translation>
    </message>
    <message numerus="yes">
        <source>%n file moved</source>
        <translation>
            <numerusform>%n file spostato</numerusform>
            <numerusform>%n file spostati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files moved</source>
        <translation>
            <numerusform>%n file spostato</numerusform>
            <numerusform>%n file spostati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folder</source>
        <translation>
            <numerusform>e %n altra cartella</numerusform>
            <numerusform>e altre %n cartelle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folders</source>
        <translation>
            <numerusform>e %n altra cartella</numerusform>
            <numerusform>e altre %n cartelle</numerusform>
        </translation>
    </message>
    <message>
        <source>neither XDG_STATE_HOME nor HOME is set, so there are no journals</source>
        <translation>né XDG_STATE_HOME né HOME sono impostate, quindi non ci sono registri</translation>
    </message>
    <message>
        <source>%1; nothing was undone</source>
        <translation>%1; non è stato annullato nulla</translation>
    </message>
    <message>
        <source>nothing to undo: %1</source>
        <translation>niente da annullare: %1</translation>
    </message>
    <message>
        <source>Vellicor renames tracker module files (*.it, *.xm, *.s3m, *.mod, *.mptm) after the song title in each file&apos;s header, without ever replacing a file. Without a command it opens its window in FOLDER, or in the current folder when none is given.</source>
        <translation>Vellicor rinomina i file modulo dei tracker (*.it, *.xm, *.s3m, *.mod, *.mptm) secondo il titolo del brano nell’intestazione di ciascun file, senza mai sostituire un file. Senza un comando apre la sua finestra in CARTELLA o, se non ne viene indicata nessuna, nella cartella corrente.</translation>
    </message>
    <message numerus="yes">
        <source>partly undone (%n left)</source>
        <translation>
            <numerusform>annullata in parte (ne resta %n)</numerusform>
            <numerusform>annullata in parte (ne restano %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>valore inatteso dopo «%1»</translation>
    </message>
    <message>
        <source>no run is recorded in %1</source>
        <translation>nessuna serie registrata in %1</translation>
    </message>
    <message>
        <source>--list and --rename print one row per module file: its path, a tab, the new path and a line feed. A tab, a line feed or a backslash inside a path is written as \t, \n or \\, any other control byte or DEL as \x and two hexadecimal digits (\x1b), and so is each byte of a C1 control character (\xc2\x9b) and each byte from 0x80 to 0x9F outside UTF-8, so that no row can move the cursor or change the terminal. Their failures, the closing count, errors and progress go to standard error; --undo prints its failures and its count on standard output.</source>
        <translation>--list e --rename stampano una riga per ogni file modulo: il suo percorso, una tabulazione, il nuovo percorso e un a capo. Una tabulazione, un a capo o una barra rovesciata all’interno di un percorso viene scritta come \t, \n o \\, ogni altro byte di controllo o DEL come \x seguito da due cifre esadecimali (\x1b), e così ogni byte di un carattere di controllo C1 (\xc2\x9b) e ogni byte da 0x80 a 0x9F fuori da UTF-8, così che nessuna riga possa spostare il cursore o modificare il terminale. Le rinomine non riuscite, il conteggio finale, gli errori e l’avanzamento vanno sullo standard error; --undo stampa i ripristini non riusciti e il suo conteggio sullo standard output.</translation>
    </message>
    <message>
        <source>RUN</source>
        <extracomment>The name of the argument of --undo in the usage lines of --help: a run&apos;s number, as --history shows it. The mistakes use the same word.</extracomment>
        <translation>RUN</translation>
    </message>
    <message>
        <source>--version takes no other argument</source>
        <translation>--version non accetta altri argomenti</translation>
    </message>
    <message>
        <source>%1 takes one RUN at most</source>
        <translation>%1 accetta al massimo un RUN</translation>
    </message>
    <message>
        <source>RUN is the number of a run that --history shows, not &apos;%1&apos;</source>
        <translation>RUN è il numero di una serie mostrato da --history, non «%1»</translation>
    </message>
    <message>
        <source>Take back the most recent rename run not undone yet, from the window or --rename, or run RUN of --history: every file goes back to its old name, last move first, never over another file.</source>
        <translation>Annulla l’ultima serie di rinomine non ancora annullata, fatta dalla finestra o con --rename, o la serie RUN di --history: ogni file torna al suo vecchio nome, a partire dall’ultimo spostato, mai sopra un altro file.</translation>
    </message>
    <message>
        <source>With --list or --rename: take each FOLDER with all its subfolders, depth first: a folder&apos;s module files, then its subfolders in order. Links to folders are not followed; a subfolder that cannot be read is named on standard error, the rest is taken, and the exit status is 1.</source>
        <translation>Con --list o --rename: prende ogni CARTELLA con tutte le sue sottocartelle, prima in profondità: i file modulo di una cartella, poi le sue sottocartelle in ordine. I collegamenti a cartelle non vengono seguiti; una sottocartella che non si può leggere viene nominata sullo standard error, il resto viene preso e lo stato di uscita è 1.</translation>
    </message>
    <message>
        <source>the same, subfolders and all</source>
        <translation>lo stesso, sottocartelle comprese</translation>
    </message>
    <message>
        <source>--recursive goes only with %1</source>
        <translation>--recursive si può usare solo con %1</translation>
    </message>
    <message>
        <source>--recursive does not go with %1</source>
        <translation>--recursive non si può usare con %1</translation>
    </message>
    <message>
        <source>Add With Subfolders</source>
        <translation>Aggiungi con sottocartelle</translation>
    </message>
    <message>
        <source>%1: %2 folders, %3 module files</source>
        <translation>%1: %2 cartelle, %3 file modulo</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Input numerico non valido</translation>
    </message>
    <message>
        <source>List index out of bounds</source>
        <translation>Indice di elenco fuori dai limiti</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>Impossibile inserire una riga</translation>
    </message>
</context>
<context>
    <name>FolderPanel</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>the line has no checksum</source>
        <translation>la riga non ha un codice di controllo</translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation>il codice di controllo non corrisponde</translation>
    </message>
    <message>
        <source>a line follows the closing line</source>
        <translation>una riga segue la riga di chiusura</translation>
    </message>
    <message>
        <source>this kind of line has no place here</source>
        <translation>questo tipo di riga non va qui</translation>
    </message>
    <message>
        <source>%1 takes %2 fields</source>
        <translation>%1 richiede %2 campi</translation>
    </message>
    <message>
        <source>this is not a journal of Vellicor</source>
        <translation>questo non è un registro di Vellicor</translation>
    </message>
    <message>
        <source>this version of the journal is unknown</source>
        <translation>questa versione del registro è sconosciuta</translation>
    </message>
    <message>
        <source>the kind of journal is unknown</source>
        <translation>il tipo di registro è sconosciuto</translation>
    </message>
    <message>
        <source>the starting time is malformed</source>
        <translation>l’ora di inizio non è valida</translation>
    </message>
    <message>
        <source>the name of the run&apos;s journal is malformed</source>
        <translation>il nome del registro della serie non è valido</translation>
    </message>
    <message>
        <source>an entry follows the end of the plan</source>
        <translation>una voce segue la fine del piano</translation>
    </message>
    <message>
        <source>entry %1 was expected</source>
        <translation>era attesa la voce %1</translation>
    </message>
    <message>
        <source>the file&apos;s identity is malformed</source>
        <translation>l’identità del file non è valida</translation>
    </message>
    <message>
        <source>a path is malformed</source>
        <translation>un percorso non è valido</translation>
    </message>
    <message>
        <source>a checksum follows the end of the plan</source>
        <translation>un codice di controllo segue la fine del piano</translation>
    </message>
    <message>
        <source>a checksum belongs right after its entry</source>
        <translation>un codice di controllo deve seguire subito la sua voce</translation>
    </message>
    <message>
        <source>the content&apos;s checksum is malformed</source>
        <translation>il codice di controllo del contenuto non è valido</translation>
    </message>
    <message>
        <source>the plan ends twice</source>
        <translation>il piano finisce due volte</translation>
    </message>
    <message>
        <source>the plan holds %1 entries</source>
        <translation>il piano contiene %1 voci</translation>
    </message>
    <message>
        <source>a move is marked before the plan is whole</source>
        <translation>uno spostamento è segnato prima che il piano sia completo</translation>
    </message>
    <message>
        <source>the entry number is malformed</source>
        <translation>il numero della voce non è valido</translation>
    </message>
    <message>
        <source>the plan has no entry %1</source>
        <translation>il piano non ha la voce %1</translation>
    </message>
    <message>
        <source>entry %1 is marked twice</source>
        <translation>la voce %1 è segnata due volte</translation>
    </message>
    <message>
        <source>the run ends before the plan is whole</source>
        <translation>la serie finisce prima che il piano sia completo</translation>
    </message>
    <message>
        <source>the closing count is not the %1 marks above it</source>
        <translation>il conteggio finale non corrisponde ai %1 segni precedenti</translation>
    </message>
    <message>
        <source>the count of files left behind is malformed</source>
        <translation>il numero di file non ripristinati non è valido</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>%1 is writable by other users</source>
        <translation>%1 è scrivibile da altri utenti</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 è un collegamento simbolico</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: impossibile leggere (%2)</translation>
    </message>
    <message>
        <source>this is the journal of an undo, not of a run</source>
        <translation>questo è il registro di un annullamento, non di una serie</translation>
    </message>
    <message>
        <source>the plan is cut short</source>
        <translation>il piano è troncato</translation>
    </message>
    <message>
        <source>this is the journal of a run, not of an undo</source>
        <translation>questo è il registro di una serie, non di un annullamento</translation>
    </message>
    <message>
        <source>this undo belongs to another run</source>
        <translation>questo annullamento appartiene a un’altra serie</translation>
    </message>
    <message>
        <source>the run has no entry %1</source>
        <translation>la serie non ha la voce %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep its journal in</source>
        <translation>non c’è una cartella home in cui tenere il suo registro</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>la cartella %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be used (%2)</source>
        <translation>impossibile usare la cartella %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read (%2)</source>
        <translation>impossibile leggere la cartella %1 (%2)</translation>
    </message>
    <message>
        <source>no journal can be made in %1 (%2)</source>
        <translation>impossibile creare un registro in %1 (%2)</translation>
    </message>
    <message>
        <source>its journal cannot be written in %1 (%2)</source>
        <translation>impossibile scrivere il suo registro in %1 (%2)</translation>
    </message>
    <message>
        <source>the journal %1 cannot be made (%2)</source>
        <translation>impossibile creare il registro %1 (%2)</translation>
    </message>
    <message>
        <source>the journal %1 cannot be written (%2)</source>
        <translation>impossibile scrivere il registro %1 (%2)</translation>
    </message>
    <message>
        <source>no run is recorded in %1</source>
        <translation>nessuna serie registrata in %1</translation>
    </message>
    <message>
        <source>another undo is going on in %1</source>
        <translation>un altro annullamento è in corso in %1</translation>
    </message>
    <message>
        <source>the run of %1 is still going on</source>
        <translation>la serie del registro %1 è ancora in corso</translation>
    </message>
    <message>
        <source>every run recorded in %1 is undone already</source>
        <translation>tutte le serie registrate in %1 sono già annullate</translation>
    </message>
    <message>
        <source>run %1 is not recorded in %2</source>
        <translation>la serie %1 non è registrata in %2</translation>
    </message>
    <message>
        <source>run %1 recorded in %2 is undone already</source>
        <translation>la serie %1 registrata in %2 è già annullata</translation>
    </message>
    <message>
        <source>a birth time belongs right after its entry</source>
        <translation>una data di creazione va subito dopo la sua voce</translation>
    </message>
    <message>
        <source>the folder %1 is on FAT through fusefat, which cannot keep a journal</source>
        <translation>la cartella %1 è su FAT tramite fusefat, che non può tenere un registro</translation>
    </message>
    <message>
        <source>an inode generation belongs right after its entry</source>
        <translation>una generazione di inode va subito dopo la sua voce</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vellicor Ver %1</source>
        <translation>Vellicor versione %1</translation>
    </message>
    <message>
        <source>Module files</source>
        <translation>File modulo</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Changes The Drive</source>
        <translation>Cambia l’unità</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Files That Are About To Be Renamed</source>
        <translation>I file che stanno per essere rinominati</translation>
    </message>
    <message>
        <source>Files to be renamed</source>
        <translation>File da rinominare</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Adding All The Files From The Selected Directory To The : &quot;Files To Be Renamed&quot; List</source>
        <translation>Aggiunge tutti i file della cartella selezionata all’elenco «File da rinominare»</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Clears The : &quot;Files To Be Renamed&quot; List</source>
        <translation>Svuota l’elenco «File da rinominare»</translation>
    </message>
    <message>
        <source>This Is How The New Files Will Be Named</source>
        <translation>Ecco come verranno chiamati i nuovi file</translation>
    </message>
    <message>
        <source>New file names</source>
        <translation>Nuovi nomi dei file</translation>
    </message>
    <message>
        <source>Generate List</source>
        <translation>Genera elenco</translation>
    </message>
    <message>
        <source>This Button Generates A List Of The New Renamed File Names</source>
        <translation>Genera un elenco con i nuovi nomi dei file</translation>
    </message>
    <message>
        <source>New File Name</source>
        <translation>Nuovo nome file</translation>
    </message>
    <message>
        <source>Manual Edit Of The New File Name</source>
        <translation>Modifica manuale del nuovo nome file</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Nuovo nome file</translation>
    </message>
    <message>
        <source>Confirm The Update Of Your New File Name</source>
        <translation>Conferma la modifica del nuovo nome file</translation>
    </message>
    <message>
        <source>UpDate</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Rename All Files</source>
        <translation>Rinomina tutti i file</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Exit The Program Without Renaming</source>
        <translation>Esce dal programma senza rinominare nulla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Select The Directory Where The Module Files Are</source>
        <translation>Selezionare la cartella in cui si trovano i file modulo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>S&amp;vuota</translation>
    </message>
    <message>
        <source>&amp;Generate List</source>
        <translation>&amp;Genera elenco</translation>
    </message>
    <message>
        <source>&lt;--     &amp;UpDate       </source>
        <translation>&lt;--  Aggi&amp;orna  </translation>
    </message>
    <message>
        <source>&amp;Rename All Files</source>
        <translation>&amp;Rinomina tutti i file</translation>
    </message>
    <message>
        <source>Finishes The Process By Renaming All The Files In The Upper Table To The Names In The Lower One</source>
        <translation>Conclude l’operazione rinominando tutti i file dell’elenco in alto con i nomi dell’elenco in basso</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>Get Some Info On How To Use This Utility</source>
        <translation>Informazioni su come usare questo programma</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Undo Rename All Files</source>
        <translation>&amp;Annulla la rinomina</translation>
    </message>
    <message>
        <source>Not renamed: %1</source>
        <translation>Non rinominato: %1</translation>
    </message>
    <message>
        <source>Left alone: it keeps its name.</source>
        <translation>Lasciato com’è: mantiene il suo nome.</translation>
    </message>
    <message numerus="yes">
        <source>Run %1: %n file renamed in %2</source>
        <translation>
            <numerusform>Serie %1: %n file rinominato in %2</numerusform>
            <numerusform>Serie %1: %n file rinominati in %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Run %1: %n files renamed in %2</source>
        <translation>
            <numerusform>Serie %1: %n file rinominato in %2</numerusform>
            <numerusform>Serie %1: %n file rinominati in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Delete From The Lists</source>
        <translation>&amp;Togli dalle liste</translation>
    </message>
    <message>
        <source>Add With &amp;Subfolders</source>
        <translation>Aggiungi con &amp;sottocartelle</translation>
    </message>
    <message>
        <source>Adds the module files of this folder and of every folder below it.</source>
        <translation>Aggiunge i file modulo di questa cartella e di tutte le cartelle al suo interno.</translation>
    </message>
    <message>
        <source>These folders could not be read, so their files were not added:%1</source>
        <translation>Queste cartelle non si sono potute leggere, quindi i loro file non sono stati aggiunti:%1</translation>
    </message>
    <message>
        <source>All The Module Files (IT, XM, S3M, MOD, MPTM And More) Found In Your Directory</source>
        <translation>Tutti i file modulo (IT, XM, S3M, MOD, MPTM e altri) trovati nella cartella</translation>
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
 
  Questo piccolo programma legge i titoli dei brani dai file modulo
  («IT», «XM», «S3M», «MOD», «MPTM» e ogni altro formato
  che il lettore di moduli libopenmpt riproduce, come «669», «MTM» o «MED»)
  e rinomina i file con i titoli dei brani.
  Così è più facile tenere in ordine il proprio lavoro.
 
1.Andare nella cartella in cui si tengono i file modulo.
  L’elenco delle unità offre anche la cartella home e la cartella della
  musica, e le cartelle o i file modulo trascinati sulla finestra dal
  gestore di file vengono aggiunti.
2.Premere il pulsante «Aggiungi» per aggiungere i file all’elenco.
  Si possono aggiungere file da più di una cartella; un file che è già
  nell’elenco non viene aggiunto di nuovo.
  «Aggiungi con sottocartelle» (Ctrl+Maiusc+A, o il menu dell’albero
  delle cartelle o dell’elenco dei file) aggiunge la cartella con tutte
  quelle al suo interno.
3.Premere il pulsante «Genera elenco» per creare l’elenco dei nuovi nomi.
  Ogni nuovo nome termina con il formato del suo modulo:
  .IT, .XM, .S3M, .MOD, .MPTM,
  .669, .MTM e così via.
  Da questo momento non si possono aggiungere altri file, e i due
  elenchi sono collegati: facendo clic su un file se ne vede anche
  il vecchio o il nuovo nome.
4.A volte i titoli dei brani contengono i caratteri . &quot; * / \ ? o caratteri
  di controllo, che non sono ammessi nei nomi dei file: il programma
  converte ognuno in un «!»; tutti gli altri, come :, restano.
  Quando due titoli danno lo stesso nome, o il nome che un altro file
  mantiene, il programma aggiunge il numero più basso a partire da «2»
  che rende il nome unico: Song, Song2, Song3.
5.Si può modificare a mano l’elenco dei nuovi nomi per correggere questi problemi:
  selezionare il nome in uno dei due elenchi, scrivere il nuovo nome nella
  casella di modifica e fare clic sul pulsante «Aggiorna» o premere Invio.
  Il tasto Canc toglie il file scelto da entrambi gli elenchi prima dell’avvio.
6.Finite le modifiche a mano,
  premere il pulsante «Rinomina tutti i file».
  Ogni file che non si può rinominare viene mostrato con il motivo;
  «Salta il resto» li mostra tutti in un elenco alla fine.
7.Per annullare una serie, scegliere «Annulla la rinomina» quando finisce
  o dal menu di uno dei due elenchi, oppure premere Ctrl+Z; in un terminale,
  «vellicor --undo» fa lo stesso. «Svuota» inizia un nuovo lavoro.
8.Per ascoltare un modulo, sceglierne la riga e premere «Riproduci» accanto alla
  casella di modifica (Alt+P), premere Spazio sulla riga o scegliere «Riproduci»
  dal menu di uno dei due elenchi. Scegliere un’altra riga mentre uno suona
  riproduce quella; «Ferma» lo termina.
 
                                             Realizzato da Kelvorth </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>No sound device: modules cannot be played here.</source>
        <translation>Nessun dispositivo audio: qui non si possono riprodurre moduli.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Ri&amp;produci</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>Ferma la riproduzione</translation>
    </message>
    <message>
        <source>Play the module</source>
        <translation>Riproduci il modulo</translation>
    </message>
    <message>
        <source>Stops the module playing</source>
        <translation>Ferma la riproduzione del modulo</translation>
    </message>
    <message>
        <source>Plays the module of the selected row</source>
        <translation>Riproduce il modulo della riga scelta</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Skip the Rest</source>
        <translation>&amp;Salta il resto</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla la rinomina</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Errori</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>There can only be one dot (&quot;.&quot;) in a file name</source>
        <translation>Un nome file può contenere un solo punto («.»)</translation>
    </message>
    <message>
        <source>Error Converting %1 InTo %2</source>
        <translation>Errore nel rinominare %1 in %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Files Renamed.</source>
        <translation>
            <numerusform>%n file rinominato.</numerusform>
            <numerusform>%n file rinominati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files Restored.</source>
        <translation>
            <numerusform>%n file ripristinato.</numerusform>
            <numerusform>%n file ripristinati.</numerusform>
        </translation>
    </message>
    <message>
        <source>This run cannot be undone: %1.</source>
        <translation>Questa serie di rinomine non potrà essere annullata: %1.</translation>
    </message>
    <message>
        <source>It is no longer the file that was renamed.</source>
        <translation>Non è più il file che è stato rinominato.</translation>
    </message>
    <message>
        <source>A file or folder of that name exists.</source>
        <translation>Esiste già un file o una cartella con quel nome.</translation>
    </message>
    <message>
        <source>A folder of that name exists.</source>
        <translation>Esiste già una cartella con quel nome.</translation>
    </message>
    <message>
        <source>The file, or the folder it is to go into, does not exist.</source>
        <translation>Il file, o la cartella in cui deve andare, non esiste.</translation>
    </message>
    <message>
        <source>A part of the new path is not a folder.</source>
        <translation>Una parte del nuovo percorso non è una cartella.</translation>
    </message>
    <message>
        <source>Permission denied: the file or its folder may not be changed.</source>
        <translation>Permesso negato: il file o la sua cartella non si possono modificare.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>Il file system è di sola lettura.</translation>
    </message>
    <message>
        <source>The new name is too long.</source>
        <translation>Il nuovo nome è troppo lungo.</translation>
    </message>
    <message>
        <source>The new name is not valid there.</source>
        <translation>Il nuovo nome non è valido in quella posizione.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>The disk quota is used up.</source>
        <translation>La quota del disco è esaurita.</translation>
    </message>
    <message>
        <source>The file or folder is in use.</source>
        <translation>Il file o la cartella è in uso.</translation>
    </message>
    <message>
        <source>The path has too many symbolic links.</source>
        <translation>Il percorso ha troppi collegamenti simbolici.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The system&apos;s own words for why a file could not be renamed, and a full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>&quot; (double quote)</source>
        <translation>&quot; (virgolette doppie)</translation>
    </message>
    <message>
        <source>? (question mark)</source>
        <translation>? (punto interrogativo)</translation>
    </message>
    <message>
        <source>* (asterisk)</source>
        <translation>* (asterisco)</translation>
    </message>
    <message>
        <source>No Extension Found</source>
        <translation>Nessuna estensione trovata</translation>
    </message>
    <message>
        <source>Illegal Character Found: %1</source>
        <translation>Trovato un carattere non consentito: %1</translation>
    </message>
    <message>
        <source>Nothing to undo: %1.</source>
        <translation>Niente da annullare: %1.</translation>
    </message>
    <message>
        <source>%1; nothing was undone.</source>
        <translation>%1; non è stato annullato nulla.</translation>
    </message>
    <message>
        <source>runs are not journalled here</source>
        <translation>qui le serie non vengono registrate</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 non può essere riprodotto: %2</translation>
    </message>
    <message>
        <source>not a module</source>
        <translation>non è un modulo</translation>
    </message>
    <message>
        <source>No sound device is available.</source>
        <translation>Nessun dispositivo audio disponibile.</translation>
    </message>
</context>
<context>
    <name>ProgressBox</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 folders, %2 module files</source>
        <translation>%1 cartelle, %2 file modulo</translation>
    </message>
</context>
</TS>
