<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>App</name>
    <message>
        <source>This version of this program requires Mac OS X 10.7 or higher.  Please visit the program home page at %1 for information about other versions of this program.</source>
        <extracomment>%1 is the program&apos;s web address.</extracomment>
        <translation>Esta versão deste programa requer o Mac OS X 10.7 ou mais recente.  Visite a página do programa em %1 para saber mais sobre outras versões deste programa.</translation>
    </message>
</context>
<context>
    <name>BoardDialogs</name>
    <message>
        <source>Tallibox Class Board</source>
        <extracomment>The title of the board&apos;s messages: the program&apos;s name.</extracomment>
        <translation>Painel da turma Tallibox</translation>
    </message>
</context>
<context>
    <name>BoardText</name>
    <message numerus="yes">
        <source>… (%n characters in all)</source>
        <extracomment>After a tooltip&apos;s text cut at 4096 characters: how long the whole text is.</extracomment>
        <translation>
            <numerusform>… (%n caractere ao todo)</numerusform>
            <numerusform>… (%n caracteres ao todo)</numerusform>
        </translation>
    </message>
    <message>
        <source>simple division</source>
        <extracomment>The kind of problems a round asked, in a table cell or a sentence.</extracomment>
        <translation>divisão simples</translation>
    </message>
    <message>
        <source>long division</source>
        <translation>divisão longa</translation>
    </message>
    <message>
        <source>long division with remainders</source>
        <translation>divisão longa com resto</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The kind of problems of a round whose report named none.</extracomment>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>quotient digit</source>
        <extracomment>The steps of long division a wrong answer first went wrong in; they follow &quot;at the&quot; in &quot;The 3 problems first wrong at the quotient digit:&quot;.</extracomment>
        <translation>algarismo do quociente</translation>
    </message>
    <message>
        <source>product</source>
        <translation>produto</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>diferença</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>resposta</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A share in percent, %1 a whole number (&quot;83 %&quot;).</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds per problem, %1 with one decimal (&quot;4.2 s&quot;).</extracomment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>Tallibox Class Board: %1</source>
        <extracomment>The window&apos;s title; %1 is the class&apos;s group, from its key file.</extracomment>
        <translation>Painel da turma Tallibox: %1</translation>
    </message>
    <message>
        <source>Views of the class</source>
        <translation>Visualizações da turma</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <extracomment>A tab: the pupils seen today.</extracomment>
        <translation>&amp;Hoje</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>&amp;Pupil</source>
        <extracomment>Tabs: one pupil over time; what the class should practise; the class summary.</extracomment>
        <translation>Alu&amp;no</translation>
    </message>
    <message>
        <source>What to pr&amp;actise</source>
        <translation>O que prati&amp;car</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Resumo</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>What to practise</source>
        <translation>O que praticar</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Export View as CSV…</source>
        <translation>&amp;Exportar visualização como CSV…</translation>
    </message>
    <message>
        <source>&amp;Print Class Summary…</source>
        <translation>&amp;Imprimir resumo da turma…</translation>
    </message>
    <message>
        <source>Save Class Summary as P&amp;DF…</source>
        <translation>Salvar resumo da turma como P&amp;DF…</translation>
    </message>
    <message>
        <source>Choose &amp;Key File…</source>
        <translation>Escolher arquivo de &amp;chave…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <comment>menu</comment>
        <extracomment>The View menu&apos;s entries, one for each tab.</extracomment>
        <translation>&amp;Hoje</translation>
    </message>
    <message>
        <source>&amp;Pupil</source>
        <comment>menu</comment>
        <translation>A&amp;luno</translation>
    </message>
    <message>
        <source>What to Pr&amp;actise</source>
        <translation>O que &amp;praticar</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <comment>menu</comment>
        <translation>&amp;Resumo</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;tualizar</translation>
    </message>
    <message>
        <source>P&amp;upil</source>
        <translation>A&amp;luno</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Renomear…</translation>
    </message>
    <message>
        <source>&amp;Merge Into…</source>
        <translation>&amp;Mesclar com…</translation>
    </message>
    <message>
        <source>&amp;Keep a Spelling Apart…</source>
        <translation>&amp;Separar uma grafia…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Tallibox Class Board</source>
        <translation>&amp;Sobre o Painel da turma Tallibox</translation>
    </message>
    <message>
        <source>Tallibox Class Board %1

Shows the rounds Zorvadi&apos;s pupils play: who has finished today, each pupil over the weeks, and which facts and steps the class should practise. It listens on the local network like tallibox and keeps every round in the store %2. It never sends anything.

%3</source>
        <extracomment>The About box: %1 is the version, %2 the store (a file or a database), %3 the copyright.</extracomment>
        <translation>Painel da turma Tallibox %1

Mostra as rodadas que os alunos fazem no Zorvadi: quem terminou hoje, cada aluno ao longo das semanas e quais fatos e etapas a turma deve praticar. Escuta na rede local como o tallibox e guarda cada rodada no banco %2. Nunca envia nada.

%3</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot; at %2</source>
        <extracomment>%1 is the class&apos;s group, %2 the multicast address it is heard at.</extracomment>
        <translation>Grupo &quot;%1&quot; em %2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;</source>
        <translation>Grupo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>listening</source>
        <extracomment>In the status line: the board hears the pupils&apos; rounds.</extracomment>
        <translation>escutando</translation>
    </message>
    <message>
        <source>reading only (%1); looking for new rounds every %2 s</source>
        <extracomment>In the status line: %1 says why (another collector keeps the store), %2 is seconds.</extracomment>
        <translation>somente leitura (%1); procurando novas rodadas a cada %2 s</translation>
    </message>
    <message>
        <source>not listening: %1</source>
        <translation>não está escutando: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds today</source>
        <extracomment>In the status line: the rounds that arrived today.</extracomment>
        <translation>
            <numerusform>%n rodada hoje</numerusform>
            <numerusform>%n rodadas hoje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n messages refused</source>
        <extracomment>In the status line: datagrams refused (forged, or not readable) since the board started.</extracomment>
        <translation>
            <numerusform>%n mensagem recusada</numerusform>
            <numerusform>%n mensagens recusadas</numerusform>
        </translation>
    </message>
    <message>
        <source>last: %1</source>
        <extracomment>In the status line: %1 says the round that arrived last (&quot;Ann finished a round of ...&quot;).</extracomment>
        <translation>última: %1</translation>
    </message>
    <message>
        <source>problem: %1</source>
        <extracomment>In the status line: %1 is why the store could not be read or written.</extracomment>
        <translation>problema: %1</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <extracomment>The title row of an exported CSV file; %1 is the day (2026-05-05).</extracomment>
        <translation>Hoje, %1</translation>
    </message>
    <message>
        <source>Rounds of %1, %2 to %3</source>
        <extracomment>The title row of an exported CSV file: %1 is the pupil, %2 and %3 the first and last day.</extracomment>
        <translation>Rodadas de %1, %2 a %3</translation>
    </message>
    <message>
        <source>the class</source>
        <extracomment>Whose rounds an exported table counts, as %1 of the titles below: all pupils.</extracomment>
        <translation>a turma</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The days an exported table counts, as %2 of the titles below: the first and last day.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Simple division facts missed/asked by %1, %2 (rows: divisor, columns: quotient)</source>
        <extracomment>The title rows of an exported CSV file: %1 is &quot;the class&quot; or a pupil, %2 the days.</extracomment>
        <translation>Fatos de divisão simples errados/propostos: %1, %2 (linhas: divisor, colunas: quociente)</translation>
    </message>
    <message>
        <source>Facts beyond the grid</source>
        <translation>Fatos fora da grade</translation>
    </message>
    <message>
        <source>Long division: first wrong step, %1, %2</source>
        <translation>Divisão longa: primeira etapa errada, %1, %2</translation>
    </message>
    <message>
        <source>Problems behind the chosen step</source>
        <translation>Contas da etapa escolhida</translation>
    </message>
    <message>
        <source>Class summary, %1 to %2</source>
        <extracomment>The title row of an exported CSV file: %1 and %2 are the first and last day.</extracomment>
        <translation>Resumo da turma, %1 a %2</translation>
    </message>
    <message>
        <source>Export View as CSV</source>
        <extracomment>The file dialog&apos;s filter; keep &quot;(*.csv)&quot; as it is.</extracomment>
        <translation>Exportar visualização como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Class Summary as PDF</source>
        <extracomment>The file dialog&apos;s filter; keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>Salvar resumo da turma como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Choose a pupil first.</source>
        <translation>Escolha um aluno primeiro.</translation>
    </message>
    <message>
        <source>Rename Pupil</source>
        <translation>Renomear aluno</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Novo nome para &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Choose a pupil first; there must be another to merge into.</source>
        <translation>Escolha um aluno primeiro; é preciso haver outro com o qual mesclá-lo.</translation>
    </message>
    <message>
        <source>Merge Pupil</source>
        <extracomment>%1 is the pupil chosen; the pupil to merge into is chosen from a list below this text.</extracomment>
        <translation>Mesclar aluno</translation>
    </message>
    <message>
        <source>Merge &quot;%1&quot; into (every round of both is then one pupil&apos;s):</source>
        <translation>Mesclar &quot;%1&quot; com (todas as rodadas dos dois passam a ser de um só aluno):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no other spelling.</source>
        <translation>&quot;%1&quot; não tem outra grafia.</translation>
    </message>
    <message>
        <source>Keep a Spelling Apart</source>
        <translation>Separar uma grafia</translation>
    </message>
    <message>
        <source>Which spelling of &quot;%1&quot; is a pupil of its own again?</source>
        <translation>Qual grafia de &quot;%1&quot; volta a ser um aluno separado?</translation>
    </message>
    <message>
        <source>Choose the Class&apos;s Key File</source>
        <translation>Escolher o arquivo de chave da turma</translation>
    </message>
    <message>
        <source>%1 is not a key file: its second line must be a group name of at least 5 characters.</source>
        <translation>%1 não é um arquivo de chave: a segunda linha deve ser um nome de grupo com pelo menos 5 caracteres.</translation>
    </message>
    <message>
        <source>From its next start the board listens in the group &quot;%1&quot;.</source>
        <translation>A partir da próxima inicialização, o painel escuta no grupo &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>Certificate of Achievement</source>
        <translation>Certificado de Mérito</translation>
    </message>
</context>
<context>
    <name>ClassQueries</name>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the store (a file or a database), %2 the database&apos;s reason.</extracomment>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>names are kept by the board that stores the rounds (%1).</source>
        <extracomment>%1 says why this board does not store the rounds (&quot;another tallibox is storing into ...&quot;).</extracomment>
        <translation>os nomes são mantidos pelo painel que armazena as rodadas (%1).</translation>
    </message>
    <message>
        <source>a pupil&apos;s name cannot be empty.</source>
        <translation>o nome de um aluno não pode ficar vazio.</translation>
    </message>
    <message>
        <source>cannot keep the name in %1: %2</source>
        <extracomment>%1 is the store (a file or a database), %2 the database&apos;s reason.</extracomment>
        <translation>não é possível guardar o nome em %1: %2</translation>
    </message>
