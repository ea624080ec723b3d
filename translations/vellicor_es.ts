<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>With --list or --rename: end each path with a zero byte instead of a tab or a line feed, and write paths without escapes (for xargs -0 and the like).</source>
        <translation>Con --list o --rename: termina cada ruta con un byte nulo en lugar de un tabulador o un salto de línea, y escribe las rutas sin secuencias de escape (para xargs -0 y similares).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Exit status: 0 when all went well, 1 when a file could not be read, renamed or restored, 2 for a mistake on the command line (an unknown option, a FOLDER that cannot be opened).</source>
        <translation>Estado de salida: 0 si todo fue bien, 1 si no se pudo leer, renombrar o restaurar un archivo, 2 si hay un error en la línea de órdenes (una opción desconocida, una CARPETA que no se puede abrir).</translation>
    </message>
    <message>
        <source>open the window there</source>
        <translation>abrir la ventana allí</translation>
    </message>
    <message>
        <source>show what the files would be called</source>
        <translation>mostrar cómo se llamarían los archivos</translation>
    </message>
    <message>
        <source>rename them</source>
        <translation>renombrarlos</translation>
    </message>
    <message>
        <source>take that back</source>
        <translation>deshacerlo</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>The name of the folder argument in the usage lines of --help; the other texts of --help and the mistakes use the same word.</extracomment>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <translation>%1 y %2 no se pueden usar juntas</translation>
    </message>
    <message>
        <source>--null goes only with %1</source>
        <translation>--null solo se puede usar con %1</translation>
    </message>
    <message>
        <source>the window opens one FOLDER; %1 take several</source>
        <translation>la ventana abre una sola CARPETA; %1 admiten varias</translation>
    </message>
    <message>
        <source>%1 needs at least one FOLDER</source>
        <translation>%1 necesita al menos una CARPETA</translation>
    </message>
    <message>
        <source>%1 takes no FOLDER</source>
        <translation>%1 no admite ninguna CARPETA</translation>
    </message>
    <message>
        <source>--null does not go with %1</source>
        <translation>--null no se puede usar con %1</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation>no se puede abrir la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Generate List</source>
        <translation>Generar lista</translation>
    </message>
    <message>
        <source>no module files in the folders given</source>
        <translation>no hay archivos de módulo en las carpetas indicadas</translation>
    </message>
    <message>
        <source>Rename All Files</source>
        <translation>Renombrar todos los archivos</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 de %3</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>Print each module file of the FOLDERs, in the order the window lists them, with the new path that Generate List gives it. Nothing is renamed.</source>
        <translation>Muestra cada archivo de módulo de las CARPETAS, en el orden en que los lista la ventana, con la ruta nueva que le da «Generar lista». No se renombra nada.</translation>
    </message>
    <message>
        <source>Print the same rows, then rename every file as Rename All Files does: never replacing a file, reporting each one that cannot be renamed, and closing with the count.</source>
        <translation>Muestra las mismas filas y luego renombra cada archivo como lo hace «Renombrar todos los archivos»: sin reemplazar nunca ningún archivo, avisando de cada uno que no se pueda renombrar y terminando con el recuento.</translation>
    </message>
    <message>
        <source>List the recent rename runs: when, how many files moved, and whether undone.</source>
        <translation>Lista las últimas tandas de cambios de nombre: cuándo, cuántos archivos se movieron y si se deshicieron.</translation>
    </message>
    <message>
        <source>(time unknown)</source>
        <translation>(hora desconocida)</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>en curso</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminada</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrumpida</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>deshecha</translation>
    </message>
    <message>
        <source>undo interrupted</source>
        <translation>deshacer interrumpido</translation>
    </message>
    <message numerus="yes">
        <source>%n file moved</source>
        <translation>
            <numerusform>%n archivo movido</numerusform>
            <numerusform>%n archivos movidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files moved</source>
        <translation>
            <numerusform>%n archivo movido</numerusform>
            <numerusform>%n archivos movidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folder</source>
        <translation>
            <numerusform>y %n carpeta más</numerusform>
            <numerusform>y %n carpetas más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folders</source>
        <translation>
            <numerusform>y %n carpeta más</numerusform>
            <numerusform>y %n carpetas más</numerusform>
        </translation>
    </message>
    <message>
        <source>neither XDG_STATE_HOME nor HOME is set, so there are no journals</source>
        <translation>no está definida ni XDG_STATE_HOME ni HOME, así que no hay registros</translation>
    </message>
    <message>
        <source>%1; nothing was undone</source>
        <translation>%1; no se deshizo nada</translation>
    </message>
    <message>
        <source>nothing to undo: %1</source>
        <translation>nada que deshacer: %1</translation>
    </message>
    <message>
        <source>Vellicor renames tracker module files (*.it, *.xm, *.s3m, *.mod, *.mptm) after the song title in each file&apos;s header, without ever replacing a file. Without a command it opens its window in FOLDER, or in the current folder when none is given.</source>
        <translation>Vellicor renombra los archivos de módulo de tracker (*.it, *.xm, *.s3m, *.mod, *.mptm) según el título de la canción que figura en la cabecera de cada archivo, sin reemplazar nunca ningún archivo. Sin una orden, abre su ventana en CARPETA o, si no se indica ninguna, en la carpeta actual.</translation>
    </message>
    <message numerus="yes">
        <source>partly undone (%n left)</source>
        <translation>
            <numerusform>deshecha en parte (queda %n)</numerusform>
            <numerusform>deshecha en parte (quedan %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>valor inesperado después de «%1»</translation>
    </message>
    <message>
        <source>no run is recorded in %1</source>
        <translation>no hay ninguna tanda registrada en %1</translation>
    </message>
    <message>
        <source>--list and --rename print one row per module file: its path, a tab, the new path and a line feed. A tab, a line feed or a backslash inside a path is written as \t, \n or \\, any other control byte or DEL as \x and two hexadecimal digits (\x1b), and so is each byte of a C1 control character (\xc2\x9b) and each byte from 0x80 to 0x9F outside UTF-8, so that no row can move the cursor or change the terminal. Their failures, the closing count, errors and progress go to standard error; --undo prints its failures and its count on standard output.</source>
        <translation>--list y --rename muestran una fila por archivo de módulo: su ruta, un tabulador, la ruta nueva y un salto de línea. Un tabulador, un salto de línea o una barra invertida dentro de una ruta se escribe como \t, \n o \\, y cualquier otro byte de control o DEL como \x seguido de dos dígitos hexadecimales (\x1b), igual que cada byte de un carácter de control C1 (\xc2\x9b) y cada byte de 0x80 a 0x9F fuera de UTF-8, para que ninguna fila pueda mover el cursor ni cambiar el terminal. Sus fallos, el recuento final, los errores y el progreso van a la salida de error estándar; --undo muestra sus fallos y su recuento en la salida estándar.</translation>
    </message>
    <message>
        <source>RUN</source>
        <extracomment>The name of the argument of --undo in the usage lines of --help: a run&apos;s number, as --history shows it. The mistakes use the same word.</extracomment>
        <translation>RUN</translation>
    </message>
    <message>
        <source>--version takes no other argument</source>
        <translation>--version no admite ningún otro argumento</translation>
    </message>
    <message>
        <source>%1 takes one RUN at most</source>
        <translation>%1 admite como mucho un RUN</translation>
    </message>
    <message>
        <source>RUN is the number of a run that --history shows, not &apos;%1&apos;</source>
        <translation>RUN es el número de una tanda que muestra --history, no «%1»</translation>
    </message>
    <message>
        <source>Take back the most recent rename run not undone yet, from the window or --rename, or run RUN of --history: every file goes back to its old name, last move first, never over another file.</source>
        <translation>Deshace la última tanda de cambios de nombre que aún no se haya deshecho, hecha desde la ventana o con --rename, o la tanda RUN de --history: cada archivo recupera su nombre anterior, empezando por el último movido, nunca encima de otro archivo.</translation>
    </message>
    <message>
        <source>With --list or --rename: take each FOLDER with all its subfolders, depth first: a folder&apos;s module files, then its subfolders in order. Links to folders are not followed; a subfolder that cannot be read is named on standard error, the rest is taken, and the exit status is 1.</source>
        <translation>Con --list o --rename: tomar cada CARPETA con todas sus subcarpetas, primero en profundidad: los archivos de módulo de una carpeta y luego sus subcarpetas en orden. No se siguen los enlaces a carpetas; una subcarpeta que no se puede leer se nombra en la salida de errores, se toma el resto y el estado de salida es 1.</translation>
    </message>
    <message>
        <source>the same, subfolders and all</source>
        <translation>lo mismo, con todas las subcarpetas</translation>
    </message>
    <message>
        <source>--recursive goes only with %1</source>
        <translation>--recursive solo se puede usar con %1</translation>
    </message>
    <message>
        <source>--recursive does not go with %1</source>
        <translation>--recursive no se puede usar con %1</translation>
    </message>
    <message>
        <source>Add With Subfolders</source>
        <translation>Añadir con subcarpetas</translation>
    </message>
    <message>
        <source>%1: %2 folders, %3 module files</source>
        <translation>%1: %2 carpetas, %3 archivos de módulo</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>List index out of bounds</source>
        <translation>Índice de lista fuera de rango</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>No se puede insertar una línea</translation>
    </message>
</context>
<context>
    <name>FolderPanel</name>
    <message>
        <source>Home</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>the line has no checksum</source>
        <translation>la línea no tiene suma de comprobación</translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation>la suma de comprobación no coincide</translation>
    </message>
    <message>
        <source>a line follows the closing line</source>
        <translation>hay una línea después de la línea de cierre</translation>
    </message>
    <message>
        <source>this kind of line has no place here</source>
        <translation>este tipo de línea no corresponde aquí</translation>
    </message>
    <message>
        <source>%1 takes %2 fields</source>
        <translation>%1 lleva %2 campos</translation>
    </message>
    <message>
        <source>this is not a journal of Vellicor</source>
        <translation>esto no es un registro de Vellicor</translation>
    </message>
    <message>
        <source>this version of the journal is unknown</source>
        <translation>esta versión del registro es desconocida</translation>
    </message>
    <message>
        <source>the kind of journal is unknown</source>
        <translation>el tipo de registro es desconocido</translation>
    </message>
    <message>
        <source>the starting time is malformed</source>
        <translation>la hora de inicio está mal formada</translation>
    </message>
    <message>
        <source>the name of the run&apos;s journal is malformed</source>
        <translation>el nombre del registro de la tanda está mal formado</translation>
    </message>
    <message>
        <source>an entry follows the end of the plan</source>
        <translation>hay una entrada después del final del plan</translation>
    </message>
    <message>
        <source>entry %1 was expected</source>
        <translation>se esperaba la entrada %1</translation>
    </message>
    <message>
        <source>the file&apos;s identity is malformed</source>
        <translation>la identidad del archivo está mal formada</translation>
    </message>
    <message>
        <source>a path is malformed</source>
        <translation>una ruta está mal formada</translation>
    </message>
    <message>
        <source>a checksum follows the end of the plan</source>
        <translation>hay una suma de comprobación después del final del plan</translation>
    </message>
    <message>
        <source>a checksum belongs right after its entry</source>
        <translation>una suma de comprobación debe ir justo después de su entrada</translation>
    </message>
    <message>
        <source>the content&apos;s checksum is malformed</source>
        <translation>la suma de comprobación del contenido está mal formada</translation>
    </message>
    <message>
        <source>the plan ends twice</source>
        <translation>el plan termina dos veces</translation>
    </message>
    <message>
        <source>the plan holds %1 entries</source>
        <translation>el plan contiene %1 entradas</translation>
    </message>
    <message>
        <source>a move is marked before the plan is whole</source>
        <translation>hay un movimiento marcado antes de que el plan esté completo</translation>
    </message>
    <message>
        <source>the entry number is malformed</source>
        <translation>el número de entrada está mal formado</translation>
    </message>
    <message>
        <source>the plan has no entry %1</source>
        <translation>el plan no tiene la entrada %1</translation>
    </message>
    <message>
        <source>entry %1 is marked twice</source>
        <translation>la entrada %1 está marcada dos veces</translation>
    </message>
    <message>
        <source>the run ends before the plan is whole</source>
        <translation>la tanda termina antes de que el plan esté completo</translation>
    </message>
    <message>
        <source>the closing count is not the %1 marks above it</source>
        <translation>el recuento final no coincide con las %1 marcas anteriores</translation>
    </message>
    <message>
        <source>the count of files left behind is malformed</source>
        <translation>el número de archivos no restaurados está mal formado</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>%1 is writable by other users</source>
        <translation>otros usuarios pueden escribir en %1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 es un enlace simbólico</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: no se puede leer (%2)</translation>
    </message>
    <message>
        <source>this is the journal of an undo, not of a run</source>
        <translation>este es el registro de una operación de deshacer, no de una tanda</translation>
    </message>
    <message>
        <source>the plan is cut short</source>
        <translation>el plan está incompleto</translation>
    </message>
    <message>
        <source>this is the journal of a run, not of an undo</source>
        <translation>este es el registro de una tanda, no de una operación de deshacer</translation>
    </message>
    <message>
        <source>this undo belongs to another run</source>
        <translation>esta operación de deshacer pertenece a otra tanda</translation>
    </message>
    <message>
        <source>the run has no entry %1</source>
        <translation>la tanda no tiene la entrada %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep its journal in</source>
        <translation>no hay una carpeta personal donde guardar su registro</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>la carpeta %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be used (%2)</source>
        <translation>no se puede usar la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read (%2)</source>
        <translation>no se puede leer la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>no journal can be made in %1 (%2)</source>
        <translation>no se puede crear un registro en %1 (%2)</translation>
    </message>
    <message>
        <source>its journal cannot be written in %1 (%2)</source>
        <translation>no se puede escribir su registro en %1 (%2)</translation>
    </message>
    <message>
        <source>the journal %1 cannot be made (%2)</source>
        <translation>no se puede crear el registro %1 (%2)</translation>
    </message>
    <message>
        <source>the journal %1 cannot be written (%2)</source>
        <translation>no se puede escribir el registro %1 (%2)</translation>
    </message>
    <message>
        <source>no run is recorded in %1</source>
        <translation>no hay ninguna tanda registrada en %1</translation>
    </message>
    <message>
        <source>another undo is going on in %1</source>
        <translation>hay otra operación de deshacer en curso en %1</translation>
    </message>
    <message>
        <source>the run of %1 is still going on</source>
        <translation>la tanda del registro %1 sigue en curso</translation>
    </message>
    <message>
        <source>every run recorded in %1 is undone already</source>
        <translation>todas las tandas registradas en %1 ya se han deshecho</translation>
    </message>
    <message>
        <source>run %1 is not recorded in %2</source>
        <translation>la tanda %1 no está registrada en %2</translation>
    </message>
    <message>
        <source>run %1 recorded in %2 is undone already</source>
        <translation>la tanda %1 registrada en %2 ya está deshecha</translation>
    </message>
    <message>
        <source>a birth time belongs right after its entry</source>
        <translation>una fecha de creación va justo después de su entrada</translation>
    </message>
    <message>
        <source>the folder %1 is on FAT through fusefat, which cannot keep a journal</source>
        <translation>la carpeta %1 está en FAT mediante fusefat, que no puede llevar un registro</translation>
    </message>
    <message>
        <source>an inode generation belongs right after its entry</source>
        <translation>una generación de inodo va justo después de su entrada</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vellicor Ver %1</source>
        <translation>Vellicor versión %1</translation>
    </message>
    <message>
        <source>Module files</source>
        <translation>Archivos de módulo</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Changes The Drive</source>
        <translation>Cambia la unidad</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Files That Are About To Be Renamed</source>
        <translation>Los archivos que se van a renombrar</translation>
    </message>
    <message>
        <source>Files to be renamed</source>
        <translation>Archivos que se van a renombrar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Adding All The Files From The Selected Directory To The : &quot;Files To Be Renamed&quot; List</source>
        <translation>Añade todos los archivos de la carpeta seleccionada a la lista «Archivos que se van a renombrar»</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Clears The : &quot;Files To Be Renamed&quot; List</source>
        <translation>Vacía la lista «Archivos que se van a renombrar»</translation>
    </message>
    <message>
        <source>This Is How The New Files Will Be Named</source>
        <translation>Así se llamarán los archivos</translation>
    </message>
    <message>
        <source>New file names</source>
        <translation>Nombres de archivo nuevos</translation>
    </message>
    <message>
        <source>Generate List</source>
        <translation>Generar lista</translation>
    </message>
    <message>
        <source>This Button Generates A List Of The New Renamed File Names</source>
        <translation>Genera una lista con los nombres de archivo nuevos</translation>
    </message>
    <message>
        <source>New File Name</source>
        <translation>Nombre de archivo nuevo</translation>
    </message>
    <message>
        <source>Manual Edit Of The New File Name</source>
        <translation>Edición manual del nombre de archivo nuevo</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Nombre de archivo nuevo</translation>
    </message>
    <message>
        <source>Confirm The Update Of Your New File Name</source>
        <translation>Confirma el cambio de su nombre de archivo nuevo</translation>
    </message>
    <message>
        <source>UpDate</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Rename All Files</source>
        <translation>Renombrar todos los archivos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit The Program Without Renaming</source>
        <translation>Sale del programa sin renombrar nada</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Select The Directory Where The Module Files Are</source>
        <translation>Seleccione la carpeta donde están los archivos de módulo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>&amp;Generate List</source>
        <translation>&amp;Generar lista</translation>
    </message>
    <message>
        <source>&lt;--     &amp;UpDate       </source>
        <translation>&lt;--  Ac&amp;tualizar  </translation>
    </message>
    <message>
        <source>&amp;Rename All Files</source>
        <translation>&amp;Renombrar todos los archivos</translation>
    </message>
    <message>
        <source>Finishes The Process By Renaming All The Files In The Upper Table To The Names In The Lower One</source>
        <translation>Termina el proceso renombrando todos los archivos de la lista de arriba con los nombres de la lista de abajo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Get Some Info On How To Use This Utility</source>
        <translation>Información sobre cómo usar esta utilidad</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo Rename All Files</source>
        <translation>&amp;Deshacer el renombrado</translation>
    </message>
    <message>
        <source>Not renamed: %1</source>
        <translation>No renombrado: %1</translation>
    </message>
    <message>
        <source>Left alone: it keeps its name.</source>
        <translation>Sin cambios: conserva su nombre.</translation>
    </message>
    <message numerus="yes">
        <source>Run %1: %n file renamed in %2</source>
        <translation>
            <numerusform>Tanda %1: %n archivo renombrado en %2</numerusform>
            <numerusform>Tanda %1: %n archivos renombrados en %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Run %1: %n files renamed in %2</source>
        <translation>
            <numerusform>Tanda %1: %n archivo renombrado en %2</numerusform>
            <numerusform>Tanda %1: %n archivos renombrados en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Delete From The Lists</source>
        <translation>&amp;Quitar de las listas</translation>
    </message>
    <message>
        <source>Add With &amp;Subfolders</source>
        <translation>Añadir con &amp;subcarpetas</translation>
    </message>
    <message>
        <source>Adds the module files of this folder and of every folder below it.</source>
        <translation>Añade los archivos de módulo de esta carpeta y de todas las carpetas que contiene.</translation>
    </message>
    <message>
        <source>These folders could not be read, so their files were not added:%1</source>
        <translation>Estas carpetas no se pudieron leer, así que sus archivos no se añadieron:%1</translation>
    </message>
    <message>
        <source>All The Module Files (IT, XM, S3M, MOD, MPTM And More) Found In Your Directory</source>
        <translation>Todos los archivos de módulo (IT, XM, S3M, MOD, MPTM y más) encontrados en su carpeta</translation>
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
 
  Esta pequeña utilidad lee el título de las canciones de los archivos
  de módulo («IT», «XM», «S3M», «MOD», «MPTM» y cualquier otro formato
  que reproduzca el reproductor de módulos libopenmpt, como «669», «MTM» o «MED»)
  y renombra los archivos con esos títulos.
  Así es más fácil llevar el control de su trabajo.
 
1.Vaya a la carpeta donde guarda sus archivos de módulo.
  La lista de unidades ofrece también su carpeta personal y su carpeta
  de música, y se añaden las carpetas o los archivos de módulo que arrastre
  desde el gestor de archivos hasta la ventana.
2.Pulse el botón «Añadir» para añadir los archivos a la lista.
  Puede añadir archivos de más de una carpeta; un archivo que ya está
  en la lista no se vuelve a añadir.
  «Añadir con subcarpetas» (Ctrl+Mayús+A, o el menú del árbol de
  carpetas o de la lista de archivos) añade la carpeta con todas las
  que contiene.
3.Pulse el botón «Generar lista» para crear la lista de nombres nuevos.
  Cada nombre nuevo termina con el formato de su módulo:
  .IT, .XM, .S3M, .MOD, .MPTM,
  .669, .MTM, etcétera.
  A partir de ese momento no puede añadir más archivos, y las dos
  listas quedan enlazadas: al pulsar en un archivo se ve también
  su nombre anterior o el nuevo.
4.A veces los títulos de las canciones contienen los caracteres . &quot; * / \ ?
  o caracteres de control, que no están permitidos en los nombres de
  archivo: la utilidad convierte cada uno en un «!»; los demás, como :, quedan.
  Cuando dos títulos dan el mismo nombre, o el nombre que otro archivo
  conserva, la utilidad añade el menor número desde «2» que haga único
  el nombre: Song, Song2, Song3.
5.Puede editar a mano la lista de nombres nuevos para corregir estos problemas:
  seleccione el nombre en una de las listas, escriba el nombre nuevo en el
  cuadro de edición y pulse el botón «Actualizar» o la tecla Intro.
  La tecla Supr quita el archivo elegido de las dos listas antes de renombrar.
6.Cuando termine de cambiar nombres a mano,
  pulse el botón «Renombrar todos los archivos».
  Cada archivo que no se pueda renombrar se muestra con el motivo;
  «Omitir el resto» los muestra todos en una lista al final.
7.Para deshacer una tanda, elija «Deshacer» cuando termine, pulse Ctrl+Z
  o elija «Deshacer el renombrado» en el menú de cualquiera de las listas;
  en un terminal, «vellicor --undo» hace lo mismo. «Vaciar» empieza un
  trabajo nuevo.
8.Para escuchar un módulo, elija su fila y pulse «Reproducir» junto al cuadro
  de edición (Alt+P), pulse Espacio en la fila o elija «Reproducir» en el menú
  de cualquiera de las listas. Elegir otra fila mientras suena uno reproduce
  esa; «Detener» lo termina.
 
                                             Hecho por Kelvorth </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>No sound device: modules cannot be played here.</source>
        <translation>No hay dispositivo de sonido: aquí no se pueden reproducir módulos.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Re&amp;producir</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>Detener la reproducción</translation>
    </message>
    <message>
        <source>Play the module</source>
        <translation>Reproducir el módulo</translation>
    </message>
    <message>
        <source>Stops the module playing</source>
        <translation>Detiene la reproducción del módulo</translation>
    </message>
    <message>
        <source>Plays the module of the selected row</source>
        <translation>Reproduce el módulo de la fila elegida</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Skip the Rest</source>
        <translation>&amp;Omitir el resto</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Fallos</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>There can only be one dot (&quot;.&quot;) in a file name</source>
        <translation>Un nombre de archivo solo puede contener un punto («.»)</translation>
    </message>
    <message>
        <source>Error Converting %1 InTo %2</source>
        <translation>Error al cambiar el nombre de %1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Files Renamed.</source>
        <translation>
            <numerusform>%n archivo renombrado.</numerusform>
            <numerusform>%n archivos renombrados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files Restored.</source>
        <translation>
            <numerusform>%n archivo restaurado.</numerusform>
            <numerusform>%n archivos restaurados.</numerusform>
        </translation>
    </message>
    <message>
        <source>This run cannot be undone: %1.</source>
        <translation>Esta tanda de cambios de nombre no se podrá deshacer: %1.</translation>
    </message>
    <message>
        <source>It is no longer the file that was renamed.</source>
        <translation>Ya no es el archivo que se renombró.</translation>
    </message>
    <message>
        <source>A file or folder of that name exists.</source>
        <translation>Ya existe un archivo o una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>A folder of that name exists.</source>
        <translation>Ya existe una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>The file, or the folder it is to go into, does not exist.</source>
        <translation>El archivo, o la carpeta a la que debe ir, no existe.</translation>
    </message>
    <message>
        <source>A part of the new path is not a folder.</source>
        <translation>Una parte de la ruta nueva no es una carpeta.</translation>
    </message>
    <message>
        <source>Permission denied: the file or its folder may not be changed.</source>
        <translation>Permiso denegado: no se puede modificar el archivo ni su carpeta.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>El sistema de archivos es de solo lectura.</translation>
    </message>
    <message>
        <source>The new name is too long.</source>
        <translation>El nombre nuevo es demasiado largo.</translation>
    </message>
    <message>
        <source>The new name is not valid there.</source>
        <translation>El nombre nuevo no es válido ahí.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The disk quota is used up.</source>
        <translation>La cuota de disco está agotada.</translation>
    </message>
    <message>
        <source>The file or folder is in use.</source>
        <translation>El archivo o la carpeta está en uso.</translation>
    </message>
    <message>
        <source>The path has too many symbolic links.</source>
        <translation>La ruta tiene demasiados enlaces simbólicos.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The system&apos;s own words for why a file could not be renamed, and a full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>&quot; (double quote)</source>
        <translation>&quot; (comillas dobles)</translation>
    </message>
    <message>
        <source>? (question mark)</source>
        <translation>? (signo de interrogación)</translation>
    </message>
    <message>
        <source>* (asterisk)</source>
        <translation>* (asterisco)</translation>
    </message>
    <message>
        <source>No Extension Found</source>
        <translation>No se encontró ninguna extensión</translation>
    </message>
    <message>
        <source>Illegal Character Found: %1</source>
        <translation>Se encontró un carácter no permitido: %1</translation>
    </message>
    <message>
        <source>Nothing to undo: %1.</source>
        <translation>Nada que deshacer: %1.</translation>
    </message>
    <message>
        <source>%1; nothing was undone.</source>
        <translation>%1; no se deshizo nada.</translation>
    </message>
    <message>
        <source>runs are not journalled here</source>
        <translation>aquí no se registran las tandas</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 no se puede reproducir: %2</translation>
    </message>
    <message>
        <source>not a module</source>
        <translation>no es un módulo</translation>
    </message>
    <message>
        <source>No sound device is available.</source>
        <translation>No hay ningún dispositivo de sonido disponible.</translation>
    </message>
</context>
<context>
    <name>ProgressBox</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 folders, %2 module files</source>
        <translation>%1 carpetas, %2 archivos de módulo</translation>
    </message>
</context>
</TS>
