<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>App</name>
    <message>
        <source>This version of this program requires Mac OS X 10.7 or higher.  Please visit the program home page at %1 for information about other versions of this program.</source>
        <extracomment>%1 is the program&apos;s web address.</extracomment>
        <translation>Deze versie van dit programma heeft Mac OS X 10.7 of hoger nodig.  Kijk op de website van het programma, %1, voor informatie over andere versies van dit programma.</translation>
    </message>
</context>
<context>
    <name>BoardDialogs</name>
    <message>
        <source>Tallibox Class Board</source>
        <extracomment>The title of the board&apos;s messages: the program&apos;s name.</extracomment>
        <translation>Tallibox-klasoverzicht</translation>
    </message>
</context>
<context>
    <name>BoardText</name>
    <message numerus="yes">
        <source>… (%n characters in all)</source>
        <extracomment>After a tooltip&apos;s text cut at 4096 characters: how long the whole text is.</extracomment>
        <translation>
            <numerusform>… (%n teken in totaal)</numerusform>
            <numerusform>… (%n tekens in totaal)</numerusform>
        </translation>
    </message>
    <message>
        <source>simple division</source>
        <extracomment>The kind of problems a round asked, in a table cell or a sentence.</extracomment>
        <translation>eenvoudig delen</translation>
    </message>
    <message>
        <source>long division</source>
        <translation>staartdelingen</translation>
    </message>
    <message>
        <source>long division with remainders</source>
        <translation>staartdelingen met rest</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The kind of problems of a round whose report named none.</extracomment>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>quotient digit</source>
        <extracomment>The steps of long division a wrong answer first went wrong in; they follow &quot;at the&quot; in &quot;The 3 problems first wrong at the quotient digit:&quot;.</extracomment>
        <translation>cijfer van de uitkomst</translation>
    </message>
    <message>
        <source>product</source>
        <translation>product</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>verschil</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>rest</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>antwoord</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A share in percent, %1 a whole number (&quot;83 %&quot;).</extracomment>
        <translation>%1%</translation>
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
        <translation>Tallibox-klasoverzicht: %1</translation>
    </message>
    <message>
        <source>Views of the class</source>
        <translation>Weergaven van de klas</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <extracomment>A tab: the pupils seen today.</extracomment>
        <translation>&amp;Vandaag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>&amp;Pupil</source>
        <extracomment>Tabs: one pupil over time; what the class should practise; the class summary.</extracomment>
        <translation>&amp;Leerling</translation>
    </message>
    <message>
        <source>What to pr&amp;actise</source>
        <translation>Te &amp;oefenen</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Samenvatting</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>What to practise</source>
        <translation>Te oefenen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Export View as CSV…</source>
        <translation>Weergave &amp;exporteren als CSV…</translation>
    </message>
    <message>
        <source>&amp;Print Class Summary…</source>
        <translation>Samenvatting van de klas af&amp;drukken…</translation>
    </message>
    <message>
        <source>Save Class Summary as P&amp;DF…</source>
        <translation>Samenvatting van de klas opslaan als &amp;PDF…</translation>
    </message>
    <message>
        <source>Choose &amp;Key File…</source>
        <translation>&amp;Sleutelbestand kiezen…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>B&amp;eeld</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <comment>menu</comment>
        <extracomment>The View menu&apos;s entries, one for each tab.</extracomment>
        <translation>&amp;Vandaag</translation>
    </message>
    <message>
        <source>&amp;Pupil</source>
        <comment>menu</comment>
        <translation>&amp;Leerling</translation>
    </message>
    <message>
        <source>What to Pr&amp;actise</source>
        <translation>Te &amp;oefenen</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <comment>menu</comment>
        <translation>&amp;Samenvatting</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Ve&amp;rnieuwen</translation>
    </message>
    <message>
        <source>P&amp;upil</source>
        <translation>Lee&amp;rling</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>Naam &amp;wijzigen…</translation>
    </message>
    <message>
        <source>&amp;Merge Into…</source>
        <translation>&amp;Samenvoegen met…</translation>
    </message>
    <message>
        <source>&amp;Keep a Spelling Apart…</source>
        <translation>Schrijfwijze &amp;apart houden…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About Tallibox Class Board</source>
        <translation>&amp;Over Tallibox-klasoverzicht</translation>
    </message>
    <message>
        <source>Tallibox Class Board %1

Shows the rounds Zorvadi&apos;s pupils play: who has finished today, each pupil over the weeks, and which facts and steps the class should practise. It listens on the local network like tallibox and keeps every round in the store %2. It never sends anything.

%3</source>
        <extracomment>The About box: %1 is the version, %2 the store (a file or a database), %3 the copyright.</extracomment>
        <translation>Tallibox-klasoverzicht %1

Toont de rondes die leerlingen in Zorvadi maken: wie vandaag klaar is, hoe elke leerling het doet over de weken, en welke deelsommen en stappen de klas moet oefenen. Het luistert op het lokale netwerk zoals tallibox en bewaart elke ronde in de opslag %2. Het verstuurt nooit iets.

%3</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot; at %2</source>
        <extracomment>%1 is the class&apos;s group, %2 the multicast address it is heard at.</extracomment>
        <translation>Groep &quot;%1&quot; op %2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;</source>
        <translation>Groep &quot;%1&quot;</translation>
    </message>
    <message>
        <source>listening</source>
        <extracomment>In the status line: the board hears the pupils&apos; rounds.</extracomment>
        <translation>luistert</translation>
    </message>
    <message>
        <source>reading only (%1); looking for new rounds every %2 s</source>
        <extracomment>In the status line: %1 says why (another collector keeps the store), %2 is seconds.</extracomment>
        <translation>alleen lezen (%1); zoekt elke %2 s naar nieuwe rondes</translation>
    </message>
    <message>
        <source>not listening: %1</source>
        <translation>luistert niet: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds today</source>
        <extracomment>In the status line: the rounds that arrived today.</extracomment>
        <translation>
            <numerusform>%n ronde vandaag</numerusform>
            <numerusform>%n rondes vandaag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n messages refused</source>
        <extracomment>In the status line: datagrams refused (forged, or not readable) since the board started.</extracomment>
        <translation>
            <numerusform>%n bericht geweigerd</numerusform>
            <numerusform>%n berichten geweigerd</numerusform>
        </translation>
    </message>
    <message>
        <source>last: %1</source>
        <extracomment>In the status line: %1 says the round that arrived last (&quot;Ann finished a round of ...&quot;).</extracomment>
        <translation>laatste: %1</translation>
    </message>
    <message>
        <source>problem: %1</source>
        <extracomment>In the status line: %1 is why the store could not be read or written.</extracomment>
        <translation>probleem: %1</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <extracomment>The title row of an exported CSV file; %1 is the day (2026-05-05).</extracomment>
        <translation>Vandaag, %1</translation>
    </message>
    <message>
        <source>Rounds of %1, %2 to %3</source>
        <extracomment>The title row of an exported CSV file: %1 is the pupil, %2 and %3 the first and last day.</extracomment>
        <translation>Rondes van %1, %2 tot en met %3</translation>
    </message>
    <message>
        <source>the class</source>
        <extracomment>Whose rounds an exported table counts, as %1 of the titles below: all pupils.</extracomment>
        <translation>de klas</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The days an exported table counts, as %2 of the titles below: the first and last day.</extracomment>
        <translation>%1 tot en met %2</translation>
    </message>
    <message>
        <source>Simple division facts missed/asked by %1, %2 (rows: divisor, columns: quotient)</source>
        <extracomment>The title rows of an exported CSV file: %1 is &quot;the class&quot; or a pupil, %2 the days.</extracomment>
        <translation>Eenvoudig delen: deelsommen fout/gevraagd bij %1, %2 (rijen: deler, kolommen: uitkomst)</translation>
    </message>
    <message>
        <source>Facts beyond the grid</source>
        <translation>Deelsommen buiten het raster</translation>
    </message>
    <message>
        <source>Long division: first wrong step, %1, %2</source>
        <translation>Staartdelingen: eerste foute stap, %1, %2</translation>
    </message>
    <message>
        <source>Problems behind the chosen step</source>
        <translation>Sommen bij de gekozen stap</translation>
    </message>
    <message>
        <source>Class summary, %1 to %2</source>
        <extracomment>The title row of an exported CSV file: %1 and %2 are the first and last day.</extracomment>
        <translation>Samenvatting van de klas, %1 tot en met %2</translation>
    </message>
    <message>
        <source>Export View as CSV</source>
        <extracomment>The file dialog&apos;s filter; keep &quot;(*.csv)&quot; as it is.</extracomment>
        <translation>Weergave exporteren als CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Save Class Summary as PDF</source>
        <extracomment>The file dialog&apos;s filter; keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>Samenvatting van de klas opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Choose a pupil first.</source>
        <translation>Kies eerst een leerling.</translation>
    </message>
    <message>
        <source>Rename Pupil</source>
        <translation>Naam van leerling wijzigen</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Nieuwe naam voor &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Choose a pupil first; there must be another to merge into.</source>
        <translation>Kies eerst een leerling; er moet een andere leerling zijn om mee samen te voegen.</translation>
    </message>
    <message>
        <source>Merge Pupil</source>
        <extracomment>%1 is the pupil chosen; the pupil to merge into is chosen from a list below this text.</extracomment>
        <translation>Leerlingen samenvoegen</translation>
    </message>
    <message>
        <source>Merge &quot;%1&quot; into (every round of both is then one pupil&apos;s):</source>
        <translation>&quot;%1&quot; samenvoegen met (alle rondes van beiden horen dan bij één leerling):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no other spelling.</source>
        <translation>&quot;%1&quot; heeft geen andere schrijfwijze.</translation>
    </message>
    <message>
        <source>Keep a Spelling Apart</source>
        <translation>Schrijfwijze apart houden</translation>
    </message>
    <message>
        <source>Which spelling of &quot;%1&quot; is a pupil of its own again?</source>
        <translation>Welke schrijfwijze van &quot;%1&quot; wordt weer een aparte leerling?</translation>
    </message>
    <message>
        <source>Choose the Class&apos;s Key File</source>
        <translation>Sleutelbestand van de klas kiezen</translation>
    </message>
    <message>
        <source>%1 is not a key file: its second line must be a group name of at least 5 characters.</source>
        <translation>%1 is geen sleutelbestand: de tweede regel moet een groepsnaam van minstens 5 tekens zijn.</translation>
    </message>
    <message>
        <source>From its next start the board listens in the group &quot;%1&quot;.</source>
        <translation>Vanaf de volgende start luistert het klasoverzicht in de groep &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>Certificate of Achievement</source>
        <translation>Oorkonde</translation>
    </message>