</context>
<context>
    <name>ClassSummary</name>
    <message>
        <source>%1 ÷ %2 = %3: missed %4 of %5</source>
        <extracomment>A fact of simple division (%1 ÷ %2 = %3), missed %4 of the %5 times it was asked. The class table shows what comes before the colon.</extracomment>
        <translation>%1 ÷ %2 = %3: errado %4 de %5 vezes</translation>
    </message>
    <message>
        <source>Group %1, %2 to %3</source>
        <extracomment>Under a printed page&apos;s title: %1 is the class&apos;s group, %2 and %3 the first and last day.</extracomment>
        <translation>Grupo %1, %2 a %3</translation>
    </message>
    <message>
        <source>Class summary</source>
        <extracomment>The title of the printed class summary.
----------
The PDF file&apos;s title and the program that made it, in its properties.</extracomment>
        <translation>Resumo da turma</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>The columns of the printed class table, narrow: the pupil, the rounds, the right answers of simple division, long division and long division with remainders, seconds per problem, and the fact missed most.</extracomment>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Longa</translation>
    </message>
    <message>
        <source>Remainders</source>
        <translation>Com resto</translation>
    </message>
    <message>
        <source>s/problem</source>
        <translation>s/conta</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>Mais errado</translation>
    </message>
    <message>
        <source>No rounds in these days.</source>
        <translation>Nenhuma rodada nestes dias.</translation>
    </message>
    <message>
        <source>Simple, Long, Remainders: right answers in percent (rounds).</source>
        <extracomment>The note under the printed class table; the three names are its column names.</extracomment>
        <translation>Simples, Longa, Com resto: acertos em porcentagem (rodadas).</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>The columns of a pupil&apos;s printed page: the kind of problems, its rounds, the right answers.</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Seconds per problem: %1</source>
        <translation>Segundos por conta: %1</translation>
    </message>
    <message>
        <source>Simple division facts missed most</source>
        <translation>Fatos de divisão simples mais errados</translation>
    </message>
    <message>
        <source>None missed.</source>
        <translation>Nenhum errado.</translation>
    </message>
    <message>
        <source>Long division: first wrong step</source>
        <translation>Divisão longa: primeira etapa errada</translation>
    </message>
    <message>
        <source>No long division answered wrong.</source>
        <translation>Nenhuma conta de divisão longa errada.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n problems</source>
        <extracomment>A step of long division (%1, &quot;quotient digit&quot;) and the %n problems first wrong at it.</extracomment>
        <translation>
            <numerusform>%1: %n conta</numerusform>
            <numerusform>%1: %n contas</numerusform>
        </translation>
    </message>
    <message>
        <source>The last rounds</source>
        <translation>As últimas rodadas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A round&apos;s score: %1 right of %2 problems.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Class summary: no rounds in these days</source>
        <translation>Resumo da turma: nenhuma rodada nestes dias</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be written (from the system).</extracomment>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Tallibox Class Board</source>
        <translation>Painel da turma Tallibox</translation>
    </message>
    <message>
        <source>cannot write %1.</source>
        <translation>não é possível gravar %1.</translation>
    </message>
</context>
<context>
    <name>Collector</name>
    <message>
        <source>cannot listen on port %1 (%2); another program may hold it without sharing it.</source>
        <translation>não é possível escutar na porta %1 (%2); outro programa pode estar usando-a sem compartilhá-la.</translation>
    </message>
    <message>
        <source>cannot join the group&apos;s network address %1 (%2); is this computer on a network?</source>
        <translation>não é possível entrar no endereço de rede do grupo %1 (%2); este computador está em uma rede?</translation>
    </message>
    <message>
        <source>network error (%1); still listening.</source>
        <translation>erro de rede (%1); a escuta continua.</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be written (from the system).</extracomment>
        <translation>não é possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>um FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>é %1, não um arquivo comum</translation>
    </message>
    <message>
        <source>another tallibox already writes to it</source>
        <translation>outro tallibox já grava nele</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Score: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Total Questions: %1</source>
        <translation>Total de questões: %1</translation>
    </message>
    <message>
        <source>Questions Remaining: %1</source>
        <translation>Questões restantes: %1</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>What a screen reader says for a problem: &quot;72 divided by 9&quot;.</extracomment>
        <translation>%1 dividido por %2</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Zorvadi Results</source>
        <translation>Resultados do Zorvadi</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>De novo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>Practise Mistakes</source>
        <translation>Praticar erros</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>your name</source>
        <translation>seu nome</translation>
    </message>
    <message>
        <source>The name printed on the certificate</source>
        <translation>O nome impresso no certificado</translation>
    </message>
    <message>
        <source>Date and time of the results</source>
        <translation>Data e hora dos resultados</translation>
    </message>
    <message>
        <source>Opens the name section, to print a certificate</source>
        <translation>Abre a parte do nome, para imprimir um certificado</translation>
    </message>
    <message>
        <source>Sets up another round</source>
        <translation>Prepara outra rodada</translation>
    </message>
    <message>
        <source>Quits Zorvadi</source>
        <translation>Fecha o Zorvadi</translation>
    </message>
    <message>
        <source>Prints the certificate</source>
        <translation>Imprime o certificado</translation>
    </message>
    <message>
        <source>Starts a round of the problems you answered wrongly, in a new order</source>
        <translation>Começa uma rodada com as contas que você errou, em outra ordem</translation>
    </message>
    <message>
        <source>Opens the name section</source>
        <translation>Abre a parte do nome</translation>
    </message>
    <message>
        <source>Prints the certificate; takes the Return key</source>
        <translation>Imprime o certificado; atalho: tecla Enter</translation>
    </message>
    <message>
        <source>Time and Date</source>
        <translation>Hora e data</translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>private round reports (command 511) arrive, the first from %1, and this collector cannot read them: it has no class passphrase. Give it the key file with the passphrase on line 3.</source>
        <translation>estão chegando relatórios privados de rodada (comando 511), o primeiro de %1, e este coletor não consegue lê-los: ele não tem a frase-senha da turma. Forneça a ele o arquivo de chave com a frase-senha na linha 3.</translation>
    </message>
    <message numerus="yes">
        <source>%n reports wait to be stored; more are lost, and counted, until storing works again.</source>
        <translation>
            <numerusform>%n relatório aguarda para ser armazenado; os próximos são perdidos, e contados, até o armazenamento voltar a funcionar.</numerusform>
            <numerusform>%n relatórios aguardam para ser armazenados; os próximos são perdidos, e contados, até o armazenamento voltar a funcionar.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot store reports in %1: %2. They wait in memory (at most %3) and are tried again every %4 seconds and with the next report.</source>
        <translation>não é possível armazenar relatórios em %1: %2. Eles aguardam na memória (no máximo %3) e são tentados de novo a cada %4 segundos e a cada novo relatório.</translation>
    </message>
    <message>
        <source>reports are stored again; none was lost.</source>
        <translation>os relatórios voltaram a ser armazenados; nenhum foi perdido.</translation>
    </message>
    <message numerus="yes">
        <source>reports are stored again; %n were lost while they could not be.</source>
        <translation>
            <numerusform>os relatórios voltaram a ser armazenados; %n foi perdido enquanto não era possível armazená-los.</numerusform>
            <numerusform>os relatórios voltaram a ser armazenados; %n foram perdidos enquanto não era possível armazená-los.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dropped %n private round report(s) that could not be opened or read (the last: %2); %3 since the start.</source>
        <extracomment>%n reports dropped since the last note; %2 why the last was dropped and where it came from; %3 how many since tallibox started.</extracomment>
        <translation>
            <numerusform>descartado %n relatório privado de rodada que não pôde ser aberto ou lido (o último: %2); %3 desde o início.</numerusform>
            <numerusform>descartados %n relatórios privados de rodada que não puderam ser abertos ou lidos (o último: %2); %3 desde o início.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyFile</name>
    <message>
        <source>there is no key file</source>
        <translation>não há arquivo de chave</translation>
    </message>
    <message>
        <source>the key file cannot be read</source>
        <translation>o arquivo de chave não pode ser lido</translation>
    </message>
    <message>
        <source>the key file has no second line, or a line longer than 64 KiB</source>
        <translation>o arquivo de chave não tem segunda linha, ou tem uma linha com mais de 64 KiB</translation>
    </message>
    <message>
        <source>the key file is not a text file (it has NUL bytes in its first three lines, or its line 2 or 3 is not valid UTF-8 or UTF-16)</source>
        <translation>o arquivo de chave não é um arquivo de texto (tem bytes NUL nas três primeiras linhas, ou a linha 2 ou 3 não é UTF-8 nem UTF-16 válido)</translation>
    </message>
    <message>
        <source>the group on line 2 of the key file is shorter than %1 characters</source>
        <translation>o grupo na linha 2 do arquivo de chave tem menos de %1 caracteres</translation>
    </message>
    <message>
        <source>the class passphrase on line 3 of the key file is shorter than %1 characters</source>
        <translation>a frase-senha da turma na linha 3 do arquivo de chave tem menos de %1 caracteres</translation>
    </message>
    <message>
        <source>line 3 of the key file is longer than 64 KiB</source>
        <translation>a linha 3 do arquivo de chave tem mais de 64 KiB</translation>
    </message>
