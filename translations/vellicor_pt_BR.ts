<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>With --list or --rename: end each path with a zero byte instead of a tab or a line feed, and write paths without escapes (for xargs -0 and the like).</source>
        <translation>Com --list ou --rename: termina cada caminho com um byte nulo em vez de uma tabulação ou uma quebra de linha e grava os caminhos sem sequências de escape (para xargs -0 e similares).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Exit status: 0 when all went well, 1 when a file could not be read, renamed or restored, 2 for a mistake on the command line (an unknown option, a FOLDER that cannot be opened).</source>
        <translation>Status de saída: 0 se tudo deu certo, 1 se um arquivo não pôde ser lido, renomeado ou restaurado, 2 para um erro na linha de comando (uma opção desconhecida, uma PASTA que não pode ser aberta).</translation>
    </message>
    <message>
        <source>open the window there</source>
        <translation>abre a janela ali</translation>
    </message>
    <message>
        <source>show what the files would be called</source>
        <translation>mostra como os arquivos se chamariam</translation>
    </message>
    <message>
        <source>rename them</source>
        <translation>renomeia os arquivos</translation>
    </message>
    <message>
        <source>take that back</source>
        <translation>desfaz a renomeação</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>The name of the folder argument in the usage lines of --help; the other texts of --help and the mistakes use the same word.</extracomment>
        <translation>PASTA</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <translation>%1 e %2 não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>--null goes only with %1</source>
        <translation>--null só pode ser usada com %1</translation>
    </message>
    <message>
        <source>the window opens one FOLDER; %1 take several</source>
        <translation>a janela abre uma só PASTA; %1 aceitam várias</translation>
    </message>
    <message>
        <source>%1 needs at least one FOLDER</source>
        <translation>%1 precisa de pelo menos uma PASTA</translation>
    </message>
    <message>
        <source>%1 takes no FOLDER</source>
        <translation>%1 não aceita nenhuma PASTA</translation>
    </message>
    <message>
        <source>--null does not go with %1</source>
        <translation>--null não pode ser usada com %1</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemplos:</translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation>não foi possível abrir a pasta %1: %2</translation>
    </message>
    <message>
        <source>Generate List</source>
        <translation>Gerar lista</translation>
    </message>
    <message>
        <source>no module files in the folders given</source>
        <translation>nenhum arquivo de módulo nas pastas indicadas</translation>
    </message>
    <message>
        <source>Rename All Files</source>
        <translation>Renomear todos os arquivos</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 de %3</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>não foi possível gravar na saída padrão</translation>
    </message>
    <message>
        <source>Print each module file of the FOLDERs, in the order the window lists them, with the new path that Generate List gives it. Nothing is renamed.</source>
        <translation>Imprime cada arquivo de módulo das PASTAS, na ordem em que a janela os lista, com o novo caminho que “Gerar lista” lhe dá. Nada é renomeado.</translation>
    </message>
    <message>
        <source>Print the same rows, then rename every file as Rename All Files does: never replacing a file, reporting each one that cannot be renamed, and closing with the count.</source>
        <translation>Imprime as mesmas linhas e depois renomeia cada arquivo como faz “Renomear todos os arquivos”: sem nunca substituir um arquivo, informando cada um que não puder ser renomeado e terminando com a contagem.</translation>
    </message>
    <message>
        <source>List the recent rename runs: when, how many files moved, and whether undone.</source>
        <translation>Lista as últimas rodadas de renomeação: quando, quantos arquivos foram movidos e se foram desfeitas.</translation>
    </message>
    <message>
        <source>(time unknown)</source>
        <translation>(hora desconhecida)</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>em andamento</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>concluída</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompida</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>desfeita</translation>
    </message>
    <message>
        <source>undo interrupted</source>
        <translation>desfazer interrompido</translation>
    </message>
    <message numerus="yes">
        <source>%n file moved</source>
        <translation>
            <numerusform>%n arquivo movido</numerusform>
            <numerusform>%n arquivos movidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files moved</source>
        <translation>
            <numerusform>%n arquivo movido</numerusform>
            <numerusform>%n arquivos movidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folder</source>
        <translation>
            <numerusform>e mais %n pasta</numerusform>
            <numerusform>e mais %n pastas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folders</source>
        <translation>
            <numerusform>e mais %n pasta</numerusform>
            <numerusform>e mais %n pastas</numerusform>
        </translation>
    </message>
    <message>
        <source>neither XDG_STATE_HOME nor HOME is set, so there are no journals</source>
        <translation>nem XDG_STATE_HOME nem HOME estão definidas, então não há registros</translation>
    </message>
    <message>
        <source>%1; nothing was undone</source>
        <translation>%1; nada foi desfeito</translation>
    </message>
    <message>
        <source>nothing to undo: %1</source>
        <translation>nada a desfazer: %1</translation>
    </message>
    <message>
        <source>Vellicor renames tracker module files (*.it, *.xm, *.s3m, *.mod, *.mptm) after the song title in each file&apos;s header, without ever replacing a file. Without a command it opens its window in FOLDER, or in the current folder when none is given.</source>
        <translation>O Vellicor renomeia arquivos de módulo de tracker (*.it, *.xm, *.s3m, *.mod, *.mptm) conforme o título da música no cabeçalho de cada arquivo, sem nunca substituir um arquivo. Sem um comando, ele abre sua janela em PASTA ou, se nenhuma for indicada, na pasta atual.</translation>
    </message>
    <message numerus="yes">
        <source>partly undone (%n left)</source>
        <translation>
            <numerusform>desfeita em parte (falta %n)</numerusform>
            <numerusform>desfeita em parte (faltam %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>valor inesperado depois de “%1”</translation>
    </message>
    <message>
        <source>no run is recorded in %1</source>
        <translation>nenhuma rodada registrada em %1</translation>
    </message>
    <message>
        <source>--list and --rename print one row per module file: its path, a tab, the new path and a line feed. A tab, a line feed or a backslash inside a path is written as \t, \n or \\, any other control byte or DEL as \x and two hexadecimal digits (\x1b), and so is each byte of a C1 control character (\xc2\x9b) and each byte from 0x80 to 0x9F outside UTF-8, so that no row can move the cursor or change the terminal. Their failures, the closing count, errors and progress go to standard error; --undo prints its failures and its count on standard output.</source>
        <translation>--list e --rename imprimem uma linha por arquivo de módulo: seu caminho, uma tabulação, o novo caminho e uma quebra de linha. Uma tabulação, uma quebra de linha ou uma barra invertida dentro de um caminho é escrita como \t, \n ou \\, e qualquer outro byte de controle ou DEL como \x seguido de dois dígitos hexadecimais (\x1b), assim como cada byte de um caractere de controle C1 (\xc2\x9b) e cada byte de 0x80 a 0x9F fora de UTF-8, para que nenhuma linha possa mover o cursor ou alterar o terminal. Suas falhas, a contagem final, os erros e o progresso vão para a saída de erro padrão; --undo imprime suas falhas e sua contagem na saída padrão.</translation>
    </message>
    <message>
        <source>RUN</source>
        <extracomment>The name of the argument of --undo in the usage lines of --help: a run&apos;s number, as --history shows it. The mistakes use the same word.</extracomment>
        <translation>RUN</translation>
    </message>
    <message>
        <source>--version takes no other argument</source>
        <translation>--version não aceita nenhum outro argumento</translation>
    </message>
    <message>
        <source>%1 takes one RUN at most</source>
        <translation>%1 aceita no máximo um RUN</translation>
    </message>
    <message>
        <source>RUN is the number of a run that --history shows, not &apos;%1&apos;</source>
        <translation>RUN é o número de uma rodada que --history mostra, não “%1”</translation>
    </message>
    <message>
        <source>Take back the most recent rename run not undone yet, from the window or --rename, or run RUN of --history: every file goes back to its old name, last move first, never over another file.</source>
        <translation>Desfaz a última rodada de renomeação ainda não desfeita, feita pela janela ou por --rename, ou a rodada RUN de --history: cada arquivo volta ao nome antigo, começando pelo último movido, nunca por cima de outro arquivo.</translation>
    </message>
    <message>
        <source>With --list or --rename: take each FOLDER with all its subfolders, depth first: a folder&apos;s module files, then its subfolders in order. Links to folders are not followed; a subfolder that cannot be read is named on standard error, the rest is taken, and the exit status is 1.</source>
        <translation>Com --list ou --rename: toma cada PASTA com todas as suas subpastas, em profundidade: os arquivos de módulo de uma pasta, depois as suas subpastas em ordem. Links para pastas não são seguidos; uma subpasta que não pode ser lida é nomeada na saída de erro, o resto é tomado e o status de saída é 1.</translation>
    </message>
    <message>
        <source>the same, subfolders and all</source>
        <translation>o mesmo, com todas as subpastas</translation>
    </message>
    <message>
        <source>--recursive goes only with %1</source>
        <translation>--recursive só pode ser usada com %1</translation>
    </message>
    <message>
        <source>--recursive does not go with %1</source>
        <translation>--recursive não pode ser usada com %1</translation>
    </message>
    <message>
        <source>Add With Subfolders</source>
        <translation>Adicionar com subpastas</translation>
    </message>
    <message>
        <source>%1: %2 folders, %3 module files</source>
        <translation>%1: %2 pastas, %3 arquivos de módulo</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica inválida</translation>
    </message>
    <message>
        <source>List index out of bounds</source>
        <translation>Índice da lista fora dos limites</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>Não foi possível inserir uma linha</translation>
    </message>
</context>
<context>
    <name>FolderPanel</name>
    <message>
        <source>Home</source>
        <translation>Pasta pessoal</translation>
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
        <translation>a linha não tem soma de verificação</translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation>a soma de verificação não confere</translation>
    </message>
    <message>
        <source>a line follows the closing line</source>
        <translation>há uma linha depois da linha de encerramento</translation>
    </message>
    <message>
        <source>this kind of line has no place here</source>
        <translation>este tipo de linha não cabe aqui</translation>
    </message>
    <message>
        <source>%1 takes %2 fields</source>
        <translation>%1 leva %2 campos</translation>
    </message>
    <message>
        <source>this is not a journal of Vellicor</source>
        <translation>isto não é um registro do Vellicor</translation>
    </message>
    <message>
        <source>this version of the journal is unknown</source>
        <translation>esta versão do registro é desconhecida</translation>
    </message>
    <message>
        <source>the kind of journal is unknown</source>
        <translation>o tipo de registro é desconhecido</translation>
    </message>
    <message>
        <source>the starting time is malformed</source>
        <translation>a hora de início está malformada</translation>
    </message>
    <message>
        <source>the name of the run&apos;s journal is malformed</source>
        <translation>o nome do registro da rodada está malformado</translation>
    </message>
    <message>
        <source>an entry follows the end of the plan</source>
        <translation>há uma entrada depois do fim do plano</translation>
    </message>
    <message>
        <source>entry %1 was expected</source>
        <translation>era esperada a entrada %1</translation>
    </message>
    <message>
        <source>the file&apos;s identity is malformed</source>
        <translation>a identidade do arquivo está malformada</translation>
    </message>
    <message>
        <source>a path is malformed</source>
        <translation>um caminho está malformado</translation>
    </message>
    <message>
        <source>a checksum follows the end of the plan</source>
        <translation>há uma soma de verificação depois do fim do plano</translation>
    </message>
    <message>
        <source>a checksum belongs right after its entry</source>
        <translation>uma soma de verificação deve vir logo após sua entrada</translation>
    </message>
    <message>
        <source>the content&apos;s checksum is malformed</source>
        <translation>a soma de verificação do conteúdo está malformada</translation>
    </message>
    <message>
        <source>the plan ends twice</source>
        <translation>o plano termina duas vezes</translation>
    </message>
    <message>
        <source>the plan holds %1 entries</source>
        <translation>o plano contém %1 entradas</translation>
    </message>
    <message>
        <source>a move is marked before the plan is whole</source>
        <translation>há um movimento marcado antes de o plano estar completo</translation>
    </message>
    <message>
        <source>the entry number is malformed</source>
        <translation>o número da entrada está malformado</translation>
    </message>
    <message>
        <source>the plan has no entry %1</source>
        <translation>o plano não tem a entrada %1</translation>
    </message>
    <message>
        <source>entry %1 is marked twice</source>
        <translation>a entrada %1 está marcada duas vezes</translation>
    </message>
    <message>
        <source>the run ends before the plan is whole</source>
        <translation>a rodada termina antes de o plano estar completo</translation>
    </message>
    <message>
        <source>the closing count is not the %1 marks above it</source>
        <translation>a contagem final não corresponde às %1 marcas anteriores</translation>
    </message>
    <message>
        <source>the count of files left behind is malformed</source>
        <translation>o número de arquivos não restaurados está malformado</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertence a outro usuário</translation>
    </message>
    <message>
        <source>%1 is writable by other users</source>
        <translation>%1 permite gravação por outros usuários</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 é um link simbólico</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: não foi possível ler (%2)</translation>
    </message>
    <message>
        <source>this is the journal of an undo, not of a run</source>
        <translation>este é o registro de uma operação de desfazer, não de uma rodada</translation>
    </message>
    <message>
        <source>the plan is cut short</source>
        <translation>o plano está incompleto</translation>
    </message>
    <message>
        <source>this is the journal of a run, not of an undo</source>
        <translation>este é o registro de uma rodada, não de uma operação de desfazer</translation>
    </message>
    <message>
        <source>this undo belongs to another run</source>
        <translation>esta operação de desfazer pertence a outra rodada</translation>
    </message>
    <message>
        <source>the run has no entry %1</source>
        <translation>a rodada não tem a entrada %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep its journal in</source>
        <translation>não há pasta pessoal onde guardar seu registro</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>a pasta %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be used (%2)</source>
        <translation>não foi possível usar a pasta %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read (%2)</source>
        <translation>não foi possível ler a pasta %1 (%2)</translation>
    </message>
    <message>
        <source>no journal can be made in %1 (%2)</source>
        <translation>não foi possível criar um registro em %1 (%2)</translation>
    </message>
    <message>
        <source>its journal cannot be written in %1 (%2)</source>
        <translation>não foi possível gravar seu registro em %1 (%2)</translation>
    </message>
    <message>
        <source>the journal %1 cannot be made (%2)</source>
        <translation>não foi possível criar o registro %1 (%2)</translation>
    </message>
    <message>
        <source>the journal %1 cannot be written (%2)</source>
        <translation>não foi possível gravar o registro %1 (%2)</translation>
    </message>
    <message>
        <source>no run is recorded in %1</source>
        <translation>nenhuma rodada registrada em %1</translation>
    </message>
    <message>
        <source>another undo is going on in %1</source>
        <translation>outra operação de desfazer está em andamento em %1</translation>
    </message>
    <message>
        <source>the run of %1 is still going on</source>
        <translation>a rodada do registro %1 ainda está em andamento</translation>
    </message>
    <message>
        <source>every run recorded in %1 is undone already</source>
        <translation>todas as rodadas registradas em %1 já foram desfeitas</translation>
    </message>
    <message>
        <source>run %1 is not recorded in %2</source>
        <translation>a rodada %1 não está registrada em %2</translation>
    </message>
    <message>
        <source>run %1 recorded in %2 is undone already</source>
        <translation>a rodada %1 registrada em %2 já foi desfeita</translation>
    </message>
    <message>
        <source>a birth time belongs right after its entry</source>
        <translation>uma data de criação deve vir logo após sua entrada</translation>
    </message>
    <message>
        <source>the folder %1 is on FAT through fusefat, which cannot keep a journal</source>
        <translation>a pasta %1 está em FAT via fusefat, que não consegue manter um registro</translation>
    </message>
    <message>
        <source>an inode generation belongs right after its entry</source>
        <translation>uma geração de inode deve vir logo após sua entrada</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vellicor Ver %1</source>
        <translation>Vellicor versão %1</translation>
    </message>
    <message>
        <source>Module files</source>
        <translation>Arquivos de módulo</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Changes The Drive</source>
        <translation>Muda a unidade</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Files That Are About To Be Renamed</source>
        <translation>Os arquivos que serão renomeados</translation>
    </message>
    <message>
        <source>Files to be renamed</source>
        <translation>Arquivos a renomear</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Adding All The Files From The Selected Directory To The : &quot;Files To Be Renamed&quot; List</source>
        <translation>Adiciona todos os arquivos da pasta selecionada à lista “Arquivos a renomear”</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clears The : &quot;Files To Be Renamed&quot; List</source>
        <translation>Limpa a lista “Arquivos a renomear”</translation>
    </message>
    <message>
        <source>This Is How The New Files Will Be Named</source>
        <translation>É assim que os novos arquivos vão se chamar</translation>
    </message>
    <message>
        <source>New file names</source>
        <translation>Novos nomes de arquivo</translation>
    </message>
    <message>
        <source>Generate List</source>
        <translation>Gerar lista</translation>
    </message>
    <message>
        <source>This Button Generates A List Of The New Renamed File Names</source>
        <translation>Gera uma lista com os novos nomes de arquivo</translation>
    </message>
    <message>
        <source>New File Name</source>
        <translation>Novo nome de arquivo</translation>
    </message>
    <message>
        <source>Manual Edit Of The New File Name</source>
        <translation>Edição manual do novo nome de arquivo</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Novo nome de arquivo</translation>
    </message>
    <message>
        <source>Confirm The Update Of Your New File Name</source>
        <translation>Confirma a alteração do seu novo nome de arquivo</translation>
    </message>
    <message>
        <source>UpDate</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Rename All Files</source>
        <translation>Renomear todos os arquivos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Exit The Program Without Renaming</source>
        <translation>Sai do programa sem renomear nada</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Select The Directory Where The Module Files Are</source>
        <translation>Selecione a pasta onde estão os arquivos de módulo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>&amp;Generate List</source>
        <translation>&amp;Gerar lista</translation>
    </message>
    <message>
        <source>&lt;--     &amp;UpDate       </source>
        <translation>&lt;--  A&amp;tualizar  </translation>
    </message>
    <message>
        <source>&amp;Rename All Files</source>
        <translation>&amp;Renomear todos os arquivos</translation>
    </message>
    <message>
        <source>Finishes The Process By Renaming All The Files In The Upper Table To The Names In The Lower One</source>
        <translation>Conclui o processo renomeando todos os arquivos da lista de cima com os nomes da lista de baixo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Get Some Info On How To Use This Utility</source>
        <translation>Veja como usar este utilitário</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Undo Rename All Files</source>
        <translation>&amp;Desfazer a renomeação</translation>
    </message>
    <message>
        <source>Not renamed: %1</source>
        <translation>Não renomeado: %1</translation>
    </message>
    <message>
        <source>Left alone: it keeps its name.</source>
        <translation>Mantido: o arquivo conserva o nome.</translation>
    </message>
    <message numerus="yes">
        <source>Run %1: %n file renamed in %2</source>
        <translation>
            <numerusform>Rodada %1: %n arquivo renomeado em %2</numerusform>
            <numerusform>Rodada %1: %n arquivos renomeados em %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Run %1: %n files renamed in %2</source>
        <translation>
            <numerusform>Rodada %1: %n arquivo renomeado em %2</numerusform>
            <numerusform>Rodada %1: %n arquivos renomeados em %2</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Delete From The Lists</source>
        <translation>&amp;Remover das listas</translation>
    </message>
    <message>
        <source>Add With &amp;Subfolders</source>
        <translation>Adicionar com &amp;subpastas</translation>
    </message>
    <message>
        <source>Adds the module files of this folder and of every folder below it.</source>
        <translation>Adiciona os arquivos de módulo desta pasta e de todas as pastas dentro dela.</translation>
    </message>
    <message>
        <source>These folders could not be read, so their files were not added:%1</source>
        <translation>Estas pastas não puderam ser lidas, então os seus arquivos não foram adicionados:%1</translation>
    </message>
    <message>
        <source>All The Module Files (IT, XM, S3M, MOD, MPTM And More) Found In Your Directory</source>
        <translation>Todos os arquivos de módulo (IT, XM, S3M, MOD, MPTM e outros) encontrados na sua pasta</translation>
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
 
  Este pequeno utilitário lê o título das músicas nos arquivos de módulo
  (“IT”, “XM”, “S3M”, “MOD”, “MPTM” e qualquer outro formato
  que o reprodutor de módulos libopenmpt toque, como “669”, “MTM” ou “MED”)
  e renomeia os arquivos com esses títulos.
  Assim fica mais fácil se organizar no seu trabalho.
 
1.Vá até a pasta onde você guarda seus arquivos de módulo.
  A lista de unidades também oferece sua pasta pessoal e sua pasta de
  música, e as pastas ou arquivos de módulo que você arrastar do
  gerenciador de arquivos para a janela são adicionados.
2.Pressione o botão “Adicionar” para adicionar os arquivos à lista.
  Você pode adicionar arquivos de mais de uma pasta; um arquivo que já
  está na lista não é adicionado de novo.
  “Adicionar com subpastas” (Ctrl+Shift+A, ou o menu da árvore de
  pastas ou da lista de arquivos) adiciona a pasta com todas as pastas
  dentro dela.
3.Pressione o botão “Gerar lista” para criar a lista dos novos nomes.
  Cada novo nome termina com o formato do seu módulo:
  .IT, .XM, .S3M, .MOD, .MPTM,
  .669, .MTM e assim por diante.
  A partir daí, não é possível adicionar mais arquivos, e as duas
  listas ficam ligadas: clicar em um arquivo mostra também
  o nome antigo ou o novo.
4.Às vezes os títulos das músicas contêm os caracteres . &quot; * / \ ? ou
  caracteres de controle, que não são permitidos em nomes de arquivo:
  o utilitário converte cada um em um “!”; todos os outros, como :, ficam.
  Quando dois títulos dão o mesmo nome, ou o nome que outro arquivo
  mantém, o utilitário acrescenta o menor número a partir de “2” que
  torna o nome único: Song, Song2, Song3.
5.Você pode editar à mão a lista dos novos nomes para corrigir esses problemas:
  selecione o nome em uma das listas, digite o novo nome na caixa de edição
  e clique no botão “Atualizar” ou pressione Enter.
  A tecla Delete tira o arquivo escolhido das duas listas antes da execução.
6.Quando terminar as alterações à mão,
  pressione o botão “Renomear todos os arquivos”.
  Cada arquivo que não puder ser renomeado é mostrado com o motivo;
  “Pular o restante” mostra todos eles em uma lista no fim.
7.Para desfazer uma rodada, escolha “Desfazer” quando ela terminar,
  pressione Ctrl+Z ou escolha “Desfazer a renomeação” no menu de qualquer
  uma das listas; em um terminal, “vellicor --undo” faz o mesmo.
  “Limpar” começa um novo trabalho.
8.Para ouvir um módulo, escolha sua linha e pressione “Tocar” junto à caixa de
  edição (Alt+O), pressione Espaço na linha ou escolha “Tocar” no menu de
  qualquer uma das listas. Escolher outra linha enquanto um toca toca essa;
  “Parar” o encerra.
 
                                             Feito por Kelvorth </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>No sound device: modules cannot be played here.</source>
        <translation>Nenhum dispositivo de som: aqui não é possível tocar módulos.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>T&amp;ocar</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>Parar a reprodução</translation>
    </message>
    <message>
        <source>Play the module</source>
        <translation>Tocar o módulo</translation>
    </message>
    <message>
        <source>Stops the module playing</source>
        <translation>Para a reprodução do módulo</translation>
    </message>
    <message>
        <source>Plays the module of the selected row</source>
        <translation>Toca o módulo da linha escolhida</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Skip the Rest</source>
        <translation>&amp;Pular o restante</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Falhas</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>There can only be one dot (&quot;.&quot;) in a file name</source>
        <translation>Um nome de arquivo só pode conter um ponto (“.”)</translation>
    </message>
    <message>
        <source>Error Converting %1 InTo %2</source>
        <translation>Erro ao renomear %1 para %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Files Renamed.</source>
        <translation>
            <numerusform>%n arquivo renomeado.</numerusform>
            <numerusform>%n arquivos renomeados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files Restored.</source>
        <translation>
            <numerusform>%n arquivo restaurado.</numerusform>
            <numerusform>%n arquivos restaurados.</numerusform>
        </translation>
    </message>
    <message>
        <source>This run cannot be undone: %1.</source>
        <translation>Esta rodada de renomeação não poderá ser desfeita: %1.</translation>
    </message>
    <message>
        <source>It is no longer the file that was renamed.</source>
        <translation>Não é mais o arquivo que foi renomeado.</translation>
    </message>
    <message>
        <source>A file or folder of that name exists.</source>
        <translation>Já existe um arquivo ou uma pasta com esse nome.</translation>
    </message>
    <message>
        <source>A folder of that name exists.</source>
        <translation>Já existe uma pasta com esse nome.</translation>
    </message>
    <message>
        <source>The file, or the folder it is to go into, does not exist.</source>
        <translation>O arquivo, ou a pasta para onde ele deve ir, não existe.</translation>
    </message>
    <message>
        <source>A part of the new path is not a folder.</source>
        <translation>Uma parte do novo caminho não é uma pasta.</translation>
    </message>
    <message>
        <source>Permission denied: the file or its folder may not be changed.</source>
        <translation>Permissão negada: o arquivo ou a sua pasta não pode ser alterado.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>O sistema de arquivos é somente leitura.</translation>
    </message>
    <message>
        <source>The new name is too long.</source>
        <translation>O novo nome é longo demais.</translation>
    </message>
    <message>
        <source>The new name is not valid there.</source>
        <translation>O novo nome não é válido nesse local.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>The disk quota is used up.</source>
        <translation>A cota de disco se esgotou.</translation>
    </message>
    <message>
        <source>The file or folder is in use.</source>
        <translation>O arquivo ou a pasta está em uso.</translation>
    </message>
    <message>
        <source>The path has too many symbolic links.</source>
        <translation>O caminho tem links simbólicos demais.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The system&apos;s own words for why a file could not be renamed, and a full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>&quot; (double quote)</source>
        <translation>&quot; (aspas duplas)</translation>
    </message>
    <message>
        <source>? (question mark)</source>
        <translation>? (ponto de interrogação)</translation>
    </message>
    <message>
        <source>* (asterisk)</source>
        <translation>* (asterisco)</translation>
    </message>
    <message>
        <source>No Extension Found</source>
        <translation>Nenhuma extensão encontrada</translation>
    </message>
    <message>
        <source>Illegal Character Found: %1</source>
        <translation>Caractere não permitido encontrado: %1</translation>
    </message>
    <message>
        <source>Nothing to undo: %1.</source>
        <translation>Nada a desfazer: %1.</translation>
    </message>
    <message>
        <source>%1; nothing was undone.</source>
        <translation>%1; nada foi desfeito.</translation>
    </message>
    <message>
        <source>runs are not journalled here</source>
        <translation>aqui as rodadas não são registradas</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 não pode ser tocado: %2</translation>
    </message>
    <message>
        <source>not a module</source>
        <translation>não é um módulo</translation>
    </message>
    <message>
        <source>No sound device is available.</source>
        <translation>Nenhum dispositivo de som disponível.</translation>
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
        <translation>%1 pastas, %2 arquivos de módulo</translation>
    </message>
</context>
</TS>