</context>
<context>
    <name>ClassQueries</name>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the store (a file or a database), %2 the database&apos;s reason.</extracomment>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>names are kept by the board that stores the rounds (%1).</source>
        <extracomment>%1 says why this board does not store the rounds (&quot;another tallibox is storing into ...&quot;).</extracomment>
        <translation>namen worden bijgehouden door het klasoverzicht dat de rondes opslaat (%1).</translation>
    </message>
    <message>
        <source>a pupil&apos;s name cannot be empty.</source>
        <translation>de naam van een leerling mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>cannot keep the name in %1: %2</source>
        <extracomment>%1 is the store (a file or a database), %2 the database&apos;s reason.</extracomment>
        <translation>kan de naam niet bewaren in %1: %2</translation>
    </message>
</context>
<context>
    <name>ClassSummary</name>
    <message>
        <source>%1 ÷ %2 = %3: missed %4 of %5</source>
        <extracomment>A fact of simple division (%1 ÷ %2 = %3), missed %4 of the %5 times it was asked. The class table shows what comes before the colon.</extracomment>
        <translation>%1 ÷ %2 = %3: %4 van de %5 keer fout</translation>
    </message>
    <message>
        <source>Group %1, %2 to %3</source>
        <extracomment>Under a printed page&apos;s title: %1 is the class&apos;s group, %2 and %3 the first and last day.</extracomment>
        <translation>Groep %1, %2 tot en met %3</translation>
    </message>
    <message>
        <source>Class summary</source>
        <extracomment>The title of the printed class summary.
----------
The PDF file&apos;s title and the program that made it, in its properties.</extracomment>
        <translation>Samenvatting van de klas</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>The columns of the printed class table, narrow: the pupil, the rounds, the right answers of simple division, long division and long division with remainders, seconds per problem, and the fact missed most.</extracomment>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Eenvoudig</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Staart</translation>
    </message>
    <message>
        <source>Remainders</source>
        <translation>Met rest</translation>
    </message>
    <message>
        <source>s/problem</source>
        <translation>s/som</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>Vaakst fout</translation>
    </message>
    <message>
        <source>No rounds in these days.</source>
        <translation>Geen rondes in deze periode.</translation>
    </message>
    <message>
        <source>Simple, Long, Remainders: right answers in percent (rounds).</source>
        <extracomment>The note under the printed class table; the three names are its column names.</extracomment>
        <translation>Eenvoudig, Staart, Met rest: goede antwoorden in procenten (rondes).</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>The columns of a pupil&apos;s printed page: the kind of problems, its rounds, the right answers.</extracomment>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Seconds per problem: %1</source>
        <translation>Seconden per som: %1</translation>
    </message>
    <message>
        <source>Simple division facts missed most</source>
        <translation>Deelsommen die het vaakst fout waren</translation>
    </message>
    <message>
        <source>None missed.</source>
        <translation>Geen fouten.</translation>
    </message>
    <message>
        <source>Long division: first wrong step</source>
        <translation>Staartdelingen: eerste foute stap</translation>
    </message>
    <message>
        <source>No long division answered wrong.</source>
        <translation>Geen staartdeling fout beantwoord.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n problems</source>
        <extracomment>A step of long division (%1, &quot;quotient digit&quot;) and the %n problems first wrong at it.</extracomment>
        <translation>
            <numerusform>%1: %n som</numerusform>
            <numerusform>%1: %n sommen</numerusform>
        </translation>
    </message>
    <message>
        <source>The last rounds</source>
        <translation>De laatste rondes</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A round&apos;s score: %1 right of %2 problems.</extracomment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Class summary: no rounds in these days</source>
        <translation>Samenvatting van de klas: geen rondes in deze periode</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be written (from the system).</extracomment>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Tallibox Class Board</source>
        <translation>Tallibox-klasoverzicht</translation>
    </message>
    <message>
        <source>cannot write %1.</source>
        <translation>kan %1 niet schrijven.</translation>
    </message>
</context>
<context>
    <name>Collector</name>
    <message>
        <source>cannot listen on port %1 (%2); another program may hold it without sharing it.</source>
        <translation>kan niet luisteren op poort %1 (%2); misschien houdt een ander programma de poort bezet zonder die te delen.</translation>
    </message>
    <message>
        <source>cannot join the group&apos;s network address %1 (%2); is this computer on a network?</source>
        <translation>kan niet deelnemen aan het netwerkadres %1 van de groep (%2); is deze computer met een netwerk verbonden?</translation>
    </message>
    <message>
        <source>network error (%1); still listening.</source>
        <translation>netwerkfout (%1); luistert verder.</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be written (from the system).</extracomment>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>een FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>het is %1, geen gewoon bestand</translation>
    </message>
    <message>
        <source>another tallibox already writes to it</source>
        <translation>een andere tallibox schrijft er al naar</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Score: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Total Questions: %1</source>
        <translation>Aantal vragen: %1</translation>
    </message>
    <message>
        <source>Questions Remaining: %1</source>
        <translation>Vragen over: %1</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>What a screen reader says for a problem: &quot;72 divided by 9&quot;.</extracomment>
        <translation>%1 gedeeld door %2</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Zorvadi Results</source>
        <translation>Zorvadi-resultaten</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Printen</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Je naam:</translation>
    </message>
    <message>
        <source>Practise Mistakes</source>
        <translation>Fouten oefenen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>your name</source>
        <translation>je naam</translation>
    </message>
    <message>
        <source>The name printed on the certificate</source>
        <translation>De naam die op de oorkonde komt</translation>
    </message>
    <message>
        <source>Date and time of the results</source>
        <translation>Datum en tijd van de resultaten</translation>
    </message>
    <message>
        <source>Opens the name section, to print a certificate</source>
        <translation>Opent het deel voor je naam, om een oorkonde te printen</translation>
    </message>
    <message>
        <source>Sets up another round</source>
        <translation>Stelt een nieuwe ronde in</translation>
    </message>
    <message>
        <source>Quits Zorvadi</source>
        <translation>Sluit Zorvadi af</translation>
    </message>
    <message>
        <source>Prints the certificate</source>
        <translation>Print de oorkonde</translation>
    </message>
    <message>
        <source>Starts a round of the problems you answered wrongly, in a new order</source>
        <translation>Start een ronde met de sommen die je fout had, in een nieuwe volgorde</translation>
    </message>
    <message>
        <source>Opens the name section</source>
        <translation>Opent het deel voor je naam</translation>
    </message>
    <message>
        <source>Prints the certificate; takes the Return key</source>
        <translation>Print de oorkonde; ook met de Enter-toets</translation>
    </message>
    <message>
        <source>Time and Date</source>
        <translation>Tijd en datum</translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>private round reports (command 511) arrive, the first from %1, and this collector cannot read them: it has no class passphrase. Give it the key file with the passphrase on line 3.</source>
        <translation>er komen privéverslagen van rondes binnen (opdracht 511), het eerste van %1, en deze verzamelaar kan ze niet lezen: hij heeft geen wachtwoordzin van de klas. Geef hem het sleutelbestand met de wachtwoordzin op regel 3.</translation>
    </message>
    <message numerus="yes">
        <source>%n reports wait to be stored; more are lost, and counted, until storing works again.</source>
        <translation>
            <numerusform>%n verslag wacht op opslag; verdere verslagen gaan verloren, en worden geteld, tot opslaan weer lukt.</numerusform>
            <numerusform>%n verslagen wachten op opslag; verdere verslagen gaan verloren, en worden geteld, tot opslaan weer lukt.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot store reports in %1: %2. They wait in memory (at most %3) and are tried again every %4 seconds and with the next report.</source>
        <translation>kan geen verslagen opslaan in %1: %2. Ze wachten in het geheugen (hoogstens %3) en worden elke %4 seconden opnieuw geprobeerd, en ook bij het volgende verslag.</translation>
    </message>
    <message>
        <source>reports are stored again; none was lost.</source>
        <translation>verslagen worden weer opgeslagen; er is er geen verloren gegaan.</translation>
    </message>
    <message numerus="yes">
        <source>reports are stored again; %n were lost while they could not be.</source>
        <translation>
            <numerusform>verslagen worden weer opgeslagen; %n is verloren gegaan toen dat niet lukte.</numerusform>
            <numerusform>verslagen worden weer opgeslagen; %n zijn verloren gegaan toen dat niet lukte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dropped %n private round report(s) that could not be opened or read (the last: %2); %3 since the start.</source>
        <extracomment>%n reports dropped since the last note; %2 why the last was dropped and where it came from; %3 how many since tallibox started.</extracomment>
        <translation>
            <numerusform>%n privéverslag weggegooid dat niet geopend of gelezen kon worden (het laatste: %2); %3 sinds de start.</numerusform>
            <numerusform>%n privéverslagen weggegooid die niet geopend of gelezen konden worden (het laatste: %2); %3 sinds de start.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyFile</name>
    <message>
        <source>there is no key file</source>
        <translation>er is geen sleutelbestand</translation>
    </message>
    <message>
        <source>the key file cannot be read</source>
        <translation>het sleutelbestand kan niet gelezen worden</translation>
    </message>
    <message>
        <source>the key file has no second line, or a line longer than 64 KiB</source>
        <translation>het sleutelbestand heeft geen tweede regel, of een regel die langer is dan 64 KiB</translation>
    </message>
    <message>
        <source>the key file is not a text file (it has NUL bytes in its first three lines, or its line 2 or 3 is not valid UTF-8 or UTF-16)</source>
        <translation>het sleutelbestand is geen tekstbestand (er staan NUL-bytes in de eerste drie regels, of regel 2 of 3 is geen geldige UTF-8 of UTF-16)</translation>
    </message>
    <message>
        <source>the group on line 2 of the key file is shorter than %1 characters</source>
        <translation>de groep op regel 2 van het sleutelbestand is korter dan %1 tekens</translation>
    </message>
    <message>
        <source>the class passphrase on line 3 of the key file is shorter than %1 characters</source>
        <translation>de wachtwoordzin van de klas op regel 3 van het sleutelbestand is korter dan %1 tekens</translation>
    </message>
    <message>
        <source>line 3 of the key file is longer than 64 KiB</source>
        <translation>regel 3 van het sleutelbestand is langer dan 64 KiB</translation>
    </message>