</context>
<context>
    <name>LongDivisionWindow</name>
    <message>
        <source>quotient, tens digit</source>
        <translation>quociente, algarismo das dezenas</translation>
    </message>
    <message>
        <source>The tens digit of the quotient, above the dividend&apos;s tens digit</source>
        <translation>O algarismo das dezenas do quociente, acima do algarismo das dezenas do dividendo</translation>
    </message>
    <message>
        <source>quotient, ones digit</source>
        <translation>quociente, algarismo das unidades</translation>
    </message>
    <message>
        <source>The ones digit of the quotient, above the dividend&apos;s ones digit</source>
        <translation>O algarismo das unidades do quociente, acima do algarismo das unidades do dividendo</translation>
    </message>
    <message>
        <source>first product</source>
        <translation>primeiro produto</translation>
    </message>
    <message>
        <source>The divisor times the tens digit of the quotient, under the dividend&apos;s tens digit</source>
        <translation>O divisor vezes o algarismo das dezenas do quociente, abaixo do algarismo das dezenas do dividendo</translation>
    </message>
    <message>
        <source>first difference</source>
        <translation>primeira diferença</translation>
    </message>
    <message>
        <source>The dividend&apos;s tens digit less the first product, with the ones digit brought down</source>
        <translation>O algarismo das dezenas do dividendo menos o primeiro produto, com o algarismo das unidades baixado</translation>
    </message>
    <message>
        <source>second product</source>
        <translation>segundo produto</translation>
    </message>
    <message>
        <source>The divisor times the ones digit of the quotient</source>
        <translation>O divisor vezes o algarismo das unidades do quociente</translation>
    </message>
    <message>
        <source>second difference</source>
        <translation>segunda diferença</translation>
    </message>
    <message>
        <source>The first difference less the second product</source>
        <translation>A primeira diferença menos o segundo produto</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>The remainder, beside the quotient after the letter r</source>
        <translation>O resto, ao lado do quociente, depois da letra r</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Total de questões:</translation>
    </message>
    <message>
        <source>Questions Remaining:</source>
        <translation>Questões restantes:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Check My Work</source>
        <translation>Conferir</translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation>INCORRETO</translation>
    </message>
    <message>
        <source>Blanks that were filled incorrectly have been corrected and are displayed in red.</source>
        <translation>As lacunas preenchidas de forma errada foram corrigidas e aparecem em vermelho.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>The dividend</source>
        <translation>O dividendo</translation>
    </message>
    <message>
        <source>The divisor</source>
        <translation>O divisor</translation>
    </message>
    <message>
        <source>Checks every blank of the working; takes the Return key</source>
        <translation>Confere todas as lacunas da conta; atalho: tecla Enter</translation>
    </message>
    <message>
        <source>Shows the correct answer, then goes on to the next problem; takes the Return key</source>
        <translation>Mostra a resposta certa e depois passa para a próxima conta; atalho: tecla Enter</translation>
    </message>
    <message>
        <source>Shows tips for long division</source>
        <translation>Mostra dicas para a divisão longa</translation>
    </message>
    <message>
        <source>Show Correct Answer</source>
        <translation>Ver resposta certa</translation>
    </message>
    <message>
        <source>%1: fill in every blank, then press Return.</source>
        <extracomment>%1 is the problem as a screen reader says it (&quot;72 divided by 9&quot;).</extracomment>
        <translation>%1: preencha todas as lacunas e pressione Enter.</translation>
    </message>
    <message>
        <source>%1 / %2 = %3 r %4</source>
        <extracomment>A problem with its answer and remainder: &quot;92 / 8 = 11 r 4&quot;.</extracomment>
        <translation>%1 / %2 = %3 r %4</translation>
    </message>
    <message>
        <source>%1 / %2 = %3</source>
        <extracomment>A problem with its answer: &quot;81 / 3 = 27&quot;.</extracomment>
        <translation>%1 / %2 = %3</translation>
    </message>
    <message>
        <source>All blanks must be filled in.</source>
        <translation>Todas as lacunas devem ser preenchidas.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Certo!</translation>
    </message>
    <message>
        <source>Right! Next: %1.</source>
        <extracomment>%1 is the next problem as a screen reader says it (&quot;72 divided by 9&quot;).</extracomment>
        <translation>Certo! Próxima: %1.</translation>
    </message>
    <message>
        <source>Not right. Press Return to show the correct answer.</source>
        <translation>Não está certo. Pressione Enter para ver a resposta certa.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>The correct answer was %1. Corrected: %2. Press Return to go on.</source>
        <extracomment>%1 is the problem with its answer (&quot;92 / 8 = 11 r 4&quot;), %2 the blanks corrected (&quot;first product; remainder&quot;).</extracomment>
        <translation>A resposta certa era %1. Correções: %2. Pressione Enter para continuar.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Long Division </source>
        <extracomment>The window&apos;s title; English ends it with a blank.</extracomment>
        <translation>Divisão longa </translation>
    </message>
    <message>
        <source>Long Division with Remainders</source>
        <translation>Divisão longa com resto</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Simple Division Practice</source>
        <translation>Prática de divisão simples</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Total de questões:</translation>
    </message>
    <message>
        <source>Questions Remaining:</source>
        <translation>Questões restantes:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The correct answer was</source>
        <translation>A resposta certa era</translation>
    </message>
    <message>
        <source>because</source>
        <translation>porque</translation>
    </message>
    <message>
        <source>your answer</source>
        <translation>sua resposta</translation>
    </message>
    <message>
        <source>The problem</source>
        <translation>A conta</translation>
    </message>
    <message>
        <source>Checks the answer</source>
        <translation>Confere a resposta</translation>
    </message>
    <message>
        <source>Checks the answer; takes the Return key</source>
        <translation>Confere a resposta; atalho: tecla Enter</translation>
    </message>
    <message>
        <source>The correct answer</source>
        <translation>A resposta certa</translation>
    </message>
    <message>
        <source>The check by multiplication</source>
        <translation>A prova real pela multiplicação</translation>
    </message>
    <message>
        <source>Goes on to the next problem</source>
        <translation>Passa para a próxima conta</translation>
    </message>
    <message>
        <source>Goes on to the next problem; takes the Return key</source>
        <translation>Passa para a próxima conta; atalho: tecla Enter</translation>
    </message>
    <message>
        <source>%1 / %2 = </source>
        <extracomment>The problem before the answer field: dividend, divisor, as a pupil writes them (&quot;72 / 9 = &quot;).</extracomment>
        <translation>%1 / %2 = </translation>
    </message>
    <message>
        <source>%1 / %2 = %3</source>
        <extracomment>The correct fact: dividend, divisor, quotient (&quot;72 / 9 = 8&quot;).</extracomment>
        <translation>%1 / %2 = %3</translation>
    </message>
    <message>
        <source>%1 X %2 = %3</source>
        <extracomment>The check by multiplication: divisor times quotient is the dividend (&quot;9 X 8 = 72&quot;).</extracomment>
        <translation>%1 x %2 = %3</translation>
    </message>
    <message>
        <source>What is %1? Type the answer, then press Return.</source>
        <translation>Quanto é %1? Digite a resposta e pressione Enter.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Certo!</translation>
    </message>
    <message>
        <source>Not right: the correct answer was %1</source>
        <translation>Não está certo: a resposta certa era %1</translation>
    </message>
    <message>
        <source>Press Return to go on.</source>
        <translation>Pressione Enter para continuar.</translation>
    </message>
</context>
<context>
    <name>MainWindow3</name>
    <message>
        <source>r</source>
        <extracomment>The letter before the remainder, beside the quotient (one letter: the box is narrow).</extracomment>
        <translation>r</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>End This Round</source>
        <translation>Encerrar esta rodada</translation>
    </message>
    <message>
        <source>Quit Zorvadi</source>
        <translation>Sair do Zorvadi</translation>
    </message>
    <message>
        <source>Zorvadi Help</source>
        <translation>Ajuda do Zorvadi</translation>
    </message>
    <message>
        <source>About Zorvadi</source>
        <translation>Sobre o Zorvadi</translation>
    </message>
    <message>
        <source>Educational Goals</source>
        <translation>Objetivos educacionais</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Ler em voz alta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Reads each problem aloud, and whether your answer was right</source>
        <translation>Lê cada conta em voz alta e diz se sua resposta estava certa</translation>
    </message>
</context>
<context>
    <name>Phrases</name>
    <message>
        <source>Not right.</source>
        <translation>Não está certo.</translation>
    </message>
    <message>
        <source>%1 divided by %2.</source>
        <extracomment>Read aloud: %1 and %2 are numbers in words (&quot;Seventy-two divided by nine.&quot;).</extracomment>
        <translation>%1 dividido por %2.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Certo!</translation>
    </message>
    <message>
        <source>%1 divided by %2 is %3.</source>
        <extracomment>Read aloud: dividend, divisor and quotient in words (&quot;Seventy-two divided by nine is eight.&quot;).</extracomment>
        <translation>%1 dividido por %2 é igual a %3.</translation>
    </message>
    <message>
        <source>The tens digit of the quotient should be %1.</source>
        <translation>O algarismo das dezenas do quociente deveria ser %1.</translation>
    </message>
    <message>
        <source>The ones digit of the quotient should be %1.</source>
        <translation>O algarismo das unidades do quociente deveria ser %1.</translation>
    </message>
    <message>
        <source>The first product is wrong: %1 times %2 is %3.</source>
        <extracomment>Read aloud: divisor, tens digit of the quotient and their product in words (&quot;seven times one is seven&quot;).</extracomment>
        <translation>O primeiro produto está errado: %1 vezes %2 é igual a %3.</translation>
    </message>
    <message>
        <source>The first difference should be %1.</source>
        <translation>A primeira diferença deveria ser %1.</translation>
    </message>
    <message>
        <source>The second product is wrong: %1 times %2 is %3.</source>
        <translation>O segundo produto está errado: %1 vezes %2 é igual a %3.</translation>
    </message>
    <message>
        <source>The second difference is wrong: %1 take away %2 is %3.</source>
        <extracomment>Read aloud: the first difference, the second product and what is left, in words (&quot;twelve take away eight is four&quot;).</extracomment>
        <translation>A segunda diferença está errada: %1 menos %2 é igual a %3.</translation>
    </message>
    <message>
        <source>The remainder should be %1.</source>
        <translation>O resto deveria ser %1.</translation>
    </message>
    <message>
        <source>%1 divided by %2 is %3, remainder %4.</source>
        <extracomment>Read aloud: dividend, divisor, quotient and remainder in words (&quot;Ninety-two divided by eight is eleven, remainder four.&quot;).</extracomment>
        <translation>%1 dividido por %2 é igual a %3, com resto %4.</translation>
    </message>
</context>
<context>
    <name>PractiseView</name>
    <message>
        <source>%1: not asked</source>
        <extracomment>%1 is a fact of simple division (&quot;72 ÷ 9 = 8&quot;).</extracomment>
        <translation>%1: não proposto</translation>
    </message>
    <message>
        <source>%1: missed %2 of %3 times (%4)</source>
        <extracomment>%1 is a fact of simple division (&quot;72 ÷ 9 = 8&quot;), missed %2 of the %3 times it was asked; %4 is the share in percent.</extracomment>
        <translation>%1: errado %2 de %3 vezes (%4)</translation>
    </message>
    <message>
        <source>– not asked</source>
        <extracomment>The colour bands of the grid&apos;s legend: how often the facts of a cell were missed.</extracomment>
        <translation>– não proposto</translation>
    </message>
    <message>
        <source>never missed</source>
        <translation>nunca errado</translation>
    </message>
    <message>
        <source>missed up to 10 %</source>
        <translation>errado até 10 %</translation>
    </message>
    <message>
        <source>11 to 25 %</source>
        <translation>11 a 25 %</translation>
    </message>
    <message>
        <source>26 to 50 %</source>
        <translation>26 a 50 %</translation>
    </message>
    <message>
        <source>over 50 %</source>
        <translation>acima de 50 %</translation>
    </message>
    <message>
        <source>quotient %1</source>
        <translation>quociente %1</translation>
    </message>
    <message>
        <source>divisor %1</source>
        <translation>divisor %1</translation>
    </message>
    <message>
        <source>Fact</source>
        <extracomment>The columns of the facts beyond the grid: the fact, how often it was missed and asked, and the share missed in percent.</extracomment>
        <translation>Fato</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Propostos</translation>
    </message>
    <message>
        <source>Missed share</source>
        <translation>Taxa de erro</translation>
    </message>
    <message>
        <source>First wrong step</source>
        <extracomment>The columns of the steps of long division: the step a wrong answer first went wrong in, the problems that did, and their share of all answered wrong.</extracomment>
        <translation>Primeira etapa errada</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Share of wrong</source>
        <translation>Parte dos erros</translation>
    </message>
    <message>
        <source>%1 was the first wrong step in %2 of %3 problems answered wrong (%4)</source>
        <extracomment>%1 is a step of long division (&quot;quotient digit&quot;), %2 and %3 counts, %4 a share in percent.</extracomment>
        <translation>Etapa %1: primeiro erro em %2 de %3 contas erradas (%4)</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The columns of the problems behind a step: when the round arrived, the pupil, the problem, what the pupil typed, and the right answer.</extracomment>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Digitado</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Resposta certa</translation>
    </message>
    <message>
        <source>%1 r %2</source>
        <extracomment>A right answer with its remainder: %1 the quotient, %2 the remainder (&quot;8 r 3&quot;).</extracomment>
        <translation>%1 r %2</translation>
    </message>
    <message>
        <source>the rounds counted</source>
        <extracomment>What the period chosen counts, in &quot;Period of %1&quot;, &quot;First day of %1&quot; (accessible names).</extracomment>
        <translation>rodadas contadas</translation>
    </message>
    <message>
        <source>Whose rounds are counted</source>
        <translation>De quem são as rodadas contadas</translation>
    </message>
    <message>
        <source>The whole class</source>
        <extracomment>The first choice of whose rounds are counted, before the pupils&apos; names.</extracomment>
        <translation>A turma toda</translation>
    </message>
    <message>
        <source>&amp;Whose rounds:</source>
        <translation>Rodadas de &amp;quem:</translation>
    </message>
    <message>
        <source>Simple division facts missed</source>
        <translation>Fatos de divisão simples errados</translation>
    </message>
    <message>
        <source>A row for each divisor from 1 to 12, a column for each quotient from 0 to 12; each cell says how often the fact was missed and how often it was asked</source>
        <translation>Uma linha para cada divisor de 1 a 12, uma coluna para cada quociente de 0 a 12; cada célula diz quantas vezes o fato foi errado e quantas vezes foi proposto</translation>
    </message>
    <message>
        <source>The fact in focus</source>
        <translation>O fato em foco</translation>
    </message>
    <message>
        <source>Point at a cell, or move to it with the arrow keys, to see its fact.</source>
        <translation>Aponte para uma célula, ou vá até ela com as setas, para ver o fato dela.</translation>
    </message>
    <message>
        <source>Cells: missed/asked. Colour: the share missed</source>
        <extracomment>The title of the grid&apos;s legend: each cell says &quot;missed/asked&quot; (&quot;3/12&quot;).</extracomment>
        <translation>Células: erros/propostos. Cor: a taxa de erro</translation>
    </message>
    <message>
        <source>Facts beyond the grid</source>
        <translation>Fatos fora da grade</translation>
    </message>
    <message>
        <source>Facts beyond the grid, most missed first:</source>
        <translation>Fatos fora da grade, os mais errados primeiro:</translation>
    </message>
    <message>
        <source>Simple division: facts missed</source>
        <translation>Divisão simples: fatos errados</translation>
    </message>
    <message>
        <source>First wrong steps of long division</source>
        <translation>Primeiras etapas erradas da divisão longa</translation>
    </message>
    <message>
        <source>Problems behind the chosen step</source>
        <translation>Contas da etapa escolhida</translation>
    </message>
    <message>
        <source>Long division: where a wrong answer first went wrong</source>
        <translation>Divisão longa: onde cada resposta errada errou primeiro</translation>
    </message>
    <message>
        <source>the class</source>
        <extracomment>Whose rounds the headings count, as their %1: all pupils.</extracomment>
        <translation>a turma</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds came as a score report alone, without the problems asked.</source>
        <extracomment>Follows the headings below, after a space: rounds known only from their short score report.</extracomment>
        <translation>
            <numerusform>%n rodada chegou só como relatório de pontuação, sem as contas propostas.</numerusform>
            <numerusform>%n rodadas chegaram só como relatório de pontuação, sem as contas propostas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No simple division for %1 in these days.</source>
        <extracomment>%1 is &quot;the class&quot; or a pupil.</extracomment>
        <translation>Nenhuma divisão simples para %1 nestes dias.</translation>
    </message>
    <message numerus="yes">
        <source>%n simple problems for %1, %2 missed (%3).</source>
        <translation>
            <numerusform>%n conta simples para %1; erros: %2 (%3).</numerusform>
            <numerusform>%n contas simples para %1; erros: %2 (%3).</numerusform>
        </translation>
    </message>
    <message>
        <source>No long division for %1 in these days.</source>
        <extracomment>%1 is &quot;the class&quot; or a pupil.</extracomment>
        <translation>Nenhuma divisão longa para %1 nestes dias.</translation>
    </message>
    <message numerus="yes">
        <source>%n long division problems for %1, %2 answered wrong.</source>
        <translation>
            <numerusform>%n conta de divisão longa para %1; respostas erradas: %2.</numerusform>
            <numerusform>%n contas de divisão longa para %1; respostas erradas: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a step to see the problems behind its count.</source>
        <translation>Escolha uma etapa para ver as contas incluídas na contagem dela.</translation>
    </message>
    <message>
        <source>The %1 newest of the %2 problems first wrong at the %3:</source>
        <translation>As %1 mais recentes das %2 contas cujo primeiro erro foi na etapa %3:</translation>
    </message>
    <message numerus="yes">
        <source>The %n problems first wrong at the %1:</source>
        <translation>
            <numerusform>%n conta cujo primeiro erro foi na etapa %1:</numerusform>
            <numerusform>%n contas cujo primeiro erro foi na etapa %1:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PupilView</name>
    <message>
        <source>When</source>
        <extracomment>The columns of a pupil&apos;s rounds: when the round arrived, its kind of problems, its score, the right answers in percent, the seconds per problem, the computer, and notes on it.</extracomment>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Seconds per problem</source>
        <translation>Segundos por conta</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A round&apos;s score: %1 right of %2 problems.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>practice of missed problems</source>
        <extracomment>A note on a round that practised the problems the pupil missed before.</extracomment>
        <translation>prática das contas erradas</translation>
    </message>
    <message>
        <source>ended early</source>
        <extracomment>A note on a round the pupil ended before its last problem.</extracomment>
        <translation>encerrada antes do fim</translation>
    </message>
    <message>
        <source>score report only</source>
        <extracomment>A note on a round known only from its short score report, without its problems.</extracomment>
        <translation>só relatório de pontuação</translation>
    </message>
    <message>
        <source>typed as &quot;%1&quot;</source>
        <extracomment>A note on a round whose name, %1, the teacher keeps as another pupil&apos;s spelling.</extracomment>
        <translation>digitado como &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the pupil&apos;s rounds</source>
        <extracomment>What the period chosen counts, in &quot;Period of %1&quot;, &quot;First day of %1&quot; (accessible names).</extracomment>
        <translation>rodadas do aluno</translation>
    </message>
    <message>
        <source>The pupil&apos;s rounds</source>
        <translation>As rodadas do aluno</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>P&amp;upil:</source>
        <translation>Alun&amp;o:</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>Reno&amp;mear…</translation>
    </message>
    <message>
        <source>Rename the pupil</source>
        <translation>Renomear o aluno</translation>
    </message>
    <message>
        <source>&amp;Merge into…</source>
        <translation>Me&amp;sclar com…</translation>
    </message>
    <message>
        <source>Merge the pupil into another</source>
        <translation>Mesclar o aluno com outro</translation>
    </message>
    <message>
        <source>&amp;Spellings…</source>
        <translation>&amp;Grafias…</translation>
    </message>
    <message>
        <source>Keep one spelling of the name apart</source>
        <translation>Separar uma grafia do nome</translation>
    </message>
    <message>
        <source>Summary of the pupil&apos;s rounds</source>
        <translation>Resumo das rodadas do aluno</translation>
    </message>
    <message>
        <source>Chart of the pupil&apos;s rounds</source>
        <translation>Gráfico das rodadas do aluno</translation>
    </message>
    <message>
        <source>Right answers in percent for each round, by kind, and seconds per problem</source>
        <translation>Acertos em porcentagem de cada rodada, por tipo, e segundos por conta</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The chart&apos;s axes: the days along the bottom, right answers in percent on the left, seconds per problem on the right.</extracomment>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>%.0f s</source>
        <extracomment>The labels of the chart&apos;s seconds axis: keep &quot;%.0f&quot; as it is; &quot;s&quot; for seconds.</extracomment>
        <translation>%.0f s</translation>
    </message>
    <message>
        <source>Right, %1 (%)</source>
        <extracomment>A line of the chart&apos;s legend: the right answers in percent of the rounds of a kind (%1).</extracomment>
        <translation>Acertos, %1 (%)</translation>
    </message>
    <message>
        <source>No pupil has played a round yet.</source>
        <translation>Nenhum aluno fez uma rodada ainda.</translation>
    </message>
    <message>
        <source>%1: no rounds from %2 to %3.</source>
        <extracomment>%1 is the pupil, %2 and %3 the first and last day.</extracomment>
        <translation>%1: nenhuma rodada de %2 a %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n rounds from %2 to %3, %4 of the answers right.</source>
        <extracomment>%1 is the pupil, %n the rounds, %2 and %3 the first and last day, %4 the right answers in percent (&quot;Ann: 3 rounds from 2026-04-08 to 2026-05-05, 75 % of the answers right.&quot;).</extracomment>
        <translation>
            <numerusform>%1: %n rodada de %2 a %3, %4 das respostas certas.</numerusform>
            <numerusform>%1: %n rodadas de %2 a %3, %4 das respostas certas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RangeChooser</name>
    <message>
        <source>Last 7 days</source>
        <extracomment>The periods a view counts; the last is the dates chosen by hand.</extracomment>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>Últimas 4 semanas</translation>
    </message>
    <message>
        <source>Last 3 months</source>
        <translation>Últimos 3 meses</translation>
    </message>
    <message>
        <source>This school year</source>
        <translation>Este ano letivo</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation>Datas escolhidas</translation>
    </message>
    <message>
        <source>Period of %1</source>
        <extracomment>An accessible name: %1 says what the period counts (&quot;the summary&quot;).</extracomment>
        <translation>Período (%1)</translation>
    </message>
    <message>
        <source>First day of %1</source>
        <extracomment>Accessible names: %1 says what the dates count (&quot;the summary&quot;).</extracomment>
        <translation>Primeiro dia (%1)</translation>
    </message>
    <message>
        <source>Last day of %1</source>
        <translation>Último dia (%1)</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Período:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first and last day a view counts.</extracomment>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>A&amp;té:</translation>
    </message>