</context>
<context>
    <name>LongDivisionWindow</name>
    <message>
        <source>quotient, tens digit</source>
        <translation>uitkomst, tientallen</translation>
    </message>
    <message>
        <source>The tens digit of the quotient, above the dividend&apos;s tens digit</source>
        <translation>Het cijfer van de tientallen van de uitkomst, boven de tientallen van het deeltal</translation>
    </message>
    <message>
        <source>quotient, ones digit</source>
        <translation>uitkomst, eenheden</translation>
    </message>
    <message>
        <source>The ones digit of the quotient, above the dividend&apos;s ones digit</source>
        <translation>Het cijfer van de eenheden van de uitkomst, boven de eenheden van het deeltal</translation>
    </message>
    <message>
        <source>first product</source>
        <translation>eerste product</translation>
    </message>
    <message>
        <source>The divisor times the tens digit of the quotient, under the dividend&apos;s tens digit</source>
        <translation>De deler keer de tientallen van de uitkomst, onder de tientallen van het deeltal</translation>
    </message>
    <message>
        <source>first difference</source>
        <translation>eerste verschil</translation>
    </message>
    <message>
        <source>The dividend&apos;s tens digit less the first product, with the ones digit brought down</source>
        <translation>De tientallen van het deeltal min het eerste product, met de eenheden erbij gehaald</translation>
    </message>
    <message>
        <source>second product</source>
        <translation>tweede product</translation>
    </message>
    <message>
        <source>The divisor times the ones digit of the quotient</source>
        <translation>De deler keer de eenheden van de uitkomst</translation>
    </message>
    <message>
        <source>second difference</source>
        <translation>tweede verschil</translation>
    </message>
    <message>
        <source>The first difference less the second product</source>
        <translation>Het eerste verschil min het tweede product</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>rest</translation>
    </message>
    <message>
        <source>The remainder, beside the quotient after the letter r</source>
        <translation>De rest, naast de uitkomst na de letter r</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Aantal vragen:</translation>
    </message>
    <message>
        <source>Questions Remaining:</source>
        <translation>Vragen over:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Check My Work</source>
        <translation>Kijk mijn werk na</translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation>FOUT</translation>
    </message>
    <message>
        <source>Blanks that were filled incorrectly have been corrected and are displayed in red.</source>
        <translation>Vakjes die fout waren ingevuld, zijn verbeterd en staan in het rood.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>The dividend</source>
        <translation>Het deeltal</translation>
    </message>
    <message>
        <source>The divisor</source>
        <translation>De deler</translation>
    </message>
    <message>
        <source>Checks every blank of the working; takes the Return key</source>
        <translation>Kijkt elk vakje van de uitwerking na; ook met de Enter-toets</translation>
    </message>
    <message>
        <source>Shows the correct answer, then goes on to the next problem; takes the Return key</source>
        <translation>Toont het goede antwoord en gaat dan naar de volgende som; ook met de Enter-toets</translation>
    </message>
    <message>
        <source>Shows tips for long division</source>
        <translation>Toont tips voor staartdelingen</translation>
    </message>
    <message>
        <source>Show Correct Answer</source>
        <translation>Toon het goede antwoord</translation>
    </message>
    <message>
        <source>%1: fill in every blank, then press Return.</source>
        <extracomment>%1 is the problem as a screen reader says it (&quot;72 divided by 9&quot;).</extracomment>
        <translation>%1: vul elk vakje in en druk dan op Enter.</translation>
    </message>
    <message>
        <source>%1 / %2 = %3 r %4</source>
        <extracomment>A problem with its answer and remainder: &quot;92 / 8 = 11 r 4&quot;.</extracomment>
        <translation>%1 : %2 = %3 r %4</translation>
    </message>
    <message>
        <source>%1 / %2 = %3</source>
        <extracomment>A problem with its answer: &quot;81 / 3 = 27&quot;.</extracomment>
        <translation>%1 : %2 = %3</translation>
    </message>
    <message>
        <source>All blanks must be filled in.</source>
        <translation>Alle vakjes moeten ingevuld zijn.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Goed zo!</translation>
    </message>
    <message>
        <source>Right! Next: %1.</source>
        <extracomment>%1 is the next problem as a screen reader says it (&quot;72 divided by 9&quot;).</extracomment>
        <translation>Goed zo! Volgende: %1.</translation>
    </message>
    <message>
        <source>Not right. Press Return to show the correct answer.</source>
        <translation>Niet goed. Druk op Enter om het goede antwoord te zien.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>The correct answer was %1. Corrected: %2. Press Return to go on.</source>
        <extracomment>%1 is the problem with its answer (&quot;92 / 8 = 11 r 4&quot;), %2 the blanks corrected (&quot;first product; remainder&quot;).</extracomment>
        <translation>Het goede antwoord was %1. Verbeterd: %2. Druk op Enter om verder te gaan.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Long Division </source>
        <extracomment>The window&apos;s title; English ends it with a blank.</extracomment>
        <translation>Staartdelingen </translation>
    </message>
    <message>
        <source>Long Division with Remainders</source>
        <translation>Staartdelingen met rest</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Simple Division Practice</source>
        <translation>Eenvoudig delen oefenen</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Aantal vragen:</translation>
    </message>
    <message>
        <source>Questions Remaining:</source>
        <translation>Vragen over:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The correct answer was</source>
        <translation>Het goede antwoord is</translation>
    </message>
    <message>
        <source>because</source>
        <translation>want</translation>
    </message>
    <message>
        <source>your answer</source>
        <translation>je antwoord</translation>
    </message>
    <message>
        <source>The problem</source>
        <translation>De som</translation>
    </message>
    <message>
        <source>Checks the answer</source>
        <translation>Kijkt het antwoord na</translation>
    </message>
    <message>
        <source>Checks the answer; takes the Return key</source>
        <translation>Kijkt het antwoord na; ook met de Enter-toets</translation>
    </message>
    <message>
        <source>The correct answer</source>
        <translation>Het goede antwoord</translation>
    </message>
    <message>
        <source>The check by multiplication</source>
        <translation>De controle met een keersom</translation>
    </message>
    <message>
        <source>Goes on to the next problem</source>
        <translation>Gaat naar de volgende som</translation>
    </message>
    <message>
        <source>Goes on to the next problem; takes the Return key</source>
        <translation>Gaat naar de volgende som; ook met de Enter-toets</translation>
    </message>
    <message>
        <source>%1 / %2 = </source>
        <extracomment>The problem before the answer field: dividend, divisor, as a pupil writes them (&quot;72 / 9 = &quot;).</extracomment>
        <translation>%1 : %2 = </translation>
    </message>
    <message>
        <source>%1 / %2 = %3</source>
        <extracomment>The correct fact: dividend, divisor, quotient (&quot;72 / 9 = 8&quot;).</extracomment>
        <translation>%1 : %2 = %3</translation>
    </message>
    <message>
        <source>%1 X %2 = %3</source>
        <extracomment>The check by multiplication: divisor times quotient is the dividend (&quot;9 X 8 = 72&quot;).</extracomment>
        <translation>%1 x %2 = %3</translation>
    </message>
    <message>
        <source>What is %1? Type the answer, then press Return.</source>
        <translation>Hoeveel is %1? Typ het antwoord en druk dan op Enter.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Goed zo!</translation>
    </message>
    <message>
        <source>Not right: the correct answer was %1</source>
        <translation>Niet goed: het goede antwoord was %1</translation>
    </message>
    <message>
        <source>Press Return to go on.</source>
        <translation>Druk op Enter om verder te gaan.</translation>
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
        <translation>Ronde stoppen</translation>
    </message>
    <message>
        <source>Quit Zorvadi</source>
        <translation>Zorvadi afsluiten</translation>
    </message>
    <message>
        <source>Zorvadi Help</source>
        <translation>Zorvadi-help</translation>
    </message>
    <message>
        <source>About Zorvadi</source>
        <translation>Over Zorvadi</translation>
    </message>
    <message>
        <source>Educational Goals</source>
        <translation>Leerdoelen</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Voorlezen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Spraak</translation>
    </message>
    <message>
        <source>Reads each problem aloud, and whether your answer was right</source>
        <translation>Leest elke som voor, en of je antwoord goed was</translation>
    </message>
</context>
<context>
    <name>Phrases</name>
    <message>
        <source>Not right.</source>
        <translation>Niet goed.</translation>
    </message>
    <message>
        <source>%1 divided by %2.</source>
        <extracomment>Read aloud: %1 and %2 are numbers in words (&quot;Seventy-two divided by nine.&quot;).</extracomment>
        <translation>%1 gedeeld door %2.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Goed zo!</translation>
    </message>
    <message>
        <source>%1 divided by %2 is %3.</source>
        <extracomment>Read aloud: dividend, divisor and quotient in words (&quot;Seventy-two divided by nine is eight.&quot;).</extracomment>
        <translation>%1 gedeeld door %2 is %3.</translation>
    </message>
    <message>
        <source>The tens digit of the quotient should be %1.</source>
        <translation>De tientallen van de uitkomst moeten %1 zijn.</translation>
    </message>
    <message>
        <source>The ones digit of the quotient should be %1.</source>
        <translation>De eenheden van de uitkomst moeten %1 zijn.</translation>
    </message>
    <message>
        <source>The first product is wrong: %1 times %2 is %3.</source>
        <extracomment>Read aloud: divisor, tens digit of the quotient and their product in words (&quot;seven times one is seven&quot;).</extracomment>
        <translation>Het eerste product klopt niet: %1 keer %2 is %3.</translation>
    </message>
    <message>
        <source>The first difference should be %1.</source>
        <translation>Het eerste verschil moet %1 zijn.</translation>
    </message>
    <message>
        <source>The second product is wrong: %1 times %2 is %3.</source>
        <translation>Het tweede product klopt niet: %1 keer %2 is %3.</translation>
    </message>
    <message>
        <source>The second difference is wrong: %1 take away %2 is %3.</source>
        <extracomment>Read aloud: the first difference, the second product and what is left, in words (&quot;twelve take away eight is four&quot;).</extracomment>
        <translation>Het tweede verschil klopt niet: %1 min %2 is %3.</translation>
    </message>
    <message>
        <source>The remainder should be %1.</source>
        <translation>De rest moet %1 zijn.</translation>
    </message>
    <message>
        <source>%1 divided by %2 is %3, remainder %4.</source>
        <extracomment>Read aloud: dividend, divisor, quotient and remainder in words (&quot;Ninety-two divided by eight is eleven, remainder four.&quot;).</extracomment>
        <translation>%1 gedeeld door %2 is %3, rest %4.</translation>
    </message>