</context>
<context>
    <name>ReadingArea</name>
    <message>
        <source>[The rest of this text is left out: only its first %1 characters are shown.]</source>
        <translation>[O resto deste texto foi omitido: só os primeiros %1 caracteres são mostrados.]</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>You scored __ out of __ questions</source>
        <translation>Você acertou __ de __ questões</translation>
    </message>
    <message>
        <source>practicing _____.</source>
        <translation>praticando _____.</translation>
    </message>
    <message>
        <source>Your time was __ seconds.</source>
        <translation>Seu tempo foi de __ segundos.</translation>
    </message>
    <message>
        <source>You scored %1 out of %2 questions</source>
        <extracomment>The first result line: %1 problems right of the %2 in the round (at least 10). No full stop.</extracomment>
        <translation>Você acertou %1 de %2 questões</translation>
    </message>
    <message>
        <source>practicing your mistakes.</source>
        <extracomment>The second result line after a round of the problems missed before; it follows the first line (&quot;You scored 3 out of 4 questions&quot;) on the score report.</extracomment>
        <translation>praticando seus erros.</translation>
    </message>
    <message>
        <source>practicing simple division.</source>
        <extracomment>The second result line; it follows the first (&quot;You scored 9 out of 10 questions&quot;).</extracomment>
        <translation>praticando divisão simples.</translation>
    </message>
    <message>
        <source>practicing long division with no remainders.</source>
        <translation>praticando divisão longa sem resto.</translation>
    </message>
    <message>
        <source>practicing long division with remainders.</source>
        <translation>praticando divisão longa com resto.</translation>
    </message>
    <message numerus="yes">
        <source>Your time was %n seconds.</source>
        <extracomment>The round took %n seconds, under a minute. English says &quot;seconds&quot; for 1 as well.</extracomment>
        <translation>
            <numerusform>Seu tempo foi de %n segundo.</numerusform>
            <numerusform>Seu tempo foi de %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your time was %1:%2.</source>
        <extracomment>The round took %1 minutes and %2 seconds (&quot;2:05&quot;).</extracomment>
        <translation>Seu tempo foi de %1:%2.</translation>
    </message>
    <message>
        <source>Your time was %1:%2:%3.</source>
        <extracomment>The round took %1 hours, %2 minutes and %3 seconds (&quot;1:00:05&quot;).</extracomment>
        <translation>Seu tempo foi de %1:%2:%3.</translation>
    </message>