</context>
<context>
    <name>PractiseView</name>
    <message>
        <source>%1: not asked</source>
        <extracomment>%1 is a fact of simple division (&quot;72 ÷ 9 = 8&quot;).</extracomment>
        <translation>%1: niet gevraagd</translation>
    </message>
    <message>
        <source>%1: missed %2 of %3 times (%4)</source>
        <extracomment>%1 is a fact of simple division (&quot;72 ÷ 9 = 8&quot;), missed %2 of the %3 times it was asked; %4 is the share in percent.</extracomment>
        <translation>%1: %2 van de %3 keer fout (%4)</translation>
    </message>
    <message>
        <source>– not asked</source>
        <extracomment>The colour bands of the grid&apos;s legend: how often the facts of a cell were missed.</extracomment>
        <translation>– niet gevraagd</translation>
    </message>
    <message>
        <source>never missed</source>
        <translation>nooit fout</translation>
    </message>
    <message>
        <source>missed up to 10 %</source>
        <translation>tot 10% fout</translation>
    </message>
    <message>
        <source>11 to 25 %</source>
        <translation>11 tot en met 25%</translation>
    </message>
    <message>
        <source>26 to 50 %</source>
        <translation>26 tot en met 50%</translation>
    </message>
    <message>
        <source>over 50 %</source>
        <translation>meer dan 50%</translation>
    </message>
    <message>
        <source>quotient %1</source>
        <translation>uitkomst %1</translation>
    </message>
    <message>
        <source>divisor %1</source>
        <translation>deler %1</translation>
    </message>
    <message>
        <source>Fact</source>
        <extracomment>The columns of the facts beyond the grid: the fact, how often it was missed and asked, and the share missed in percent.</extracomment>
        <translation>Deelsom</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Gevraagd</translation>
    </message>
    <message>
        <source>Missed share</source>
        <translation>Deel fout</translation>
    </message>
    <message>
        <source>First wrong step</source>
        <extracomment>The columns of the steps of long division: the step a wrong answer first went wrong in, the problems that did, and their share of all answered wrong.</extracomment>
        <translation>Eerste foute stap</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Sommen</translation>
    </message>
    <message>
        <source>Share of wrong</source>
        <translation>Deel van de fouten</translation>
    </message>
    <message>
        <source>%1 was the first wrong step in %2 of %3 problems answered wrong (%4)</source>
        <extracomment>%1 is a step of long division (&quot;quotient digit&quot;), %2 and %3 counts, %4 a share in percent.</extracomment>
        <translation>Eerste foute stap in %2 van de %3 fout beantwoorde sommen (%4): %1</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The columns of the problems behind a step: when the round arrived, the pupil, the problem, what the pupil typed, and the right answer.</extracomment>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Getypt</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Goed antwoord</translation>
    </message>
    <message>
        <source>%1 r %2</source>
        <extracomment>A right answer with its remainder: %1 the quotient, %2 the remainder (&quot;8 r 3&quot;).</extracomment>
        <translation>%1 r %2</translation>
    </message>
    <message>
        <source>the rounds counted</source>
        <extracomment>What the period chosen counts, in &quot;Period of %1&quot;, &quot;First day of %1&quot; (accessible names).</extracomment>
        <translation>de getelde rondes</translation>
    </message>
    <message>
        <source>Whose rounds are counted</source>
        <translation>Van wie de rondes worden geteld</translation>
    </message>
    <message>
        <source>The whole class</source>
        <extracomment>The first choice of whose rounds are counted, before the pupils&apos; names.</extracomment>
        <translation>De hele klas</translation>
    </message>
    <message>
        <source>&amp;Whose rounds:</source>
        <translation>Rondes van &amp;wie:</translation>
    </message>
    <message>
        <source>Simple division facts missed</source>
        <translation>Fouten bij eenvoudige deelsommen</translation>
    </message>
    <message>
        <source>A row for each divisor from 1 to 12, a column for each quotient from 0 to 12; each cell says how often the fact was missed and how often it was asked</source>
        <translation>Een rij voor elke deler van 1 tot en met 12, een kolom voor elke uitkomst van 0 tot en met 12; elke cel zegt hoe vaak de deelsom fout was en hoe vaak hij gevraagd werd</translation>
    </message>
    <message>
        <source>The fact in focus</source>
        <translation>De deelsom met de focus</translation>
    </message>
    <message>
        <source>Point at a cell, or move to it with the arrow keys, to see its fact.</source>
        <translation>Wijs een cel aan, of ga ernaar met de pijltjestoetsen, om de deelsom te zien.</translation>
    </message>
    <message>
        <source>Cells: missed/asked. Colour: the share missed</source>
        <extracomment>The title of the grid&apos;s legend: each cell says &quot;missed/asked&quot; (&quot;3/12&quot;).</extracomment>
        <translation>Cellen: fout/gevraagd. Kleur: het deel fout</translation>
    </message>
    <message>
        <source>Facts beyond the grid</source>
        <translation>Deelsommen buiten het raster</translation>
    </message>
    <message>
        <source>Facts beyond the grid, most missed first:</source>
        <translation>Deelsommen buiten het raster, vaakst fout eerst:</translation>
    </message>
    <message>
        <source>Simple division: facts missed</source>
        <translation>Eenvoudig delen: fouten per deelsom</translation>
    </message>
    <message>
        <source>First wrong steps of long division</source>
        <translation>Eerste foute stappen van staartdelingen</translation>
    </message>
    <message>
        <source>Problems behind the chosen step</source>
        <translation>Sommen bij de gekozen stap</translation>
    </message>
    <message>
        <source>Long division: where a wrong answer first went wrong</source>
        <translation>Staartdelingen: waar een fout antwoord het eerst misging</translation>
    </message>
    <message>
        <source>the class</source>
        <extracomment>Whose rounds the headings count, as their %1: all pupils.</extracomment>
        <translation>de klas</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds came as a score report alone, without the problems asked.</source>
        <extracomment>Follows the headings below, after a space: rounds known only from their short score report.</extracomment>
        <translation>
            <numerusform>%n ronde kwam alleen als scoreverslag binnen, zonder de gestelde sommen.</numerusform>
            <numerusform>%n rondes kwamen alleen als scoreverslag binnen, zonder de gestelde sommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No simple division for %1 in these days.</source>
        <extracomment>%1 is &quot;the class&quot; or a pupil.</extracomment>
        <translation>Geen eenvoudig delen voor %1 in deze periode.</translation>
    </message>
    <message numerus="yes">
        <source>%n simple problems for %1, %2 missed (%3).</source>
        <translation>
            <numerusform>%n eenvoudige deelsom voor %1, %2 fout (%3).</numerusform>
            <numerusform>%n eenvoudige deelsommen voor %1, %2 fout (%3).</numerusform>
        </translation>
    </message>
    <message>
        <source>No long division for %1 in these days.</source>
        <extracomment>%1 is &quot;the class&quot; or a pupil.</extracomment>
        <translation>Geen staartdelingen voor %1 in deze periode.</translation>
    </message>
    <message numerus="yes">
        <source>%n long division problems for %1, %2 answered wrong.</source>
        <translation>
            <numerusform>%n staartdeling voor %1, %2 fout beantwoord.</numerusform>
            <numerusform>%n staartdelingen voor %1, %2 fout beantwoord.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a step to see the problems behind its count.</source>
        <translation>Kies een stap om de sommen achter het aantal te zien.</translation>
    </message>
    <message>
        <source>The %1 newest of the %2 problems first wrong at the %3:</source>
        <translation>De %1 nieuwste van de %2 sommen met de eerste fout bij de stap &quot;%3&quot;:</translation>
    </message>
    <message numerus="yes">
        <source>The %n problems first wrong at the %1:</source>
        <translation>
            <numerusform>%n som met de eerste fout bij de stap &quot;%1&quot;:</numerusform>
            <numerusform>%n sommen met de eerste fout bij de stap &quot;%1&quot;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PupilView</name>
    <message>
        <source>When</source>
        <extracomment>The columns of a pupil&apos;s rounds: when the round arrived, its kind of problems, its score, the right answers in percent, the seconds per problem, the computer, and notes on it.</extracomment>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Seconds per problem</source>
        <translation>Seconden per som</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A round&apos;s score: %1 right of %2 problems.</extracomment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>practice of missed problems</source>
        <extracomment>A note on a round that practised the problems the pupil missed before.</extracomment>
        <translation>fouten oefenen</translation>
    </message>
    <message>
        <source>ended early</source>
        <extracomment>A note on a round the pupil ended before its last problem.</extracomment>
        <translation>eerder gestopt</translation>
    </message>
    <message>
        <source>score report only</source>
        <extracomment>A note on a round known only from its short score report, without its problems.</extracomment>
        <translation>alleen scoreverslag</translation>
    </message>
    <message>
        <source>typed as &quot;%1&quot;</source>
        <extracomment>A note on a round whose name, %1, the teacher keeps as another pupil&apos;s spelling.</extracomment>
        <translation>getypt als &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the pupil&apos;s rounds</source>
        <extracomment>What the period chosen counts, in &quot;Period of %1&quot;, &quot;First day of %1&quot; (accessible names).</extracomment>
        <translation>de rondes van de leerling</translation>
    </message>
    <message>
        <source>The pupil&apos;s rounds</source>
        <translation>De rondes van de leerling</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>P&amp;upil:</source>
        <translation>Leerlin&amp;g:</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>Naam &amp;wijzigen…</translation>
    </message>
    <message>
        <source>Rename the pupil</source>
        <translation>De naam van de leerling wijzigen</translation>
    </message>
    <message>
        <source>&amp;Merge into…</source>
        <translation>Sa&amp;menvoegen met…</translation>
    </message>
    <message>
        <source>Merge the pupil into another</source>
        <translation>De leerling samenvoegen met een andere</translation>
    </message>
    <message>
        <source>&amp;Spellings…</source>
        <translation>Schr&amp;ijfwijzen…</translation>
    </message>
    <message>
        <source>Keep one spelling of the name apart</source>
        <translation>Eén schrijfwijze van de naam apart houden</translation>
    </message>
    <message>
        <source>Summary of the pupil&apos;s rounds</source>
        <translation>Samenvatting van de rondes van de leerling</translation>
    </message>
    <message>
        <source>Chart of the pupil&apos;s rounds</source>
        <translation>Grafiek van de rondes van de leerling</translation>
    </message>
    <message>
        <source>Right answers in percent for each round, by kind, and seconds per problem</source>
        <translation>Goede antwoorden in procenten per ronde, per soort, en seconden per som</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The chart&apos;s axes: the days along the bottom, right answers in percent on the left, seconds per problem on the right.</extracomment>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Goede antwoorden</translation>
    </message>
    <message>
        <source>%.0f s</source>
        <extracomment>The labels of the chart&apos;s seconds axis: keep &quot;%.0f&quot; as it is; &quot;s&quot; for seconds.</extracomment>
        <translation>%.0f s</translation>
    </message>
    <message>
        <source>Right, %1 (%)</source>
        <extracomment>A line of the chart&apos;s legend: the right answers in percent of the rounds of a kind (%1).</extracomment>
        <translation>Goed, %1 (%)</translation>
    </message>
    <message>
        <source>No pupil has played a round yet.</source>
        <translation>Nog geen leerling heeft een ronde gemaakt.</translation>
    </message>
    <message>
        <source>%1: no rounds from %2 to %3.</source>
        <extracomment>%1 is the pupil, %2 and %3 the first and last day.</extracomment>
        <translation>%1: geen rondes van %2 tot en met %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n rounds from %2 to %3, %4 of the answers right.</source>
        <extracomment>%1 is the pupil, %n the rounds, %2 and %3 the first and last day, %4 the right answers in percent (&quot;Ann: 3 rounds from 2026-04-08 to 2026-05-05, 75 % of the answers right.&quot;).</extracomment>
        <translation>
            <numerusform>%1: %n ronde van %2 tot en met %3, %4 van de antwoorden goed.</numerusform>
            <numerusform>%1: %n rondes van %2 tot en met %3, %4 van de antwoorden goed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RangeChooser</name>
    <message>
        <source>Last 7 days</source>
        <extracomment>The periods a view counts; the last is the dates chosen by hand.</extracomment>
        <translation>Laatste 7 dagen</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>Laatste 4 weken</translation>
    </message>
    <message>
        <source>Last 3 months</source>
        <translation>Laatste 3 maanden</translation>
    </message>
    <message>
        <source>This school year</source>
        <translation>Dit schooljaar</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation>Gekozen data</translation>
    </message>
    <message>
        <source>Period of %1</source>
        <extracomment>An accessible name: %1 says what the period counts (&quot;the summary&quot;).</extracomment>
        <translation>Periode van %1</translation>
    </message>
    <message>
        <source>First day of %1</source>
        <extracomment>Accessible names: %1 says what the dates count (&quot;the summary&quot;).</extracomment>
        <translation>Eerste dag van %1</translation>
    </message>
    <message>
        <source>Last day of %1</source>
        <translation>Laatste dag van %1</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periode:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first and last day a view counts.</extracomment>
        <translation>V&amp;an:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Tot:</translation>
    </message>