</context>
<context>
    <name>RoundClock</name>
    <message>
        <source>Time: 1 Second</source>
        <translation>Tempo: 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n Seconds</source>
        <extracomment>The round clock under a minute: %n seconds, never 1 (which has a text of its own).</extracomment>
        <translation>
            <numerusform>Tempo: %n segundos</numerusform>
            <numerusform>Tempo: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Time  %1</source>
        <extracomment>The round clock under an hour: %1 is minutes and seconds (&quot;12:05&quot;).</extracomment>
        <translation>Tempo  %1</translation>
    </message>
    <message>
        <source>Time: 1 Hour %1</source>
        <extracomment>The round clock in its second hour: %1 is minutes and seconds (&quot;7:03&quot;).</extracomment>
        <translation>Tempo: 1 hora %1</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n Hours %1</source>
        <extracomment>The round clock from 2 hours on: %n hours, never 1 (which has a text of its own); %1 is minutes and seconds (&quot;10:30&quot;).</extracomment>
        <translation>
            <numerusform>Tempo: %n horas %1</numerusform>
            <numerusform>Tempo: %n horas %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Read Aloud needs a speech voice; none was found.</source>
        <translation>A função Ler em voz alta precisa de uma voz; nenhuma foi encontrada.</translation>
    </message>
    <message>
        <source>Read Aloud needs a sound output; none was found.</source>
        <translation>A função Ler em voz alta precisa de uma saída de som; nenhuma foi encontrada.</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>another tallibox is storing into %1 (process %2)</source>
        <translation>outro tallibox está armazenando em %1 (processo %2)</translation>
    </message>
    <message>
        <source>another tallibox is storing into %1</source>
        <translation>outro tallibox está armazenando em %1</translation>
    </message>
    <message>
        <source>cannot make the lock file %1.lock beside the store (%2), so this tallibox may only read %1</source>
        <translation>não é possível criar o arquivo de bloqueio %1.lock ao lado do banco (%2), então este tallibox só pode ler %1</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>the store %1 is open for reading only</source>
        <translation>o banco %1 está aberto somente para leitura</translation>
    </message>
    <message>
        <source>cannot make the folder %1 for the store.</source>
        <translation>não é possível criar a pasta %1 para o banco.</translation>
    </message>
    <message>
        <source>the folder of %1 does not exist.</source>
        <translation>a pasta de %1 não existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a store file.</source>
        <translation>%1 é uma pasta, não um arquivo de banco.</translation>
    </message>
    <message>
        <source>%1 is read-only: nothing could be stored in it.</source>
        <translation>%1 é somente leitura: nada poderia ser armazenado nele.</translation>
    </message>
    <message>
        <source>%1 does not exist yet (%2).</source>
        <translation>%1 ainda não existe (%2).</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed (Debian: libqt6sql6-sqlite).</source>
        <translation>O driver SQLite do Qt não está instalado (Debian: libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (Debian: libqt6sql6-psql).</source>
        <translation>O driver PostgreSQL do Qt não está instalado (Debian: libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 holds tables of something else and is not a tallibox store; give an empty database or a new file.</source>
        <translation>%1 contém tabelas de outra coisa e não é um banco do tallibox; indique um banco de dados vazio ou um arquivo novo.</translation>
    </message>
    <message>
        <source>%1 was made by a newer tallibox (store version %2; this one knows up to %3).</source>
        <translation>%1 foi criado por um tallibox mais novo (versão de banco %2; este conhece até a %3).</translation>
    </message>
    <message>
        <source>%1 is at store version %2, older than this tallibox&apos;s %3, and only a writer may bring it up to date (%4).</source>
        <translation>%1 está na versão de banco %2, mais antiga que a %3 deste tallibox, e só um tallibox que grava nele pode atualizá-lo (%4).</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot use %1: the database&apos;s encoding is %2, and a store needs UTF8 (createdb -E UTF8 -T template0 ...).</source>
        <translation>não é possível usar %1: a codificação do banco de dados é %2, e um banco do tallibox precisa de UTF8 (createdb -E UTF8 -T template0 ...).</translation>
    </message>
    <message>
        <source>a round without an id is not stored.</source>
        <translation>uma rodada sem id não é armazenada.</translation>
    </message>
    <message>
        <source>cannot store round %1: %2</source>
        <translation>não é possível armazenar a rodada %1: %2</translation>
    </message>
    <message>
        <source>cannot store round %1 in %2: %3</source>
        <translation>não é possível armazenar a rodada %1 em %2: %3</translation>
    </message>
    <message>
        <source>cannot store a score report in %1: %2</source>
        <translation>não é possível armazenar um relatório de pontuação em %1: %2</translation>
    </message>
    <message>
        <source>cannot read round %1: %2</source>
        <translation>não é possível ler a rodada %1: %2</translation>
    </message>
    <message>
        <source>round %1 has a problem whose answer is not a list of texts.</source>
        <translation>a rodada %1 tem uma conta cuja resposta não é uma lista de textos.</translation>
    </message>
    <message>
        <source>round %1 is not in the store.</source>
        <translation>a rodada %1 não está no banco.</translation>
    </message>
</context>
<context>
    <name>StoreLocation</name>
    <message>
        <source>a password does not belong in the store&apos;s URL, where anyone listing processes could read it: put it into ~/.pgpass (or the file PGPASSFILE names), or let the server know the login</source>
        <translation>uma senha não deve ficar na URL do banco, onde qualquer pessoa que liste os processos poderia lê-la: coloque-a em ~/.pgpass (ou no arquivo indicado por PGPASSFILE), ou faça o servidor reconhecer o login</translation>
    </message>
    <message>
        <source>the PostgreSQL URL is not usable: %1.</source>
        <translation>a URL do PostgreSQL não pode ser usada: %1.</translation>
    </message>
    <message>
        <source>it is not a valid URL</source>
        <translation>não é uma URL válida</translation>
    </message>
    <message>
        <source>it has a fragment (#...)</source>
        <translation>tem um fragmento (#...)</translation>
    </message>
    <message>
        <source>the port must be from 1 to 65535</source>
        <translation>a porta deve ser de 1 a 65535</translation>
    </message>
    <message>
        <source>it names no database (postgresql://host/DATABASE)</source>
        <translation>não indica nenhum banco de dados (postgresql://host/DATABASE)</translation>
    </message>
    <message>
        <source>the path must be the database&apos;s name alone</source>
        <translation>o caminho deve ser apenas o nome do banco de dados</translation>
    </message>
    <message>
        <source>%1= is given twice</source>
        <translation>%1= aparece duas vezes</translation>
    </message>
    <message>
        <source>the host is given twice, before the database and as host=</source>
        <translation>o host aparece duas vezes, antes do banco de dados e como host=</translation>
    </message>
    <message>
        <source>host= must be the absolute folder of the server&apos;s Unix socket; a host name goes before the database: postgresql://HOST/db</source>
        <translation>host= deve ser a pasta absoluta do socket Unix do servidor; um nome de host vai antes do banco de dados: postgresql://HOST/db</translation>
    </message>
    <message>
        <source>the port is given twice</source>
        <translation>a porta aparece duas vezes</translation>
    </message>
    <message>
        <source>sslmode= must be one of %1</source>
        <translation>sslmode= deve ser um destes: %1</translation>
    </message>
    <message>
        <source>connect_timeout= must be a number of seconds from 1 to 3600</source>
        <translation>connect_timeout= deve ser um número de segundos de 1 a 3600</translation>
    </message>
    <message>
        <source>unknown parameter &quot;%1&quot; (known: host, port, sslmode, connect_timeout)</source>
        <translation>parâmetro desconhecido &quot;%1&quot; (conhecidos: host, port, sslmode, connect_timeout)</translation>
    </message>
    <message>
        <source>it holds a control character</source>
        <translation>contém um caractere de controle</translation>
    </message>
    <message>
        <source>unknown kind of store &quot;%1://&quot;: give a file name or a postgresql:// URL.</source>
        <translation>tipo de banco desconhecido &quot;%1://&quot;: indique um nome de arquivo ou uma URL postgresql://.</translation>
    </message>
    <message>
        <source>a PostgreSQL store is written postgresql://host/database or postgresql:///database?host=/socket/folder.</source>
        <translation>um banco PostgreSQL se escreve postgresql://host/database ou postgresql:///database?host=/socket/folder.</translation>
    </message>
    <message>
        <source>there is no data folder for the default store; give one with --db FILE.</source>
        <translation>não há pasta de dados para o banco padrão; indique um banco com --db ARQUIVO.</translation>
    </message>
</context>
<context>
    <name>SummaryView</name>
    <message>
        <source>Pupil</source>
        <extracomment>The columns of the class summary: the pupil, the rounds, then the right answers of each kind of problems and of all of them together.</extracomment>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Simple division</source>
        <translation>Divisão simples</translation>
    </message>
    <message>
        <source>Long division</source>
        <translation>Divisão longa</translation>
    </message>
    <message>
        <source>With remainders</source>
        <translation>Com resto</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Todos os tipos</translation>
    </message>
    <message>
        <source>%1 right (%2)</source>
        <extracomment>A cell of the class summary: %1 the right answers in percent, %2 the rounds they come from (&quot;75 % right (4)&quot;).</extracomment>
        <translation>%1 de acertos (%2)</translation>
    </message>
    <message>
        <source>the summary</source>
        <extracomment>What the period chosen counts, in &quot;Period of %1&quot;, &quot;First day of %1&quot; (accessible names).</extracomment>
        <translation>resumo</translation>
    </message>
    <message>
        <source>Pupils in the summary</source>
        <translation>Alunos no resumo</translation>
    </message>
    <message>
        <source>Layout of the summary</source>
        <translation>Formato do resumo</translation>
    </message>
    <message>
        <source>One table for the class</source>
        <extracomment>The layouts of the printed summary.</extracomment>
        <translation>Uma tabela para a turma</translation>
    </message>
    <message>
        <source>One page for each pupil</source>
        <translation>Uma página por aluno</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print the summary</source>
        <translation>Imprimir o resumo</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Sal&amp;var como PDF…</translation>
    </message>
    <message>
        <source>Save the summary as a PDF file</source>
        <translation>Salvar o resumo como arquivo PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils played from %1 to %2.</source>
        <extracomment>%n pupils played; %1 and %2 are the first and last day.</extracomment>
        <translation>
            <numerusform>%n aluno praticou de %1 a %2.</numerusform>
            <numerusform>%n alunos praticaram de %1 a %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TalliboxBoard</name>
    <message>
        <source>there is no key file at %1.</source>
        <translation>não há arquivo de chave em %1.</translation>
    </message>
    <message>
        <source>%1 is not a key file that Zorvadi reports with: %2.</source>
        <extracomment>%1 is the key file, %2 why it cannot be used (&quot;the key file cannot be read&quot;).</extracomment>
        <translation>%1 não é um arquivo de chave com o qual o Zorvadi envie relatórios: %2.</translation>
    </message>
    <message>
        <source>Tallibox Class Board</source>
        <extracomment>The program&apos;s name, as the desktop shows it beside its windows&apos; titles.</extracomment>
        <translation>Painel da turma Tallibox</translation>
    </message>
    <message>
        <source>The teacher&apos;s class board: shows who has finished today, each pupil over the weeks, and what the class should practise. It listens for Zorvadi&apos;s rounds like tallibox (same key file, same store) while it is open, and never sends anything. The key file chosen at the first start and the store (the setting &quot;store&quot;: a SQLite file or a postgresql:// URL) are remembered in ~/.config/Zorvadi/tallibox-board.conf.</source>
        <extracomment>tallibox-board --help, after &quot;Usage: tallibox-board [options]&quot;. Keep &quot;store&quot;, the URL&apos;s beginning and the file&apos;s path as they are.</extracomment>
        <translation>O painel da turma para o professor: mostra quem terminou hoje, cada aluno ao longo das semanas e o que a turma deve praticar. Enquanto está aberto, escuta as rodadas do Zorvadi como o tallibox (mesmo arquivo de chave, mesmo banco) e nunca envia nada. O arquivo de chave escolhido na primeira inicialização e o banco (a configuração &quot;store&quot;: um arquivo SQLite ou uma URL postgresql://) ficam guardados em ~/.config/Zorvadi/tallibox-board.conf.</translation>
    </message>
    <message>
        <source>Read the group (line 2) and the class passphrase (line 3) from this key file.</source>
        <translation>Lê o grupo (linha 2) e a frase-senha da turma (linha 3) deste arquivo de chave.</translation>
    </message>
    <message>
        <source>path</source>
        <extracomment>The value of --key-file in --help.</extracomment>
        <translation>caminho</translation>
    </message>
    <message>
        <source>The store: a SQLite file or a postgresql:// URL (default: tallibox&apos;s file in the data folder).</source>
        <translation>O banco: um arquivo SQLite ou uma URL postgresql:// (padrão: o arquivo do tallibox na pasta de dados).</translation>
    </message>
    <message>
        <source>location</source>
        <extracomment>The value of --db in --help.</extracomment>
        <translation>local</translation>
    </message>
    <message>
        <source>Listen on this port (default %1).</source>
        <translation>Escuta nesta porta (padrão %1).</translation>
    </message>
    <message>
        <source>number</source>
        <extracomment>The value of --port in --help.</extracomment>
        <translation>número</translation>
    </message>
    <message>
        <source>unexpected argument (see tallibox-board --help)</source>
        <translation>argumento inesperado (veja tallibox-board --help)</translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation>a porta deve ser um número de 1 a 65535</translation>
    </message>
    <message>
        <source>Choose the Class&apos;s Key File (TalliboxKeyFile)</source>
        <extracomment>The title of the file dialog at the first start; keep &quot;TalliboxKeyFile&quot; as it is.</extracomment>
        <translation>Escolher o arquivo de chave da turma (TalliboxKeyFile)</translation>
    </message>
    <message>
        <source>no key file chosen: the board needs the class&apos;s key file to know its group.</source>
        <translation>nenhum arquivo de chave escolhido: o painel precisa do arquivo de chave da turma para saber o grupo dela.</translation>
    </message>
    <message>
        <source>not listening: %1</source>
        <translation>não está escutando: %1</translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Pupil</source>
        <extracomment>The columns of Today: the pupil&apos;s name, the computer played on, today&apos;s rounds, the kind of problems and the score of the last round, the time it arrived, and today against before.</extracomment>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Last kind</source>
        <translation>Último tipo</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendência</translation>
    </message>
    <message>
        <source>no rounds in the four weeks before today</source>
        <translation>nenhuma rodada nas quatro semanas antes de hoje</translation>
    </message>
    <message>
        <source>about the same as the four weeks before (%1%2 points)</source>
        <extracomment>The trend said: today&apos;s right answers against the four weeks before, within 5 points; %1 is the sign (&quot;+&quot; or &quot;−&quot;) and %2 the points, written together (&quot;+3&quot;).</extracomment>
        <translation>quase igual às quatro semanas anteriores (%1%2 pontos)</translation>
    </message>
    <message>
        <source>up %1 points on the four weeks before</source>
        <translation>%1 pontos acima das quatro semanas anteriores</translation>
    </message>
    <message>
        <source>down %1 points on the four weeks before</source>
        <extracomment>The trend said: today&apos;s right answers are %1 percentage points worse.</extracomment>
        <translation>%1 pontos abaixo das quatro semanas anteriores</translation>
    </message>
    <message>
        <source>%1, practice</source>
        <translation>%1, prática de erros</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <extracomment>The last round&apos;s score: %1 right of %2 problems, %3 in percent (&quot;8 of 10 (80 %)&quot;).</extracomment>
        <translation>%1 de %2 (%3)</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>The trend of a pupil without rounds in the four weeks before today.</extracomment>
        <translation>novo</translation>
    </message>
    <message>
        <source>Pupils seen today</source>
        <translation>Alunos vistos hoje</translation>
    </message>
    <message>
        <source>One row for each pupil: computer, rounds today, the last round and the trend</source>
        <translation>Uma linha por aluno: computador, rodadas de hoje, a última rodada e a tendência</translation>
    </message>
    <message>
        <source>No rounds yet today. A pupil&apos;s row appears here as soon as a round arrives.</source>
        <translation>Nenhuma rodada hoje ainda. A linha de um aluno aparece aqui assim que chega uma rodada dele.</translation>
    </message>
    <message>
        <source>%1 finished a round of %2: %3 of %4</source>
        <extracomment>Said when a round arrives: %1 is the pupil, %2 the kind of problems (&quot;long division&quot;), %3 right of %4 problems.</extracomment>
        <translation>%1 terminou uma rodada de %2: %3 de %4</translation>
    </message>
</context>
<context>
    <name>chooseLevel</name>
    <message>
        <source>Number of Problems</source>
        <translation>Número de contas</translation>
    </message>
    <message>
        <source>Type of Problems</source>
        <translation>Tipo de contas</translation>
    </message>
    <message>
        <source>Simple Division</source>
        <translation>Divisão simples</translation>
    </message>
    <message>
        <source>Long Division</source>
        <translation>Divisão longa</translation>
    </message>
    <message>
        <source>Long with Remainders</source>
        <translation>Longa com resto</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Cronômetro</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Zorvadi round set-up</source>
        <translation>Preparação da rodada do Zorvadi</translation>
    </message>
    <message>
        <source>Choose the number of problems, the kind of problems and whether the clock runs, then press Return to begin.</source>
        <translation>Escolha o número de contas, o tipo de contas e se o cronômetro vai correr, depois pressione Enter para começar.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems in the round</source>
        <translation>
            <numerusform>%n conta na rodada</numerusform>
            <numerusform>%n contas na rodada</numerusform>
        </translation>
    </message>
    <message>
        <source>How many problems the round has</source>
        <translation>Quantas contas a rodada tem</translation>
    </message>
    <message>
        <source>Which kind of problem the round uses</source>
        <translation>Que tipo de conta a rodada usa</translation>
    </message>
    <message>
        <source>Whether the round clock runs</source>
        <translation>Se o cronômetro da rodada corre</translation>
    </message>
    <message>
        <source>Division facts such as 72 / 9, answered with the quotient</source>
        <translation>Contas da tabuada de dividir, como 72 / 9, respondidas com o quociente</translation>
    </message>
    <message>
        <source>Long division without remainder: fill in every blank of the working</source>
        <translation>Divisão longa sem resto: preencha todas as lacunas da conta</translation>
    </message>
    <message>
        <source>Long division with a remainder: fill in every blank of the working</source>
        <translation>Divisão longa com resto: preencha todas as lacunas da conta</translation>
    </message>
    <message>
        <source>The round clock runs</source>
        <translation>O cronômetro da rodada corre</translation>
    </message>
    <message>
        <source>The round has no clock</source>
        <translation>A rodada não tem cronômetro</translation>
    </message>
    <message>
        <source>Starts the round</source>
        <translation>Começa a rodada</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Versão do programa</translation>
    </message>
    <message>
        <source>Program logo</source>
        <translation>Logotipo do programa</translation>
    </message>
</context>
<context>
    <name>tallibox</name>
    <message>
        <source>Collects the reports of Zorvadi.

When a pupil finishes a round, Zorvadi sends a report over the local network
to every computer listening in its group. tallibox listens, keeps every report
in its store (and, if asked, in a CSV file), and then prints one line per
report: the time it arrived, the address of the computer that sent it, and
the report itself.

The group is the second line of the key file &quot;TalliboxKeyFile&quot;. Zorvadi
looks for it beside the Zorvadi program (in the same folder) first, then as
/etc/zorvadi/TalliboxKeyFile, the place for it on an installed system. The
first line of that file is ignored; the second must be at least 5 characters
long, or Zorvadi sends no reports. A third line, if there is one, is the
class passphrase: at least 12 characters (a shorter one turns reporting off).
The file may be UTF-8 or UTF-16, with LF, CR LF or CR line ends. Give
tallibox the same key file:

    tallibox --key-file /etc/zorvadi/TalliboxKeyFile

or the group name itself:

    tallibox --group classroom12

Without a passphrase, Zorvadi sends the plain score report (command 510): the
pupil&apos;s name, the score, the kind of problems, the time taken and the date,
scrambled but readable by anyone on the network. With a passphrase, it sends
instead a private, detailed report (command 511): every problem asked, what
was typed and where it went wrong, sealed so that only a collector that knows
the passphrase can read it and no one else can make one. A collector that
knows only the plain report (an older tallibox, or tallibox given --group or a
key file without the passphrase) then receives nothing it can read; tallibox
says so once. Private reports that cannot be opened or read are dropped and
counted.

Every report is kept before it is printed, by default in the SQLite file

    %1

--db FILE keeps them in another SQLite file, --db postgresql://USER@HOST/NAME
in a PostgreSQL database. Zorvadi sends each private report three times: it
is kept and printed once. Only one tallibox at a time keeps reports in one
store, or one CSV file; a second one refuses to start.

Add --csv scores.csv to keep every report as a row of a spreadsheet file as
well (rows are added at the end; the file, which must be a regular file, is
made with a header row if it does not exist). Its columns: received at,
sender, record; with a passphrase, a private report&apos;s further columns:
round, pupil, kind, outcome, score, total, seconds, started, ended, practice,
host, version, missed.

When the store or the CSV file cannot be written (a full disk), reports wait
in memory and are kept as soon as it works again; a line on standard error
says why. Output nobody reads holds nothing up. Stop with Ctrl+C.

tallibox only listens: it never sends anything. Reports can come from any
computer on the network, so they are made harmless: on the screen, control
characters are shown as \xHH (and a backslash as \\), and characters that
reorder text as \u{XXXX}, so every report stays one line and shows what was
sent; in the CSV file, control characters other than tab, CR and LF are
written \xHH, and a cell that a spreadsheet would take for a formula
(starting with =, +, -, @) begins with a single quote.

Exit status: 0 when stopped, 1 when it cannot start (key file missing or
unusable, store or CSV file not writable or in use, port or group
unavailable), 2 when the command line is wrong.</source>
        <extracomment>tallibox --help, after &quot;Usage: tallibox [options]&quot;; %1 is the default store&apos;s file. Keep the lines under 80 characters and the commands as they are.</extracomment>
        <translation>Coleta os relatórios do Zorvadi.

Quando um aluno termina uma rodada, o Zorvadi envia um relatório pela rede
local a todos os computadores que escutam no seu grupo. O tallibox escuta,
guarda cada relatório no seu banco (e, se pedido, em um arquivo CSV) e depois
imprime uma linha por relatório: a hora em que chegou, o endereço do
computador que o enviou e o próprio relatório.

O grupo é a segunda linha do arquivo de chave &quot;TalliboxKeyFile&quot;. O Zorvadi o
procura primeiro ao lado do programa Zorvadi (na mesma pasta) e depois como
/etc/zorvadi/TalliboxKeyFile, o lugar dele em um sistema instalado. A primeira
linha desse arquivo é ignorada; a segunda deve ter pelo menos 5 caracteres, ou
o Zorvadi não envia relatórios. Uma terceira linha, se houver, é a frase-senha
da turma: pelo menos 12 caracteres (uma mais curta desliga o envio). O arquivo
pode ser UTF-8 ou UTF-16, com fins de linha LF, CR LF ou CR. Dê ao tallibox o
mesmo arquivo de chave:

    tallibox --key-file /etc/zorvadi/TalliboxKeyFile

ou o próprio nome do grupo:

    tallibox --group classroom12

Sem frase-senha, o Zorvadi envia o relatório de pontuação simples (comando
510): o nome do aluno, a pontuação, o tipo de contas, o tempo gasto e a data,
embaralhados, mas legíveis para qualquer um na rede. Com frase-senha, ele envia
em vez disso um relatório privado e detalhado (comando 511): cada conta
proposta, o que foi digitado e onde houve erro, selado de modo que só um
coletor que conhece a frase-senha pode lê-lo e ninguém mais pode criar um. Um
coletor que só conhece o relatório simples (um tallibox mais antigo, ou um
tallibox iniciado com --group ou com um arquivo de chave sem a frase-senha)
então não recebe nada que consiga ler; o tallibox avisa isso uma vez.
Relatórios privados que não podem ser abertos ou lidos são descartados e
contados.

Cada relatório é guardado antes de ser impresso, por padrão no arquivo SQLite

    %1

--db ARQUIVO guarda-os em outro arquivo SQLite, e
--db postgresql://USER@HOST/NAME em um banco de dados PostgreSQL. O Zorvadi
envia cada relatório privado três vezes: ele é guardado e impresso uma vez só.
Só um tallibox por vez guarda relatórios em um mesmo banco ou em um mesmo
arquivo CSV; um segundo se recusa a iniciar.

Acrescente --csv scores.csv para guardar também cada relatório como uma linha
de um arquivo de planilha (as linhas são acrescentadas no fim; o arquivo, que
deve ser um arquivo comum, é criado com uma linha de cabeçalho se não existir).
Suas colunas: received at, sender, record; com frase-senha, as demais colunas
de um relatório privado: round, pupil, kind, outcome, score, total, seconds,
started, ended, practice, host, version, missed.

Quando o banco ou o arquivo CSV não pode ser gravado (disco cheio), os
relatórios aguardam na memória e são guardados assim que a gravação volta a
funcionar; uma linha na saída de erro padrão diz o motivo. Uma saída que
ninguém lê não trava nada. Pare com Ctrl+C.

O tallibox só escuta: nunca envia nada. Os relatórios podem vir de qualquer
computador da rede, por isso são tornados inofensivos: na tela, caracteres de
controle aparecem como \xHH (e uma barra invertida como \\), e caracteres que
reordenam o texto como \u{XXXX}, de modo que cada relatório fica em uma só
linha e mostra o que foi enviado; no arquivo CSV, caracteres de controle que
não sejam tabulação, CR e LF são escritos \xHH, e uma célula que uma planilha
tomaria por fórmula (começando com =, +, -, @) começa com um apóstrofo.

Código de saída: 0 quando parado, 1 quando não consegue iniciar (arquivo de
chave ausente ou inutilizável, banco ou arquivo CSV sem permissão de escrita
ou em uso, porta ou grupo indisponível), 2 quando a linha de comando está
errada.</translation>
    </message>
    <message>
        <source>no key file at %1</source>
        <translation>nenhum arquivo de chave em %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>não é possível ler %1</translation>
    </message>
    <message>
        <source>cannot read a group from %1: it must have a second line, and neither of its first two lines may be longer than 64 KiB</source>
        <translation>não é possível ler um grupo de %1: ele precisa ter uma segunda linha, e nenhuma das duas primeiras linhas pode ter mais de 64 KiB</translation>
    </message>
    <message>
        <source>%1 is not a text file (it has NUL bytes in its first three lines, or its line 2 or 3 is not valid UTF-8 or UTF-16), so Zorvadi sends no reports</source>
        <translation>%1 não é um arquivo de texto (tem bytes NUL nas três primeiras linhas, ou a linha 2 ou 3 não é UTF-8 nem UTF-16 válido), então o Zorvadi não envia relatórios</translation>
    </message>
    <message>
        <source>the group on line 2 of %1 is shorter than %2 characters, so Zorvadi sends no reports</source>
        <translation>o grupo na linha 2 de %1 tem menos de %2 caracteres, então o Zorvadi não envia relatórios</translation>
    </message>
    <message>
        <source>the class passphrase on line 3 of %1 is shorter than %2 characters, so Zorvadi sends no reports; make it longer, or leave line 3 out</source>
        <translation>a frase-senha da turma na linha 3 de %1 tem menos de %2 caracteres, então o Zorvadi não envia relatórios; aumente-a ou remova a linha 3</translation>
    </message>
    <message>
        <source>line 3 of %1 is longer than 64 KiB, so it is no class passphrase and Zorvadi sends no reports</source>
        <translation>a linha 3 de %1 tem mais de 64 KiB, então não é uma frase-senha da turma e o Zorvadi não envia relatórios</translation>
    </message>
    <message>
        <source>Read the group (line 2) and the class passphrase (line 3, if any) from this key file (TalliboxKeyFile).</source>
        <translation>Lê o grupo (linha 2) e a frase-senha da turma (linha 3, se houver) deste arquivo de chave (TalliboxKeyFile).</translation>
    </message>
    <message>
        <source>path</source>
        <translation>caminho</translation>
    </message>
    <message>
        <source>Listen in this group (the key file&apos;s line 2); private reports cannot be read then.</source>
        <translation>Escuta neste grupo (a linha 2 do arquivo de chave); assim, os relatórios privados não podem ser lidos.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>Keep the reports in this SQLite file, or the PostgreSQL database of a postgresql:// URL (default: %1).</source>
        <translation>Guarda os relatórios neste arquivo SQLite, ou no banco de dados PostgreSQL de uma URL postgresql:// (padrão: %1).</translation>
    </message>
    <message>
        <source>store</source>
        <translation>banco</translation>
    </message>
    <message>
        <source>Also add each report as a row at the end of this CSV file.</source>
        <translation>Também acrescenta cada relatório como uma linha no fim deste arquivo CSV.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Listen on this port (default %1).</source>
        <translation>Escuta nesta porta (padrão %1).</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source> (see tallibox --help)</source>
        <translation> (veja tallibox --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see tallibox --help)</source>
        <translation>argumento inesperado &quot;%1&quot; (veja tallibox --help)</translation>
    </message>
    <message>
        <source>give either --key-file or --group (see tallibox --help)</source>
        <translation>indique --key-file ou --group, um dos dois (veja tallibox --help)</translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation>a porta deve ser um número de 1 a 65535</translation>
    </message>
    <message>
        <source>the group name must have at least %1 characters, or Zorvadi sends no reports</source>
        <translation>o nome do grupo deve ter pelo menos %1 caracteres, senão o Zorvadi não envia relatórios</translation>
    </message>
    <message>
        <source>cannot write to %1 (%2)</source>
        <translation>não é possível gravar em %1 (%2)</translation>
    </message>
    <message>
        <source>cannot open the store %1 (%2)</source>
        <translation>não é possível abrir o banco %1 (%2)</translation>
    </message>
    <message>
        <source>another tallibox already keeps reports in %1; stop it, or give this one another store with --db</source>
        <translation>outro tallibox já guarda relatórios em %1; pare-o, ou indique outro banco a este com --db</translation>
    </message>
    <message>
        <source>cannot make the class key (not enough memory?)</source>
        <translation>não é possível criar a chave da turma (memória insuficiente?)</translation>
    </message>
    <message>
        <source>cannot watch for Ctrl+C</source>
        <translation>não é possível detectar Ctrl+C</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>listening for Zorvadi reports in group &quot;%1&quot; (address %2, port %3). Stop with Ctrl+C.</source>
        <translation>escutando relatórios do Zorvadi no grupo &quot;%1&quot; (endereço %2, porta %3). Pare com Ctrl+C.</translation>
    </message>
    <message>
        <source>keeping reports in %1; %2.</source>
        <translation>guardando relatórios em %1; %2.</translation>
    </message>
    <message>
        <source>private reports are opened with the class passphrase</source>
        <translation>os relatórios privados são abertos com a frase-senha da turma</translation>
    </message>
    <message>
        <source>without the class passphrase, private reports cannot be read</source>
        <translation>sem a frase-senha da turma, os relatórios privados não podem ser lidos</translation>
    </message>
    <message>
        <source>stopped.</source>
        <translation>encerrado.</translation>
    </message>
</context>
<context>
    <name>wAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>For program updates and more information, visit us online at:</source>
        <translation>Para atualizações do programa e mais informações, visite-nos em:</translation>
    </message>
    <message>
        <source>Send questions or comments to</source>
        <translation>Envie perguntas ou comentários para</translation>
    </message>
    <message>
        <source>Zorvadi Developers</source>
        <translation>Desenvolvedores do Zorvadi</translation>
    </message>
    <message>
        <source>The maker&apos;s name</source>
        <translation>O nome de quem fez o programa</translation>
    </message>
    <message>
        <source>Link: opens the program&apos;s web page in the browser</source>
        <translation>Link: abre a página do programa no navegador</translation>
    </message>
    <message>
        <source>Link: writes a message to the support address</source>
        <translation>Link: escreve uma mensagem para o endereço de suporte</translation>
    </message>
    <message>
        <source>Link: opens the score collector&apos;s web page in the browser</source>
        <translation>Link: abre a página do coletor de pontuações no navegador</translation>
    </message>
    <message>
        <source>Kestro Tallibox compatibility is active.</source>
        <translation>A compatibilidade com o Kestro Tallibox está ativa.</translation>
    </message>
    <message>
        <source>Teachers and Parents, Collect score results from Zorvadi automatically with the free Kestro Tallibox.</source>
        <translation>Professores e pais: recolham automaticamente os resultados do Zorvadi com o Kestro Tallibox, que é gratuito.</translation>
    </message>
    <message>
        <source>Zorvadi version </source>
        <extracomment>Followed by the version number (&quot;Zorvadi version 3.3&quot;); English ends it with a blank.</extracomment>
        <translation>Zorvadi versão </translation>
    </message>
    <message>
        <source>Kestro Tallibox compatibility is active (private, detailed reports).</source>
        <translation>A compatibilidade com o Kestro Tallibox está ativa (relatórios privados e detalhados).</translation>
    </message>
    <message>
        <source>Kestro Tallibox reporting is off: %1.</source>
        <translation>O envio ao Kestro Tallibox está desligado: %1.</translation>
    </message>
</context>
<context>
    <name>wEdGoals</name>
    <message>
        <source>Educational Goals</source>
        <translation>Objetivos educacionais</translation>
    </message>
    <message>
        <source>educational goals</source>
        <translation>objetivos educacionais</translation>
    </message>
    <message>
        <source>The educational goals that Zorvadi supports</source>
        <translation>Os objetivos educacionais que o Zorvadi apoia</translation>
    </message>
    <message>
        <source>Zorvadi supports achieving these state and national educational goals: </source>
        <translation>O Zorvadi ajuda a alcançar estes objetivos educacionais estaduais e nacionais: </translation>
    </message>
    <message>
        <source> National Council of the Teachers of Math Standards</source>
        <translation> Padrões do Conselho Nacional de Professores de Matemática (EUA)</translation>
    </message>
    <message>
        <source> Grades 3-5</source>
        <translation> Do 3º ao 5º ano</translation>
    </message>
    <message>
        <source> * Understand what happens to whole numbers when they are multiplied or divided.</source>
        <translation> * Entender o que acontece com os números naturais quando são multiplicados ou divididos.</translation>
    </message>
    <message>
        <source> * Become fluent with the basic multiplication and division facts and use them to work out related problems in your head.</source>
        <translation> * Dominar a tabuada de multiplicar e de dividir e usá-la para resolver de cabeça problemas parecidos.</translation>
    </message>
    <message>
        <source>Florida Sunshine State Standards</source>
        <translation>Padrões Sunshine State da Flórida</translation>
    </message>
    <message>
        <source> 1. Understand and explain how the operations act on whole numbers, decimals and fractions, including how multiplication and division undo each other.</source>
        <translation> 1. Entender e explicar como as operações agem sobre números naturais, decimais e frações, inclusive como a multiplicação e a divisão desfazem uma à outra.</translation>
    </message>
    <message>
        <source> 3. Add, subtract, multiply and divide to solve problems from everyday life, working in your head, with paper and pencil, or with a calculator.</source>
        <translation> 3. Somar, subtrair, multiplicar e dividir para resolver problemas do dia a dia, de cabeça, com lápis e papel ou com calculadora.</translation>
    </message>
    <message>
        <source>Illinois State Goal for Education</source>
        <translation>Objetivo Educacional do Estado de Illinois</translation>
    </message>
    <message>
        <source> 6.B.1 Early Elementary</source>
        <translation> 6.B.1 Primário, séries iniciais</translation>
    </message>
    <message>
        <source> Solve one-step and two-step problems with whole numbers using addition, subtraction, multiplication and division.</source>
        <translation> Resolver problemas de uma e de duas etapas com números naturais usando adição, subtração, multiplicação e divisão.</translation>
    </message>
    <message>
        <source> 6.B.2 Late Elementary</source>
        <translation> 6.B.2 Primário, séries finais</translation>
    </message>
    <message>
        <source> Solve one-step and two-step problems with whole numbers, fractions and decimals using addition, subtraction, multiplication and division.</source>
        <translation> Resolver problemas de uma e de duas etapas com números naturais, frações e decimais usando adição, subtração, multiplicação e divisão.</translation>
    </message>
    <message>
        <source>Tennessee Mathematics Curriculum Standards</source>
        <translation>Padrões Curriculares de Matemática do Tennessee</translation>
    </message>
    <message>
        <source>Fifth Grade and Sixth Grade</source>
        <translation>5º ano e 6º ano</translation>
    </message>
    <message>
        <source>Learning Expectation 1.3 - Solve problems, compute fluently and make reasonable estimates.</source>
        <translation>Expectativa de aprendizagem 1.3 - Resolver problemas, calcular com fluência e fazer estimativas razoáveis.</translation>
    </message>
    <message>
        <source>Fifth Grade Benchmark</source>
        <translation>Meta do 5º ano</translation>
    </message>
    <message>
        <source>5.1.spi.4. Add, subtract, multiply and divide whole numbers, where multipliers and divisors have no more than two digits.</source>
        <translation>5.1.spi.4. Somar, subtrair, multiplicar e dividir números naturais, com multiplicadores e divisores de no máximo dois algarismos.</translation>
    </message>
    <message>
        <source>Sixth Grade Benchmark</source>
        <translation>Meta do 6º ano</translation>
    </message>
    <message>
        <source>6.1.spi.9. Compute efficiently and accurately with whole numbers, fractions and decimals.</source>
        <translation>6.1.spi.9. Calcular com eficiência e precisão usando números naturais, frações e decimais.</translation>
    </message>
    <message>
        <source>All standards/goals are as published publicly July 2004.</source>
        <translation>Todos os padrões/objetivos estão como foram publicados em julho de 2004.</translation>
    </message>
</context>
<context>
    <name>wHelp</name>
    <message>
        <source>General Information</source>
        <translation>Informações gerais</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Requisitos do sistema</translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation>O que há de novo nesta versão?</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Uso e distribuição</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Outros títulos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>help text</source>
        <translation>texto de ajuda</translation>
    </message>
    <message>
        <source>The text of the chosen help topic</source>
        <translation>O texto do tópico de ajuda escolhido</translation>
    </message>
    <message>
        <source>Link: opens the program&apos;s web page in the browser</source>
        <translation>Link: abre a página do programa no navegador</translation>
    </message>
    <message>
        <source>Link: shows this help topic</source>
        <translation>Link: mostra este tópico de ajuda</translation>
    </message>
</context>
<context>
    <name>wLongDivTip</name>
    <message>
        <source>Tips for Long Division Practice</source>
        <translation>Dicas para praticar divisão longa</translation>
    </message>
    <message>
        <source>After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key and press the TAB key to move to a previous blank.

Fill in all blanks when doing Long Division Practice.  The program will not check your answer until all blanks have been filled in.  Any incorrect blank will result in the problem being counted as wrong.

Remember division is the reverse of multiplication.   It&apos;s often easier to arrive at a solution when you convert a division problem to it&apos;s equivalent multiplication problem.

Take your time and practice, practice, practice.  Good luck!

</source>
        <translation>Depois de preencher uma lacuna, use a tecla TAB para ir para a próxima lacuna.  Segure a tecla SHIFT  e pressione a tecla TAB para voltar a uma lacuna anterior.

Preencha todas as lacunas quando praticar divisão longa.  O programa só confere sua resposta depois que todas as lacunas estiverem preenchidas.  Se uma lacuna estiver errada, a conta inteira vale como errada.

Lembre-se: a divisão é o inverso da multiplicação.   Muitas vezes é mais fácil achar a resposta quando você transforma a conta de dividir na conta de multiplicar equivalente.

Não tenha pressa e pratique, pratique, pratique.  Boa sorte!

</translation>
    </message>
</context>
<context>
    <name>wLongDivTip2</name>
    <message>
        <source>Tips</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key and press the TAB key to move to a previous blank.

Remainders will never be greater than the divisor.  Remainders can be 0.

Fill in all blanks when doing Long Division Practice.  The program will not check your answer until all blanks have been filled in.  Any incorrect blank will result in the problem being counted as wrong.</source>
        <translation>Depois de preencher uma lacuna, use a tecla TAB para ir para a próxima lacuna.  Segure a tecla SHIFT  e pressione a tecla TAB para voltar a uma lacuna anterior.

O resto é sempre menor que o divisor.  O resto pode ser 0.

Preencha todas as lacunas quando praticar divisão longa.  O programa só confere sua resposta depois que todas as lacunas estiverem preenchidas.  Se uma lacuna estiver errada, a conta inteira vale como errada.</translation>
    </message>
</context>
</TS>