</context>
<context>
    <name>ReadingArea</name>
    <message>
        <source>[The rest of this text is left out: only its first %1 characters are shown.]</source>
        <translation>[De rest van deze tekst is weggelaten: alleen de eerste %1 tekens worden getoond.]</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>You scored __ out of __ questions</source>
        <translation>Je had __ van de __ vragen goed</translation>
    </message>
    <message>
        <source>practicing _____.</source>
        <translation>bij het oefenen van _____.</translation>
    </message>
    <message>
        <source>Your time was __ seconds.</source>
        <translation>Je tijd was __ seconden.</translation>
    </message>
    <message>
        <source>You scored %1 out of %2 questions</source>
        <extracomment>The first result line: %1 problems right of the %2 in the round (at least 10). No full stop.</extracomment>
        <translation>Je had %1 van de %2 vragen goed</translation>
    </message>
    <message>
        <source>practicing your mistakes.</source>
        <extracomment>The second result line after a round of the problems missed before; it follows the first line (&quot;You scored 3 out of 4 questions&quot;) on the score report.</extracomment>
        <translation>bij het oefenen van je fouten.</translation>
    </message>
    <message>
        <source>practicing simple division.</source>
        <extracomment>The second result line; it follows the first (&quot;You scored 9 out of 10 questions&quot;).</extracomment>
        <translation>bij het oefenen van eenvoudige deelsommen.</translation>
    </message>
    <message>
        <source>practicing long division with no remainders.</source>
        <translation>bij het oefenen van staartdelingen zonder rest.</translation>
    </message>
    <message>
        <source>practicing long division with remainders.</source>
        <translation>bij het oefenen van staartdelingen met rest.</translation>
    </message>
    <message numerus="yes">
        <source>Your time was %n seconds.</source>
        <extracomment>The round took %n seconds, under a minute. English says &quot;seconds&quot; for 1 as well.</extracomment>
        <translation>
            <numerusform>Je tijd was %n seconde.</numerusform>
            <numerusform>Je tijd was %n seconden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your time was %1:%2.</source>
        <extracomment>The round took %1 minutes and %2 seconds (&quot;2:05&quot;).</extracomment>
        <translation>Je tijd was %1:%2.</translation>
    </message>
    <message>
        <source>Your time was %1:%2:%3.</source>
        <extracomment>The round took %1 hours, %2 minutes and %3 seconds (&quot;1:00:05&quot;).</extracomment>
        <translation>Je tijd was %1:%2:%3.</translation>
    </message>
</context>
<context>
    <name>RoundClock</name>
    <message>
        <source>Time: 1 Second</source>
        <translation>Tijd: 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n Seconds</source>
        <extracomment>The round clock under a minute: %n seconds, never 1 (which has a text of its own).</extracomment>
        <translation>
            <numerusform>Tijd: %n seconde</numerusform>
            <numerusform>Tijd: %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Time  %1</source>
        <extracomment>The round clock under an hour: %1 is minutes and seconds (&quot;12:05&quot;).</extracomment>
        <translation>Tijd  %1</translation>
    </message>
    <message>
        <source>Time: 1 Hour %1</source>
        <extracomment>The round clock in its second hour: %1 is minutes and seconds (&quot;7:03&quot;).</extracomment>
        <translation>Tijd: 1 uur %1</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n Hours %1</source>
        <extracomment>The round clock from 2 hours on: %n hours, never 1 (which has a text of its own); %1 is minutes and seconds (&quot;10:30&quot;).</extracomment>
        <translation>
            <numerusform>Tijd: %n uur %1</numerusform>
            <numerusform>Tijd: %n uur %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Read Aloud needs a speech voice; none was found.</source>
        <translation>Voorlezen heeft een stem nodig; er is geen gevonden.</translation>
    </message>
    <message>
        <source>Read Aloud needs a sound output; none was found.</source>
        <translation>Voorlezen heeft een geluidsuitvoer nodig; er is geen gevonden.</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>another tallibox is storing into %1 (process %2)</source>
        <translation>een andere tallibox slaat op in %1 (proces %2)</translation>
    </message>
    <message>
        <source>another tallibox is storing into %1</source>
        <translation>een andere tallibox slaat op in %1</translation>
    </message>
    <message>
        <source>cannot make the lock file %1.lock beside the store (%2), so this tallibox may only read %1</source>
        <translation>kan het vergrendelbestand %1.lock naast de opslag niet maken (%2), dus deze tallibox mag %1 alleen lezen</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>geen toestemming</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>the store %1 is open for reading only</source>
        <translation>de opslag %1 is alleen geopend om te lezen</translation>
    </message>
    <message>
        <source>cannot make the folder %1 for the store.</source>
        <translation>kan de map %1 voor de opslag niet maken.</translation>
    </message>
    <message>
        <source>the folder of %1 does not exist.</source>
        <translation>de map van %1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a store file.</source>
        <translation>%1 is een map, geen opslagbestand.</translation>
    </message>
    <message>
        <source>%1 is read-only: nothing could be stored in it.</source>
        <translation>%1 is alleen-lezen: er kon niets in worden opgeslagen.</translation>
    </message>
    <message>
        <source>%1 does not exist yet (%2).</source>
        <translation>%1 bestaat nog niet (%2).</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed (Debian: libqt6sql6-sqlite).</source>
        <translation>Het SQLite-stuurprogramma van Qt is niet geïnstalleerd (Debian: libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (Debian: libqt6sql6-psql).</source>
        <translation>Het PostgreSQL-stuurprogramma van Qt is niet geïnstalleerd (Debian: libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 holds tables of something else and is not a tallibox store; give an empty database or a new file.</source>
        <translation>%1 bevat tabellen van iets anders en is geen opslag van tallibox; geef een lege database of een nieuw bestand op.</translation>
    </message>
    <message>
        <source>%1 was made by a newer tallibox (store version %2; this one knows up to %3).</source>
        <translation>%1 is gemaakt door een nieuwere tallibox (opslagversie %2; deze kent versies tot en met %3).</translation>
    </message>
    <message>
        <source>%1 is at store version %2, older than this tallibox&apos;s %3, and only a writer may bring it up to date (%4).</source>
        <translation>%1 heeft opslagversie %2, ouder dan versie %3 van deze tallibox, en alleen een tallibox die schrijft mag de opslag bijwerken (%4).</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>cannot use %1: the database&apos;s encoding is %2, and a store needs UTF8 (createdb -E UTF8 -T template0 ...).</source>
        <translation>kan %1 niet gebruiken: de codering van de database is %2, en een opslag heeft UTF8 nodig (createdb -E UTF8 -T template0 ...).</translation>
    </message>
    <message>
        <source>a round without an id is not stored.</source>
        <translation>een ronde zonder id wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>cannot store round %1: %2</source>
        <translation>kan ronde %1 niet opslaan: %2</translation>
    </message>
    <message>
        <source>cannot store round %1 in %2: %3</source>
        <translation>kan ronde %1 niet opslaan in %2: %3</translation>
    </message>
    <message>
        <source>cannot store a score report in %1: %2</source>
        <translation>kan geen scoreverslag opslaan in %1: %2</translation>
    </message>
    <message>
        <source>cannot read round %1: %2</source>
        <translation>kan ronde %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>round %1 has a problem whose answer is not a list of texts.</source>
        <translation>ronde %1 heeft een som waarvan het antwoord geen lijst van teksten is.</translation>
    </message>
    <message>
        <source>round %1 is not in the store.</source>
        <translation>ronde %1 staat niet in de opslag.</translation>
    </message>
</context>
<context>
    <name>StoreLocation</name>
    <message>
        <source>a password does not belong in the store&apos;s URL, where anyone listing processes could read it: put it into ~/.pgpass (or the file PGPASSFILE names), or let the server know the login</source>
        <translation>een wachtwoord hoort niet in de URL van de opslag, waar iedereen die de processen opvraagt het kan lezen: zet het in ~/.pgpass (of in het bestand dat PGPASSFILE noemt), of laat de server de aanmelding kennen</translation>
    </message>
    <message>
        <source>the PostgreSQL URL is not usable: %1.</source>
        <translation>de PostgreSQL-URL is niet bruikbaar: %1.</translation>
    </message>
    <message>
        <source>it is not a valid URL</source>
        <translation>het is geen geldige URL</translation>
    </message>
    <message>
        <source>it has a fragment (#...)</source>
        <translation>er staat een fragment in (#...)</translation>
    </message>
    <message>
        <source>the port must be from 1 to 65535</source>
        <translation>de poort moet van 1 tot en met 65535 zijn</translation>
    </message>
    <message>
        <source>it names no database (postgresql://host/DATABASE)</source>
        <translation>er staat geen database in (postgresql://host/DATABASE)</translation>
    </message>
    <message>
        <source>the path must be the database&apos;s name alone</source>
        <translation>het pad moet alleen de naam van de database zijn</translation>
    </message>
    <message>
        <source>%1= is given twice</source>
        <translation>%1= is twee keer opgegeven</translation>
    </message>
    <message>
        <source>the host is given twice, before the database and as host=</source>
        <translation>de host is twee keer opgegeven, voor de database en als host=</translation>
    </message>
    <message>
        <source>host= must be the absolute folder of the server&apos;s Unix socket; a host name goes before the database: postgresql://HOST/db</source>
        <translation>host= moet de absolute map van de Unix-socket van de server zijn; een hostnaam komt voor de database: postgresql://HOST/db</translation>
    </message>
    <message>
        <source>the port is given twice</source>
        <translation>de poort is twee keer opgegeven</translation>
    </message>
    <message>
        <source>sslmode= must be one of %1</source>
        <translation>sslmode= moet een van deze zijn: %1</translation>
    </message>
    <message>
        <source>connect_timeout= must be a number of seconds from 1 to 3600</source>
        <translation>connect_timeout= moet een aantal seconden van 1 tot en met 3600 zijn</translation>
    </message>
    <message>
        <source>unknown parameter &quot;%1&quot; (known: host, port, sslmode, connect_timeout)</source>
        <translation>onbekende parameter &quot;%1&quot; (bekend: host, port, sslmode, connect_timeout)</translation>
    </message>
    <message>
        <source>it holds a control character</source>
        <translation>er staat een stuurteken in</translation>
    </message>
    <message>
        <source>unknown kind of store &quot;%1://&quot;: give a file name or a postgresql:// URL.</source>
        <translation>onbekende soort opslag &quot;%1://&quot;: geef een bestandsnaam of een postgresql://-URL op.</translation>
    </message>
    <message>
        <source>a PostgreSQL store is written postgresql://host/database or postgresql:///database?host=/socket/folder.</source>
        <translation>een PostgreSQL-opslag schrijf je als postgresql://host/database of postgresql:///database?host=/socket/map.</translation>
    </message>
    <message>
        <source>there is no data folder for the default store; give one with --db FILE.</source>
        <translation>er is geen gegevensmap voor de standaardopslag; geef een opslag op met --db BESTAND.</translation>
    </message>
</context>
<context>
    <name>SummaryView</name>
    <message>
        <source>Pupil</source>
        <extracomment>The columns of the class summary: the pupil, the rounds, then the right answers of each kind of problems and of all of them together.</extracomment>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Simple division</source>
        <translation>Eenvoudig delen</translation>
    </message>
    <message>
        <source>Long division</source>
        <translation>Staartdelingen</translation>
    </message>
    <message>
        <source>With remainders</source>
        <translation>Met rest</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Alle soorten</translation>
    </message>
    <message>
        <source>%1 right (%2)</source>
        <extracomment>A cell of the class summary: %1 the right answers in percent, %2 the rounds they come from (&quot;75 % right (4)&quot;).</extracomment>
        <translation>%1 goed (%2)</translation>
    </message>
    <message>
        <source>the summary</source>
        <extracomment>What the period chosen counts, in &quot;Period of %1&quot;, &quot;First day of %1&quot; (accessible names).</extracomment>
        <translation>de samenvatting</translation>
    </message>
    <message>
        <source>Pupils in the summary</source>
        <translation>Leerlingen in de samenvatting</translation>
    </message>
    <message>
        <source>Layout of the summary</source>
        <translation>Indeling van de samenvatting</translation>
    </message>
    <message>
        <source>One table for the class</source>
        <extracomment>The layouts of the printed summary.</extracomment>
        <translation>Eén tabel voor de klas</translation>
    </message>
    <message>
        <source>One page for each pupil</source>
        <translation>Eén pagina per leerling</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Indeling:</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Af&amp;drukken…</translation>
    </message>
    <message>
        <source>Print the summary</source>
        <translation>De samenvatting afdrukken</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Opslaan als PD&amp;F…</translation>
    </message>
    <message>
        <source>Save the summary as a PDF file</source>
        <translation>De samenvatting opslaan als PDF-bestand</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils played from %1 to %2.</source>
        <extracomment>%n pupils played; %1 and %2 are the first and last day.</extracomment>
        <translation>
            <numerusform>%n leerling heeft geoefend van %1 tot en met %2.</numerusform>
            <numerusform>%n leerlingen hebben geoefend van %1 tot en met %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TalliboxBoard</name>
    <message>
        <source>there is no key file at %1.</source>
        <translation>er is geen sleutelbestand op %1.</translation>
    </message>
    <message>
        <source>%1 is not a key file that Zorvadi reports with: %2.</source>
        <extracomment>%1 is the key file, %2 why it cannot be used (&quot;the key file cannot be read&quot;).</extracomment>
        <translation>%1 is geen sleutelbestand waarmee Zorvadi verslagen kan sturen: %2.</translation>
    </message>
    <message>
        <source>Tallibox Class Board</source>
        <extracomment>The program&apos;s name, as the desktop shows it beside its windows&apos; titles.</extracomment>
        <translation>Tallibox-klasoverzicht</translation>
    </message>
    <message>
        <source>The teacher&apos;s class board: shows who has finished today, each pupil over the weeks, and what the class should practise. It listens for Zorvadi&apos;s rounds like tallibox (same key file, same store) while it is open, and never sends anything. The key file chosen at the first start and the store (the setting &quot;store&quot;: a SQLite file or a postgresql:// URL) are remembered in ~/.config/Zorvadi/tallibox-board.conf.</source>
        <extracomment>tallibox-board --help, after &quot;Usage: tallibox-board [options]&quot;. Keep &quot;store&quot;, the URL&apos;s beginning and the file&apos;s path as they are.</extracomment>
        <translation>Het klasoverzicht van de leerkracht: toont wie vandaag klaar is, hoe elke leerling het doet over de weken, en wat de klas moet oefenen. Zolang het open is, luistert het net als tallibox naar de rondes van Zorvadi (hetzelfde sleutelbestand, dezelfde opslag), en het verstuurt nooit iets. Het sleutelbestand dat bij de eerste start gekozen is en de opslag (de instelling &quot;store&quot;: een SQLite-bestand of een postgresql://-URL) worden onthouden in ~/.config/Zorvadi/tallibox-board.conf.</translation>
    </message>
    <message>
        <source>Read the group (line 2) and the class passphrase (line 3) from this key file.</source>
        <translation>Lees de groep (regel 2) en de wachtwoordzin van de klas (regel 3) uit dit sleutelbestand.</translation>
    </message>
    <message>
        <source>path</source>
        <extracomment>The value of --key-file in --help.</extracomment>
        <translation>pad</translation>
    </message>
    <message>
        <source>The store: a SQLite file or a postgresql:// URL (default: tallibox&apos;s file in the data folder).</source>
        <translation>De opslag: een SQLite-bestand of een postgresql://-URL (standaard: het bestand van tallibox in de gegevensmap).</translation>
    </message>
    <message>
        <source>location</source>
        <extracomment>The value of --db in --help.</extracomment>
        <translation>locatie</translation>
    </message>
    <message>
        <source>Listen on this port (default %1).</source>
        <translation>Luister op deze poort (standaard %1).</translation>
    </message>
    <message>
        <source>number</source>
        <extracomment>The value of --port in --help.</extracomment>
        <translation>nummer</translation>
    </message>
    <message>
        <source>unexpected argument (see tallibox-board --help)</source>
        <translation>onverwacht argument (zie tallibox-board --help)</translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation>de poort moet een getal van 1 tot en met 65535 zijn</translation>
    </message>
    <message>
        <source>Choose the Class&apos;s Key File (TalliboxKeyFile)</source>
        <extracomment>The title of the file dialog at the first start; keep &quot;TalliboxKeyFile&quot; as it is.</extracomment>
        <translation>Sleutelbestand van de klas kiezen (TalliboxKeyFile)</translation>
    </message>
    <message>
        <source>no key file chosen: the board needs the class&apos;s key file to know its group.</source>
        <translation>geen sleutelbestand gekozen: het klasoverzicht heeft het sleutelbestand van de klas nodig om de groep te kennen.</translation>
    </message>
    <message>
        <source>not listening: %1</source>
        <translation>luistert niet: %1</translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Pupil</source>
        <extracomment>The columns of Today: the pupil&apos;s name, the computer played on, today&apos;s rounds, the kind of problems and the score of the last round, the time it arrived, and today against before.</extracomment>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Last kind</source>
        <translation>Laatste soort</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Laatste score</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>no rounds in the four weeks before today</source>
        <translation>geen rondes in de vier weken voor vandaag</translation>
    </message>
    <message>
        <source>about the same as the four weeks before (%1%2 points)</source>
        <extracomment>The trend said: today&apos;s right answers against the four weeks before, within 5 points; %1 is the sign (&quot;+&quot; or &quot;−&quot;) and %2 the points, written together (&quot;+3&quot;).</extracomment>
        <translation>ongeveer gelijk aan de vier weken ervoor (%1%2 punten)</translation>
    </message>
    <message>
        <source>up %1 points on the four weeks before</source>
        <translation>%1 punten hoger dan de vier weken ervoor</translation>
    </message>
    <message>
        <source>down %1 points on the four weeks before</source>
        <extracomment>The trend said: today&apos;s right answers are %1 percentage points worse.</extracomment>
        <translation>%1 punten lager dan de vier weken ervoor</translation>
    </message>
    <message>
        <source>%1, practice</source>
        <translation>%1, fouten oefenen</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <extracomment>The last round&apos;s score: %1 right of %2 problems, %3 in percent (&quot;8 of 10 (80 %)&quot;).</extracomment>
        <translation>%1 van %2 (%3)</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>The trend of a pupil without rounds in the four weeks before today.</extracomment>
        <translation>nieuw</translation>
    </message>
    <message>
        <source>Pupils seen today</source>
        <translation>Leerlingen van vandaag</translation>
    </message>
    <message>
        <source>One row for each pupil: computer, rounds today, the last round and the trend</source>
        <translation>Eén rij per leerling: computer, rondes vandaag, de laatste ronde en de trend</translation>
    </message>
    <message>
        <source>No rounds yet today. A pupil&apos;s row appears here as soon as a round arrives.</source>
        <translation>Vandaag nog geen rondes. De rij van een leerling verschijnt hier zodra er een ronde binnenkomt.</translation>
    </message>
    <message>
        <source>%1 finished a round of %2: %3 of %4</source>
        <extracomment>Said when a round arrives: %1 is the pupil, %2 the kind of problems (&quot;long division&quot;), %3 right of %4 problems.</extracomment>
        <translation>%1 heeft een ronde %2 afgemaakt: %3 van %4</translation>
    </message>
</context>
<context>
    <name>chooseLevel</name>
    <message>
        <source>Number of Problems</source>
        <translation>Aantal sommen</translation>
    </message>
    <message>
        <source>Type of Problems</source>
        <translation>Soort sommen</translation>
    </message>
    <message>
        <source>Simple Division</source>
        <translation>Eenvoudig delen</translation>
    </message>
    <message>
        <source>Long Division</source>
        <translation>Staartdeling</translation>
    </message>
    <message>
        <source>Long with Remainders</source>
        <translation>Staartdeling met rest</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Zorvadi round set-up</source>
        <translation>Zorvadi: ronde instellen</translation>
    </message>
    <message>
        <source>Choose the number of problems, the kind of problems and whether the clock runs, then press Return to begin.</source>
        <translation>Kies het aantal sommen, de soort sommen en of de klok loopt, en druk dan op Enter om te beginnen.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems in the round</source>
        <translation>
            <numerusform>%n som in de ronde</numerusform>
            <numerusform>%n sommen in de ronde</numerusform>
        </translation>
    </message>
    <message>
        <source>How many problems the round has</source>
        <translation>Hoeveel sommen de ronde heeft</translation>
    </message>
    <message>
        <source>Which kind of problem the round uses</source>
        <translation>Welke soort sommen de ronde heeft</translation>
    </message>
    <message>
        <source>Whether the round clock runs</source>
        <translation>Of de klok van de ronde loopt</translation>
    </message>
    <message>
        <source>Division facts such as 72 / 9, answered with the quotient</source>
        <translation>Deelsommen zoals 72 : 9, beantwoord met de uitkomst</translation>
    </message>
    <message>
        <source>Long division without remainder: fill in every blank of the working</source>
        <translation>Staartdeling zonder rest: vul elk vakje van de uitwerking in</translation>
    </message>
    <message>
        <source>Long division with a remainder: fill in every blank of the working</source>
        <translation>Staartdeling met rest: vul elk vakje van de uitwerking in</translation>
    </message>
    <message>
        <source>The round clock runs</source>
        <translation>De klok loopt</translation>
    </message>
    <message>
        <source>The round has no clock</source>
        <translation>De ronde heeft geen klok</translation>
    </message>
    <message>
        <source>Starts the round</source>
        <translation>Start de ronde</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Programmaversie</translation>
    </message>
    <message>
        <source>Program logo</source>
        <translation>Programmalogo</translation>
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
        <translation>Verzamelt de verslagen van Zorvadi.

Als een leerling een ronde afmaakt, stuurt Zorvadi een verslag over het
lokale netwerk naar elke computer die in zijn groep luistert. tallibox
luistert, bewaart elk verslag in zijn opslag (en, als dat gevraagd wordt, in
een CSV-bestand) en toont daarna één regel per verslag: het tijdstip van
aankomst, het adres van de computer die het stuurde, en het verslag zelf.

De groep is de tweede regel van het sleutelbestand &quot;TalliboxKeyFile&quot;. Zorvadi
zoekt dat bestand eerst naast het programma Zorvadi (in dezelfde map), daarna
als /etc/zorvadi/TalliboxKeyFile, de plaats ervoor op een geïnstalleerd
systeem. De eerste regel van het bestand wordt genegeerd; de tweede moet
minstens 5 tekens lang zijn, anders verstuurt Zorvadi geen verslagen. Een
derde regel, als die er is, is de wachtwoordzin van de klas: minstens 12
tekens (een kortere zet het versturen uit). Het bestand mag UTF-8 of UTF-16
zijn, met LF, CR LF of CR als regeleinde. Geef tallibox hetzelfde
sleutelbestand:

    tallibox --key-file /etc/zorvadi/TalliboxKeyFile

of de groepsnaam zelf:

    tallibox --group classroom12

Zonder wachtwoordzin verstuurt Zorvadi het gewone scoreverslag (opdracht
510): de naam van de leerling, de score, de soort sommen, de gebruikte tijd
en de datum, gecodeerd maar door iedereen op het netwerk te lezen. Met een
wachtwoordzin verstuurt Zorvadi in plaats daarvan een privé, uitgebreid
verslag (opdracht 511): elke gestelde som, wat er getypt werd en waar het
misging, zo verzegeld dat alleen een verzamelaar die de wachtwoordzin kent
het kan lezen en niemand anders er een kan maken. Een verzamelaar die alleen
het gewone verslag kent (een oudere tallibox, of tallibox met --group of met
een sleutelbestand zonder wachtwoordzin) krijgt dan niets wat hij kan lezen;
tallibox meldt dat één keer. Privéverslagen die niet geopend of gelezen
kunnen worden, worden weggegooid en geteld.

Elk verslag wordt bewaard voordat het getoond wordt, standaard in het
SQLite-bestand

    %1

--db BESTAND bewaart ze in een ander SQLite-bestand,
--db postgresql://GEBRUIKER@HOST/NAAM in een PostgreSQL-database. Zorvadi
stuurt elk privéverslag drie keer: het wordt één keer bewaard en getoond.
Maar één tallibox tegelijk kan verslagen bewaren in één opslag of één
CSV-bestand; een tweede weigert te starten.

Met --csv scores.csv wordt elk verslag daarnaast bewaard als rij van een
spreadsheetbestand (rijen komen aan het eind erbij; het bestand, dat een
gewoon bestand moet zijn, wordt met een kopregel gemaakt als het nog niet
bestaat). De kolommen: received at, sender, record; met een wachtwoordzin
heeft een privéverslag nog deze kolommen: round, pupil, kind, outcome,
score, total, seconds, started, ended, practice, host, version, missed.

Als de opslag of het CSV-bestand niet beschreven kan worden (een volle
schijf), wachten de verslagen in het geheugen en worden ze bewaard zodra het
weer lukt; een regel op standaardfout (stderr) zegt waarom. Uitvoer die
niemand leest, houdt niets op. Stop met Ctrl+C.

tallibox luistert alleen: het stuurt nooit iets. Verslagen kunnen van elke
computer op het netwerk komen, dus worden ze onschadelijk gemaakt: op het
scherm worden stuurtekens getoond als \xHH (en een backslash als \\), en
tekens die de volgorde van tekst veranderen als \u{XXXX}, zodat elk verslag
één regel blijft en laat zien wat er gestuurd is; in het CSV-bestand worden
stuurtekens behalve tab, CR en LF geschreven als \xHH, en een cel die een
spreadsheet voor een formule zou houden (beginnend met =, +, -, @) begint
met een enkel aanhalingsteken.

Afsluitstatus: 0 na stoppen, 1 als tallibox niet kan starten (sleutelbestand
ontbreekt of is onbruikbaar, opslag of CSV-bestand niet beschrijfbaar of in
gebruik, poort of groep niet beschikbaar), 2 als de opdrachtregel fout is.</translation>
    </message>
    <message>
        <source>no key file at %1</source>
        <translation>geen sleutelbestand op %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>kan %1 niet lezen</translation>
    </message>
    <message>
        <source>cannot read a group from %1: it must have a second line, and neither of its first two lines may be longer than 64 KiB</source>
        <translation>kan geen groep lezen uit %1: het bestand moet een tweede regel hebben, en geen van de eerste twee regels mag langer zijn dan 64 KiB</translation>
    </message>
    <message>
        <source>%1 is not a text file (it has NUL bytes in its first three lines, or its line 2 or 3 is not valid UTF-8 or UTF-16), so Zorvadi sends no reports</source>
        <translation>%1 is geen tekstbestand (er staan NUL-bytes in de eerste drie regels, of regel 2 of 3 is geen geldige UTF-8 of UTF-16), dus Zorvadi verstuurt geen verslagen</translation>
    </message>
    <message>
        <source>the group on line 2 of %1 is shorter than %2 characters, so Zorvadi sends no reports</source>
        <translation>de groep op regel 2 van %1 is korter dan %2 tekens, dus Zorvadi verstuurt geen verslagen</translation>
    </message>
    <message>
        <source>the class passphrase on line 3 of %1 is shorter than %2 characters, so Zorvadi sends no reports; make it longer, or leave line 3 out</source>
        <translation>de wachtwoordzin van de klas op regel 3 van %1 is korter dan %2 tekens, dus Zorvadi verstuurt geen verslagen; maak hem langer, of laat regel 3 weg</translation>
    </message>
    <message>
        <source>line 3 of %1 is longer than 64 KiB, so it is no class passphrase and Zorvadi sends no reports</source>
        <translation>regel 3 van %1 is langer dan 64 KiB, dus het is geen wachtwoordzin van de klas en Zorvadi verstuurt geen verslagen</translation>
    </message>
    <message>
        <source>Read the group (line 2) and the class passphrase (line 3, if any) from this key file (TalliboxKeyFile).</source>
        <translation>Lees de groep (regel 2) en de wachtwoordzin van de klas (regel 3, als die er is) uit dit sleutelbestand (TalliboxKeyFile).</translation>
    </message>
    <message>
        <source>path</source>
        <translation>pad</translation>
    </message>
    <message>
        <source>Listen in this group (the key file&apos;s line 2); private reports cannot be read then.</source>
        <translation>Luister in deze groep (regel 2 van het sleutelbestand); privéverslagen kunnen dan niet gelezen worden.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>naam</translation>
    </message>
    <message>
        <source>Keep the reports in this SQLite file, or the PostgreSQL database of a postgresql:// URL (default: %1).</source>
        <translation>Bewaar de verslagen in dit SQLite-bestand, of in de PostgreSQL-database van een postgresql://-URL (standaard: %1).</translation>
    </message>
    <message>
        <source>store</source>
        <translation>opslag</translation>
    </message>
    <message>
        <source>Also add each report as a row at the end of this CSV file.</source>
        <translation>Voeg elk verslag ook als rij toe aan het eind van dit CSV-bestand.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>Listen on this port (default %1).</source>
        <translation>Luister op deze poort (standaard %1).</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nummer</translation>
    </message>
    <message>
        <source> (see tallibox --help)</source>
        <translation> (zie tallibox --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see tallibox --help)</source>
        <translation>onverwacht argument &quot;%1&quot; (zie tallibox --help)</translation>
    </message>
    <message>
        <source>give either --key-file or --group (see tallibox --help)</source>
        <translation>geef ofwel --key-file ofwel --group op (zie tallibox --help)</translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation>de poort moet een getal van 1 tot en met 65535 zijn</translation>
    </message>
    <message>
        <source>the group name must have at least %1 characters, or Zorvadi sends no reports</source>
        <translation>de groepsnaam moet minstens %1 tekens hebben, anders verstuurt Zorvadi geen verslagen</translation>
    </message>
    <message>
        <source>cannot write to %1 (%2)</source>
        <translation>kan niet schrijven naar %1 (%2)</translation>
    </message>
    <message>
        <source>cannot open the store %1 (%2)</source>
        <translation>kan de opslag %1 niet openen (%2)</translation>
    </message>
    <message>
        <source>another tallibox already keeps reports in %1; stop it, or give this one another store with --db</source>
        <translation>een andere tallibox bewaart al verslagen in %1; stop die, of geef deze een andere opslag met --db</translation>
    </message>
    <message>
        <source>cannot make the class key (not enough memory?)</source>
        <translation>kan de sleutel van de klas niet maken (te weinig geheugen?)</translation>
    </message>
    <message>
        <source>cannot watch for Ctrl+C</source>
        <translation>kan niet op Ctrl+C letten</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>listening for Zorvadi reports in group &quot;%1&quot; (address %2, port %3). Stop with Ctrl+C.</source>
        <translation>luistert naar verslagen van Zorvadi in groep &quot;%1&quot; (adres %2, poort %3). Stop met Ctrl+C.</translation>
    </message>
    <message>
        <source>keeping reports in %1; %2.</source>
        <translation>bewaart verslagen in %1; %2.</translation>
    </message>
    <message>
        <source>private reports are opened with the class passphrase</source>
        <translation>privéverslagen worden geopend met de wachtwoordzin van de klas</translation>
    </message>
    <message>
        <source>without the class passphrase, private reports cannot be read</source>
        <translation>zonder de wachtwoordzin van de klas kunnen privéverslagen niet gelezen worden</translation>
    </message>
    <message>
        <source>stopped.</source>
        <translation>gestopt.</translation>
    </message>
</context>
<context>
    <name>wAbout</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>For program updates and more information, visit us online at:</source>
        <translation>Voor nieuwe versies en meer informatie kun je ons online bezoeken op:</translation>
    </message>
    <message>
        <source>Send questions or comments to</source>
        <translation>Stuur vragen of opmerkingen naar</translation>
    </message>
    <message>
        <source>Zorvadi Developers</source>
        <translation>Ontwikkelaars van Zorvadi</translation>
    </message>
    <message>
        <source>The maker&apos;s name</source>
        <translation>De naam van de maker</translation>
    </message>
    <message>
        <source>Link: opens the program&apos;s web page in the browser</source>
        <translation>Link: opent de webpagina van het programma in de browser</translation>
    </message>
    <message>
        <source>Link: writes a message to the support address</source>
        <translation>Link: schrijft een bericht naar het adres voor hulp</translation>
    </message>
    <message>
        <source>Link: opens the score collector&apos;s web page in the browser</source>
        <translation>Link: opent de webpagina van de scoreverzamelaar in de browser</translation>
    </message>
    <message>
        <source>Kestro Tallibox compatibility is active.</source>
        <translation>Samenwerking met Kestro Tallibox staat aan.</translation>
    </message>
    <message>
        <source>Teachers and Parents, Collect score results from Zorvadi automatically with the free Kestro Tallibox.</source>
        <translation>Leerkrachten en ouders: verzamel de scores uit Zorvadi automatisch met de gratis Kestro Tallibox.</translation>
    </message>
    <message>
        <source>Zorvadi version </source>
        <extracomment>Followed by the version number (&quot;Zorvadi version 3.3&quot;); English ends it with a blank.</extracomment>
        <translation>Zorvadi versie </translation>
    </message>
    <message>
        <source>Kestro Tallibox compatibility is active (private, detailed reports).</source>
        <translation>Samenwerking met Kestro Tallibox staat aan (privé, uitgebreide verslagen).</translation>
    </message>
    <message>
        <source>Kestro Tallibox reporting is off: %1.</source>
        <translation>Verslagen aan Kestro Tallibox staan uit: %1.</translation>
    </message>
</context>
<context>
    <name>wEdGoals</name>
    <message>
        <source>Educational Goals</source>
        <translation>Leerdoelen</translation>
    </message>
    <message>
        <source>educational goals</source>
        <translation>leerdoelen</translation>
    </message>
    <message>
        <source>The educational goals that Zorvadi supports</source>
        <translation>De leerdoelen waarbij Zorvadi helpt</translation>
    </message>
    <message>
        <source>Zorvadi supports achieving these state and national educational goals: </source>
        <translation>Zorvadi helpt bij het halen van deze Amerikaanse leerdoelen van staten en van het hele land: </translation>
    </message>
    <message>
        <source> National Council of the Teachers of Math Standards</source>
        <translation> Standaarden van de National Council of the Teachers of Math</translation>
    </message>
    <message>
        <source> Grades 3-5</source>
        <translation> Leerjaar 3-5</translation>
    </message>
    <message>
        <source> * Understand what happens to whole numbers when they are multiplied or divided.</source>
        <translation> * Begrijpen wat er met hele getallen gebeurt als je ze vermenigvuldigt of deelt.</translation>
    </message>
    <message>
        <source> * Become fluent with the basic multiplication and division facts and use them to work out related problems in your head.</source>
        <translation> * Vlot worden in de tafels van vermenigvuldigen en delen, en ze gebruiken om verwante sommen uit het hoofd op te lossen.</translation>
    </message>
    <message>
        <source>Florida Sunshine State Standards</source>
        <translation>Sunshine State Standards van Florida</translation>
    </message>
    <message>
        <source> 1. Understand and explain how the operations act on whole numbers, decimals and fractions, including how multiplication and division undo each other.</source>
        <translation> 1. Begrijpen en uitleggen hoe de bewerkingen werken op hele getallen, kommagetallen en breuken, en ook hoe vermenigvuldigen en delen elkaar ongedaan maken.</translation>
    </message>
    <message>
        <source> 3. Add, subtract, multiply and divide to solve problems from everyday life, working in your head, with paper and pencil, or with a calculator.</source>
        <translation> 3. Optellen, aftrekken, vermenigvuldigen en delen om problemen uit het dagelijks leven op te lossen: uit het hoofd, met pen en papier, of met een rekenmachine.</translation>
    </message>
    <message>
        <source>Illinois State Goal for Education</source>
        <translation>Onderwijsdoel van de staat Illinois</translation>
    </message>
    <message>
        <source> 6.B.1 Early Elementary</source>
        <translation> 6.B.1 Onderbouw basisschool</translation>
    </message>
    <message>
        <source> Solve one-step and two-step problems with whole numbers using addition, subtraction, multiplication and division.</source>
        <translation> Opgaven van één of twee stappen met hele getallen oplossen door optellen, aftrekken, vermenigvuldigen en delen.</translation>
    </message>
    <message>
        <source> 6.B.2 Late Elementary</source>
        <translation> 6.B.2 Bovenbouw basisschool</translation>
    </message>
    <message>
        <source> Solve one-step and two-step problems with whole numbers, fractions and decimals using addition, subtraction, multiplication and division.</source>
        <translation> Opgaven van één of twee stappen met hele getallen, breuken en kommagetallen oplossen door optellen, aftrekken, vermenigvuldigen en delen.</translation>
    </message>
    <message>
        <source>Tennessee Mathematics Curriculum Standards</source>
        <translation>Leerplanstandaarden wiskunde van Tennessee</translation>
    </message>
    <message>
        <source>Fifth Grade and Sixth Grade</source>
        <translation>Vijfde en zesde leerjaar</translation>
    </message>
    <message>
        <source>Learning Expectation 1.3 - Solve problems, compute fluently and make reasonable estimates.</source>
        <translation>Leerverwachting 1.3 - Problemen oplossen, vlot rekenen en redelijke schattingen maken.</translation>
    </message>
    <message>
        <source>Fifth Grade Benchmark</source>
        <translation>IJkpunt vijfde leerjaar</translation>
    </message>
    <message>
        <source>5.1.spi.4. Add, subtract, multiply and divide whole numbers, where multipliers and divisors have no more than two digits.</source>
        <translation>5.1.spi.4. Hele getallen optellen, aftrekken, vermenigvuldigen en delen, waarbij vermenigvuldigers en delers niet meer dan twee cijfers hebben.</translation>
    </message>
    <message>
        <source>Sixth Grade Benchmark</source>
        <translation>IJkpunt zesde leerjaar</translation>
    </message>
    <message>
        <source>6.1.spi.9. Compute efficiently and accurately with whole numbers, fractions and decimals.</source>
        <translation>6.1.spi.9. Vlot en nauwkeurig rekenen met hele getallen, breuken en kommagetallen.</translation>
    </message>
    <message>
        <source>All standards/goals are as published publicly July 2004.</source>
        <translation>Alle standaarden/doelen zijn zoals ze in juli 2004 openbaar zijn gepubliceerd.</translation>
    </message>
</context>
<context>
    <name>wHelp</name>
    <message>
        <source>General Information</source>
        <translation>Algemene informatie</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Systeemeisen</translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation>Wat is er nieuw?</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Hulp en contact</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Gebruik en verspreiding</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Andere programma&apos;s</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>help text</source>
        <translation>helptekst</translation>
    </message>
    <message>
        <source>The text of the chosen help topic</source>
        <translation>De tekst van het gekozen helponderwerp</translation>
    </message>
    <message>
        <source>Link: opens the program&apos;s web page in the browser</source>
        <translation>Link: opent de webpagina van het programma in de browser</translation>
    </message>
    <message>
        <source>Link: shows this help topic</source>
        <translation>Link: toont dit helponderwerp</translation>
    </message>
</context>
<context>
    <name>wLongDivTip</name>
    <message>
        <source>Tips for Long Division Practice</source>
        <translation>Tips voor het oefenen van staartdelingen</translation>
    </message>
    <message>
        <source>After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key and press the TAB key to move to a previous blank.

Fill in all blanks when doing Long Division Practice.  The program will not check your answer until all blanks have been filled in.  Any incorrect blank will result in the problem being counted as wrong.

Remember division is the reverse of multiplication.   It&apos;s often easier to arrive at a solution when you convert a division problem to it&apos;s equivalent multiplication problem.

Take your time and practice, practice, practice.  Good luck!

</source>
        <translation>Heb je een vakje ingevuld, gebruik dan de TAB-toets om naar het volgende vakje te gaan.  Houd de SHIFT-toets ingedrukt en druk op de TAB-toets om naar een vorig vakje te gaan.

Vul alle vakjes in als je staartdelingen oefent.  Het programma kijkt je antwoord pas na als alle vakjes zijn ingevuld.  Is er één vakje fout, dan telt de hele som als fout.

Onthoud: delen is het omgekeerde van vermenigvuldigen.   Vaak vind je de oplossing makkelijker als je van een deelsom de keersom maakt die erbij hoort.

Neem de tijd en oefen, oefen, oefen.  Veel succes!

</translation>
    </message>
</context>
<context>
    <name>wLongDivTip2</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key and press the TAB key to move to a previous blank.

Remainders will never be greater than the divisor.  Remainders can be 0.

Fill in all blanks when doing Long Division Practice.  The program will not check your answer until all blanks have been filled in.  Any incorrect blank will result in the problem being counted as wrong.</source>
        <translation>Heb je een vakje ingevuld, gebruik dan de TAB-toets om naar het volgende vakje te gaan.  Houd de SHIFT-toets ingedrukt en druk op de TAB-toets om naar een vorig vakje te gaan.

De rest is altijd kleiner dan de deler.  De rest kan 0 zijn.

Vul alle vakjes in als je staartdelingen oefent.  Het programma kijkt je antwoord pas na als alle vakjes zijn ingevuld.  Is er één vakje fout, dan telt de hele som als fout.</translation>
    </message>
</context>
</TS>
