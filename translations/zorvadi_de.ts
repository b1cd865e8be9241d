<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>App</name>
    <message>
        <source>This version of this program requires Mac OS X 10.7 or higher.  Please visit the program home page at %1 for information about other versions of this program.</source>
        <extracomment>%1 is the program&apos;s web address.</extracomment>
        <translation>Diese Version des Programms braucht Mac OS X 10.7 oder neuer. Informationen zu anderen Versionen dieses Programms findest du auf seiner Webseite unter %1.</translation>
    </message>
</context>
<context>
    <name>BoardDialogs</name>
    <message>
        <source>Tallibox Class Board</source>
        <extracomment>The title of the board&apos;s messages: the program&apos;s name.</extracomment>
        <translation>Tallibox-Klassenübersicht</translation>
    </message>
</context>
<context>
    <name>BoardText</name>
    <message numerus="yes">
        <source>… (%n characters in all)</source>
        <extracomment>After a tooltip&apos;s text cut at 4096 characters: how long the whole text is.</extracomment>
        <translation>
            <numerusform>… (%n Zeichen insgesamt)</numerusform>
            <numerusform>… (%n Zeichen insgesamt)</numerusform>
        </translation>
    </message>
    <message>
        <source>simple division</source>
        <extracomment>The kind of problems a round asked, in a table cell or a sentence.</extracomment>
        <translation>einfache Division</translation>
    </message>
    <message>
        <source>long division</source>
        <translation>schriftliche Division</translation>
    </message>
    <message>
        <source>long division with remainders</source>
        <translation>schriftliche Division mit Rest</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The kind of problems of a round whose report named none.</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>quotient digit</source>
        <extracomment>The steps of long division a wrong answer first went wrong in; they follow &quot;at the&quot; in &quot;The 3 problems first wrong at the quotient digit:&quot;.</extracomment>
        <translation>Quotientenziffer</translation>
    </message>
    <message>
        <source>product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>Antwort</translation>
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
        <translation>Tallibox-Klassenübersicht: %1</translation>
    </message>
    <message>
        <source>Views of the class</source>
        <translation>Ansichten der Klasse</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <extracomment>A tab: the pupils seen today.</extracomment>
        <translation>Heu&amp;te</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>&amp;Pupil</source>
        <extracomment>Tabs: one pupil over time; what the class should practise; the class summary.</extracomment>
        <translation>&amp;Kind</translation>
    </message>
    <message>
        <source>What to pr&amp;actise</source>
        <translation>Übungsb&amp;edarf</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>Über&amp;sicht</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>What to practise</source>
        <translation>Übungsbedarf</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Export View as CSV…</source>
        <translation>Ansicht als CSV &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Print Class Summary…</source>
        <translation>Klassenübersicht &amp;drucken…</translation>
    </message>
    <message>
        <source>Save Class Summary as P&amp;DF…</source>
        <translation>Klassenübersicht als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>Choose &amp;Key File…</source>
        <translation>&amp;Schlüsseldatei wählen…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <comment>menu</comment>
        <extracomment>The View menu&apos;s entries, one for each tab.</extracomment>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>&amp;Pupil</source>
        <comment>menu</comment>
        <translation>&amp;Kind</translation>
    </message>
    <message>
        <source>What to Pr&amp;actise</source>
        <translation>Ü&amp;bungsbedarf</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <comment>menu</comment>
        <translation>Über&amp;sicht</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>P&amp;upil</source>
        <translation>Ki&amp;nd</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <source>&amp;Merge Into…</source>
        <translation>&amp;Zusammenführen mit…</translation>
    </message>
    <message>
        <source>&amp;Keep a Spelling Apart…</source>
        <translation>Schreibweise &amp;abtrennen…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Tallibox Class Board</source>
        <translation>Ü&amp;ber Tallibox-Klassenübersicht</translation>
    </message>
    <message>
        <source>Tallibox Class Board %1

Shows the rounds Zorvadi&apos;s pupils play: who has finished today, each pupil over the weeks, and which facts and steps the class should practise. It listens on the local network like tallibox and keeps every round in the store %2. It never sends anything.

%3</source>
        <extracomment>The About box: %1 is the version, %2 the store (a file or a database), %3 the copyright.</extracomment>
        <translation>Tallibox-Klassenübersicht %1

Zeigt die Runden, die die Kinder mit Zorvadi spielen: wer heute fertig ist, jedes Kind über die Wochen und welche Aufgaben und Rechenschritte die Klasse üben sollte. Das Programm lauscht wie tallibox im lokalen Netzwerk und speichert jede Runde im Speicher %2. Es sendet nie etwas.

%3</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot; at %2</source>
        <extracomment>%1 is the class&apos;s group, %2 the multicast address it is heard at.</extracomment>
        <translation>Gruppe „%1“ unter %2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;</source>
        <translation>Gruppe „%1“</translation>
    </message>
    <message>
        <source>listening</source>
        <extracomment>In the status line: the board hears the pupils&apos; rounds.</extracomment>
        <translation>lauscht</translation>
    </message>
    <message>
        <source>reading only (%1); looking for new rounds every %2 s</source>
        <extracomment>In the status line: %1 says why (another collector keeps the store), %2 is seconds.</extracomment>
        <translation>nur lesend (%1); sucht alle %2 s nach neuen Runden</translation>
    </message>
    <message>
        <source>not listening: %1</source>
        <translation>lauscht nicht: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds today</source>
        <extracomment>In the status line: the rounds that arrived today.</extracomment>
        <translation>
            <numerusform>%n Runde heute</numerusform>
            <numerusform>%n Runden heute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n messages refused</source>
        <extracomment>In the status line: datagrams refused (forged, or not readable) since the board started.</extracomment>
        <translation>
            <numerusform>%n Nachricht abgewiesen</numerusform>
            <numerusform>%n Nachrichten abgewiesen</numerusform>
        </translation>
    </message>
    <message>
        <source>last: %1</source>
        <extracomment>In the status line: %1 says the round that arrived last (&quot;Ann finished a round of ...&quot;).</extracomment>
        <translation>zuletzt: %1</translation>
    </message>
    <message>
        <source>problem: %1</source>
        <extracomment>In the status line: %1 is why the store could not be read or written.</extracomment>
        <translation>Problem: %1</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <extracomment>The title row of an exported CSV file; %1 is the day (2026-05-05).</extracomment>
        <translation>Heute, %1</translation>
    </message>
    <message>
        <source>Rounds of %1, %2 to %3</source>
        <extracomment>The title row of an exported CSV file: %1 is the pupil, %2 and %3 the first and last day.</extracomment>
        <translation>Runden von %1, %2 bis %3</translation>
    </message>
    <message>
        <source>the class</source>
        <extracomment>Whose rounds an exported table counts, as %1 of the titles below: all pupils.</extracomment>
        <translation>ganze Klasse</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The days an exported table counts, as %2 of the titles below: the first and last day.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Simple division facts missed/asked by %1, %2 (rows: divisor, columns: quotient)</source>
        <extracomment>The title rows of an exported CSV file: %1 is &quot;the class&quot; or a pupil, %2 the days.</extracomment>
        <translation>Einfache Divisionsaufgaben falsch/gestellt, %1, %2 (Zeilen: Divisor, Spalten: Quotient)</translation>
    </message>
    <message>
        <source>Facts beyond the grid</source>
        <translation>Aufgaben außerhalb des Rasters</translation>
    </message>
    <message>
        <source>Long division: first wrong step, %1, %2</source>
        <translation>Schriftliche Division: erster falscher Schritt, %1, %2</translation>
    </message>
    <message>
        <source>Problems behind the chosen step</source>
        <translation>Aufgaben zum gewählten Schritt</translation>
    </message>
    <message>
        <source>Class summary, %1 to %2</source>
        <extracomment>The title row of an exported CSV file: %1 and %2 are the first and last day.</extracomment>
        <translation>Klassenübersicht, %1 bis %2</translation>
    </message>
    <message>
        <source>Export View as CSV</source>
        <extracomment>The file dialog&apos;s filter; keep &quot;(*.csv)&quot; as it is.</extracomment>
        <translation>Ansicht als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Save Class Summary as PDF</source>
        <extracomment>The file dialog&apos;s filter; keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>Klassenübersicht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Choose a pupil first.</source>
        <translation>Wählen Sie zuerst ein Kind.</translation>
    </message>
    <message>
        <source>Rename Pupil</source>
        <translation>Kind umbenennen</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Neuer Name für „%1“:</translation>
    </message>
    <message>
        <source>Choose a pupil first; there must be another to merge into.</source>
        <translation>Wählen Sie zuerst ein Kind; es muss ein weiteres Kind geben, mit dem es zusammengeführt werden kann.</translation>
    </message>
    <message>
        <source>Merge Pupil</source>
        <extracomment>%1 is the pupil chosen; the pupil to merge into is chosen from a list below this text.</extracomment>
        <translation>Kind zusammenführen</translation>
    </message>
    <message>
        <source>Merge &quot;%1&quot; into (every round of both is then one pupil&apos;s):</source>
        <translation>„%1“ zusammenführen mit (alle Runden beider gehören dann zu einem Kind):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no other spelling.</source>
        <translation>„%1“ hat keine andere Schreibweise.</translation>
    </message>
    <message>
        <source>Keep a Spelling Apart</source>
        <translation>Schreibweise abtrennen</translation>
    </message>
    <message>
        <source>Which spelling of &quot;%1&quot; is a pupil of its own again?</source>
        <translation>Welche Schreibweise von „%1“ soll wieder ein eigenes Kind sein?</translation>
    </message>
    <message>
        <source>Choose the Class&apos;s Key File</source>
        <translation>Schlüsseldatei der Klasse wählen</translation>
    </message>
    <message>
        <source>%1 is not a key file: its second line must be a group name of at least 5 characters.</source>
        <translation>%1 ist keine Schlüsseldatei: Die zweite Zeile muss ein Gruppenname mit mindestens 5 Zeichen sein.</translation>
    </message>
    <message>
        <source>From its next start the board listens in the group &quot;%1&quot;.</source>
        <translation>Ab dem nächsten Start lauscht die Klassenübersicht in der Gruppe „%1“.</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>Certificate of Achievement</source>
        <translation>Urkunde</translation>
    </message>
</context>
<context>
    <name>ClassQueries</name>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the store (a file or a database), %2 the database&apos;s reason.</extracomment>
        <translation>kann %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>names are kept by the board that stores the rounds (%1).</source>
        <extracomment>%1 says why this board does not store the rounds (&quot;another tallibox is storing into ...&quot;).</extracomment>
        <translation>Namen ändert nur die Klassenübersicht, die die Runden speichert (%1).</translation>
    </message>
    <message>
        <source>a pupil&apos;s name cannot be empty.</source>
        <translation>der Name eines Kindes darf nicht leer sein.</translation>
    </message>
    <message>
        <source>cannot keep the name in %1: %2</source>
        <extracomment>%1 is the store (a file or a database), %2 the database&apos;s reason.</extracomment>
        <translation>kann den Namen nicht in %1 speichern: %2</translation>
    </message>
</context>
<context>
    <name>ClassSummary</name>
    <message>
        <source>%1 ÷ %2 = %3: missed %4 of %5</source>
        <extracomment>A fact of simple division (%1 ÷ %2 = %3), missed %4 of the %5 times it was asked. The class table shows what comes before the colon.</extracomment>
        <translation>%1 ÷ %2 = %3: %4 von %5 falsch</translation>
    </message>
    <message>
        <source>Group %1, %2 to %3</source>
        <extracomment>Under a printed page&apos;s title: %1 is the class&apos;s group, %2 and %3 the first and last day.</extracomment>
        <translation>Gruppe %1, %2 bis %3</translation>
    </message>
    <message>
        <source>Class summary</source>
        <extracomment>The title of the printed class summary.
----------
The PDF file&apos;s title and the program that made it, in its properties.</extracomment>
        <translation>Klassenübersicht</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>The columns of the printed class table, narrow: the pupil, the rounds, the right answers of simple division, long division and long division with remainders, seconds per problem, and the fact missed most.</extracomment>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Schriftlich</translation>
    </message>
    <message>
        <source>Remainders</source>
        <translation>Mit Rest</translation>
    </message>
    <message>
        <source>s/problem</source>
        <translation>s/Aufgabe</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>Meist falsch</translation>
    </message>
    <message>
        <source>No rounds in these days.</source>
        <translation>Keine Runden in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Simple, Long, Remainders: right answers in percent (rounds).</source>
        <extracomment>The note under the printed class table; the three names are its column names.</extracomment>
        <translation>Einfach, Schriftlich, Mit Rest: richtige Antworten in Prozent (Runden).</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>The columns of a pupil&apos;s printed page: the kind of problems, its rounds, the right answers.</extracomment>
        <translation>Art</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Seconds per problem: %1</source>
        <translation>Sekunden pro Aufgabe: %1</translation>
    </message>
    <message>
        <source>Simple division facts missed most</source>
        <translation>Am häufigsten falsch gelöste einfache Divisionsaufgaben</translation>
    </message>
    <message>
        <source>None missed.</source>
        <translation>Keine Fehler.</translation>
    </message>
    <message>
        <source>Long division: first wrong step</source>
        <translation>Schriftliche Division: erster falscher Schritt</translation>
    </message>
    <message>
        <source>No long division answered wrong.</source>
        <translation>Keine schriftliche Division falsch beantwortet.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n problems</source>
        <extracomment>A step of long division (%1, &quot;quotient digit&quot;) and the %n problems first wrong at it.</extracomment>
        <translation>
            <numerusform>%1: %n Aufgabe</numerusform>
            <numerusform>%1: %n Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>The last rounds</source>
        <translation>Die letzten Runden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A round&apos;s score: %1 right of %2 problems.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Class summary: no rounds in these days</source>
        <translation>Klassenübersicht: keine Runden in diesem Zeitraum</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be written (from the system).</extracomment>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Tallibox Class Board</source>
        <translation>Tallibox-Klassenübersicht</translation>
    </message>
    <message>
        <source>cannot write %1.</source>
        <translation>kann %1 nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>Collector</name>
    <message>
        <source>cannot listen on port %1 (%2); another program may hold it without sharing it.</source>
        <translation>kann nicht an Port %1 lauschen (%2); vielleicht belegt ihn ein anderes Programm, ohne ihn zu teilen.</translation>
    </message>
    <message>
        <source>cannot join the group&apos;s network address %1 (%2); is this computer on a network?</source>
        <translation>kann der Netzwerkadresse %1 der Gruppe nicht beitreten (%2); ist dieser Computer mit einem Netzwerk verbunden?</translation>
    </message>
    <message>
        <source>network error (%1); still listening.</source>
        <translation>Netzwerkfehler (%1); lausche weiter.</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be written (from the system).</extracomment>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>eine Sonderdatei</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>es ist %1, keine reguläre Datei</translation>
    </message>
    <message>
        <source>another tallibox already writes to it</source>
        <translation>eine andere tallibox schreibt bereits hinein</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Total Questions: %1</source>
        <translation>Aufgaben gesamt: %1</translation>
    </message>
    <message>
        <source>Questions Remaining: %1</source>
        <translation>Aufgaben übrig: %1</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>What a screen reader says for a problem: &quot;72 divided by 9&quot;.</extracomment>
        <translation>%1 geteilt durch %2</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Zorvadi Results</source>
        <translation>Zorvadi-Ergebnisse</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Practise Mistakes</source>
        <translation>Fehler üben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>your name</source>
        <translation>dein Name</translation>
    </message>
    <message>
        <source>The name printed on the certificate</source>
        <translation>Der Name, der auf der Urkunde steht</translation>
    </message>
    <message>
        <source>Date and time of the results</source>
        <translation>Datum und Uhrzeit der Ergebnisse</translation>
    </message>
    <message>
        <source>Opens the name section, to print a certificate</source>
        <translation>Öffnet das Namensfeld, um eine Urkunde zu drucken</translation>
    </message>
    <message>
        <source>Sets up another round</source>
        <translation>Bereitet eine neue Runde vor</translation>
    </message>
    <message>
        <source>Quits Zorvadi</source>
        <translation>Beendet Zorvadi</translation>
    </message>
    <message>
        <source>Prints the certificate</source>
        <translation>Druckt die Urkunde</translation>
    </message>
    <message>
        <source>Starts a round of the problems you answered wrongly, in a new order</source>
        <translation>Startet eine Runde mit den Aufgaben, die du falsch beantwortet hast, in neuer Reihenfolge</translation>
    </message>
    <message>
        <source>Opens the name section</source>
        <translation>Öffnet das Namensfeld</translation>
    </message>
    <message>
        <source>Prints the certificate; takes the Return key</source>
        <translation>Druckt die Urkunde; reagiert auf die Eingabetaste</translation>
    </message>
    <message>
        <source>Time and Date</source>
        <translation>Zeit und Datum</translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>private round reports (command 511) arrive, the first from %1, and this collector cannot read them: it has no class passphrase. Give it the key file with the passphrase on line 3.</source>
        <translation>private Rundenberichte (Befehl 511) treffen ein, der erste von %1, und dieser Sammler kann sie nicht lesen: Er hat keine Klassen-Passphrase. Geben Sie ihm die Schlüsseldatei mit der Passphrase in Zeile 3.</translation>
    </message>
    <message numerus="yes">
        <source>%n reports wait to be stored; more are lost, and counted, until storing works again.</source>
        <translation>
            <numerusform>%n Bericht wartet auf das Speichern; weitere gehen verloren und werden gezählt, bis das Speichern wieder funktioniert.</numerusform>
            <numerusform>%n Berichte warten auf das Speichern; weitere gehen verloren und werden gezählt, bis das Speichern wieder funktioniert.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot store reports in %1: %2. They wait in memory (at most %3) and are tried again every %4 seconds and with the next report.</source>
        <translation>kann keine Berichte in %1 speichern: %2. Sie warten im Arbeitsspeicher (höchstens %3); das Speichern wird alle %4 Sekunden und mit dem nächsten Bericht erneut versucht.</translation>
    </message>
    <message>
        <source>reports are stored again; none was lost.</source>
        <translation>Berichte werden wieder gespeichert; keiner ging verloren.</translation>
    </message>
    <message numerus="yes">
        <source>reports are stored again; %n were lost while they could not be.</source>
        <translation>
            <numerusform>Berichte werden wieder gespeichert; %n ging verloren, solange das Speichern nicht möglich war.</numerusform>
            <numerusform>Berichte werden wieder gespeichert; %n gingen verloren, solange das Speichern nicht möglich war.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dropped %n private round report(s) that could not be opened or read (the last: %2); %3 since the start.</source>
        <extracomment>%n reports dropped since the last note; %2 why the last was dropped and where it came from; %3 how many since tallibox started.</extracomment>
        <translation>
            <numerusform>%n privaten Rundenbericht verworfen, der nicht geöffnet oder gelesen werden konnte (%2); %3 seit dem Start.</numerusform>
            <numerusform>%n private Rundenberichte verworfen, die nicht geöffnet oder gelesen werden konnten (der letzte: %2); %3 seit dem Start.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyFile</name>
    <message>
        <source>there is no key file</source>
        <translation>es gibt keine Schlüsseldatei</translation>
    </message>
    <message>
        <source>the key file cannot be read</source>
        <translation>die Schlüsseldatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the key file has no second line, or a line longer than 64 KiB</source>
        <translation>die Schlüsseldatei hat keine zweite Zeile oder eine Zeile, die länger als 64 KiB ist</translation>
    </message>
    <message>
        <source>the key file is not a text file (it has NUL bytes in its first three lines, or its line 2 or 3 is not valid UTF-8 or UTF-16)</source>
        <translation>die Schlüsseldatei ist keine Textdatei (sie hat NUL-Bytes in ihren ersten drei Zeilen, oder ihre Zeile 2 oder 3 ist kein gültiges UTF-8 oder UTF-16)</translation>
    </message>
    <message>
        <source>the group on line 2 of the key file is shorter than %1 characters</source>
        <translation>die Gruppe in Zeile 2 der Schlüsseldatei ist kürzer als %1 Zeichen</translation>
    </message>
    <message>
        <source>the class passphrase on line 3 of the key file is shorter than %1 characters</source>
        <translation>die Klassen-Passphrase in Zeile 3 der Schlüsseldatei ist kürzer als %1 Zeichen</translation>
    </message>
    <message>
        <source>line 3 of the key file is longer than 64 KiB</source>
        <translation>Zeile 3 der Schlüsseldatei ist länger als 64 KiB</translation>
    </message>
</context>
<context>
    <name>LongDivisionWindow</name>
    <message>
        <source>quotient, tens digit</source>
        <translation>Quotient, Zehnerziffer</translation>
    </message>
    <message>
        <source>The tens digit of the quotient, above the dividend&apos;s tens digit</source>
        <translation>Die Zehnerziffer des Quotienten, über der Zehnerziffer des Dividenden</translation>
    </message>
    <message>
        <source>quotient, ones digit</source>
        <translation>Quotient, Einerziffer</translation>
    </message>
    <message>
        <source>The ones digit of the quotient, above the dividend&apos;s ones digit</source>
        <translation>Die Einerziffer des Quotienten, über der Einerziffer des Dividenden</translation>
    </message>
    <message>
        <source>first product</source>
        <translation>erstes Produkt</translation>
    </message>
    <message>
        <source>The divisor times the tens digit of the quotient, under the dividend&apos;s tens digit</source>
        <translation>Der Divisor mal die Zehnerziffer des Quotienten, unter der Zehnerziffer des Dividenden</translation>
    </message>
    <message>
        <source>first difference</source>
        <translation>erste Differenz</translation>
    </message>
    <message>
        <source>The dividend&apos;s tens digit less the first product, with the ones digit brought down</source>
        <translation>Die Zehnerziffer des Dividenden minus das erste Produkt, mit der heruntergeholten Einerziffer</translation>
    </message>
    <message>
        <source>second product</source>
        <translation>zweites Produkt</translation>
    </message>
    <message>
        <source>The divisor times the ones digit of the quotient</source>
        <translation>Der Divisor mal die Einerziffer des Quotienten</translation>
    </message>
    <message>
        <source>second difference</source>
        <translation>zweite Differenz</translation>
    </message>
    <message>
        <source>The first difference less the second product</source>
        <translation>Die erste Differenz minus das zweite Produkt</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>The remainder, beside the quotient after the letter r</source>
        <translation>Der Rest, neben dem Quotienten nach dem Buchstaben R</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Aufgaben gesamt:</translation>
    </message>
    <message>
        <source>Questions Remaining:</source>
        <translation>Aufgaben übrig:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Check My Work</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation>FALSCH</translation>
    </message>
    <message>
        <source>Blanks that were filled incorrectly have been corrected and are displayed in red.</source>
        <translation>Falsch ausgefüllte Felder wurden korrigiert und sind rot dargestellt.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>The dividend</source>
        <translation>Der Dividend</translation>
    </message>
    <message>
        <source>The divisor</source>
        <translation>Der Divisor</translation>
    </message>
    <message>
        <source>Checks every blank of the working; takes the Return key</source>
        <translation>Prüft jedes Feld der Rechnung; reagiert auf die Eingabetaste</translation>
    </message>
    <message>
        <source>Shows the correct answer, then goes on to the next problem; takes the Return key</source>
        <translation>Zeigt die richtige Antwort und geht dann zur nächsten Aufgabe; reagiert auf die Eingabetaste</translation>
    </message>
    <message>
        <source>Shows tips for long division</source>
        <translation>Zeigt Tipps zur schriftlichen Division</translation>
    </message>
    <message>
        <source>Show Correct Answer</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>%1: fill in every blank, then press Return.</source>
        <extracomment>%1 is the problem as a screen reader says it (&quot;72 divided by 9&quot;).</extracomment>
        <translation>%1: Fülle jedes Feld aus und drücke dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>%1 / %2 = %3 r %4</source>
        <extracomment>A problem with its answer and remainder: &quot;92 / 8 = 11 r 4&quot;.</extracomment>
        <translation>%1 : %2 = %3 R %4</translation>
    </message>
    <message>
        <source>%1 / %2 = %3</source>
        <extracomment>A problem with its answer: &quot;81 / 3 = 27&quot;.</extracomment>
        <translation>%1 : %2 = %3</translation>
    </message>
    <message>
        <source>All blanks must be filled in.</source>
        <translation>Alle Felder müssen ausgefüllt sein.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Right! Next: %1.</source>
        <extracomment>%1 is the next problem as a screen reader says it (&quot;72 divided by 9&quot;).</extracomment>
        <translation>Richtig! Nächste Aufgabe: %1.</translation>
    </message>
    <message>
        <source>Not right. Press Return to show the correct answer.</source>
        <translation>Nicht richtig. Drücke die Eingabetaste, um die richtige Antwort zu sehen.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>The correct answer was %1. Corrected: %2. Press Return to go on.</source>
        <extracomment>%1 is the problem with its answer (&quot;92 / 8 = 11 r 4&quot;), %2 the blanks corrected (&quot;first product; remainder&quot;).</extracomment>
        <translation>Die richtige Antwort war %1. Korrigiert: %2. Drücke die Eingabetaste, um weiterzumachen.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Long Division </source>
        <extracomment>The window&apos;s title; English ends it with a blank.</extracomment>
        <translation>Schriftliche Division </translation>
    </message>
    <message>
        <source>Long Division with Remainders</source>
        <translation>Schriftliche Division mit Rest</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Simple Division Practice</source>
        <translation>Einfache Division üben</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Aufgaben gesamt:</translation>
    </message>
    <message>
        <source>Questions Remaining:</source>
        <translation>Aufgaben übrig:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The correct answer was</source>
        <translation>Richtig wäre</translation>
    </message>
    <message>
        <source>because</source>
        <translation>denn</translation>
    </message>
    <message>
        <source>your answer</source>
        <translation>deine Antwort</translation>
    </message>
    <message>
        <source>The problem</source>
        <translation>Die Aufgabe</translation>
    </message>
    <message>
        <source>Checks the answer</source>
        <translation>Prüft die Antwort</translation>
    </message>
    <message>
        <source>Checks the answer; takes the Return key</source>
        <translation>Prüft die Antwort; reagiert auf die Eingabetaste</translation>
    </message>
    <message>
        <source>The correct answer</source>
        <translation>Die richtige Antwort</translation>
    </message>
    <message>
        <source>The check by multiplication</source>
        <translation>Die Probe mit der Malaufgabe</translation>
    </message>
    <message>
        <source>Goes on to the next problem</source>
        <translation>Geht zur nächsten Aufgabe</translation>
    </message>
    <message>
        <source>Goes on to the next problem; takes the Return key</source>
        <translation>Geht zur nächsten Aufgabe; reagiert auf die Eingabetaste</translation>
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
        <translation>%1 · %2 = %3</translation>
    </message>
    <message>
        <source>What is %1? Type the answer, then press Return.</source>
        <translation>Wie viel ist %1? Tippe die Antwort ein und drücke dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Not right: the correct answer was %1</source>
        <translation>Nicht richtig: Die richtige Antwort war %1</translation>
    </message>
    <message>
        <source>Press Return to go on.</source>
        <translation>Drücke die Eingabetaste, um weiterzumachen.</translation>
    </message>
</context>
<context>
    <name>MainWindow3</name>
    <message>
        <source>r</source>
        <extracomment>The letter before the remainder, beside the quotient (one letter: the box is narrow).</extracomment>
        <translation>R</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>End This Round</source>
        <translation>Runde beenden</translation>
    </message>
    <message>
        <source>Quit Zorvadi</source>
        <translation>Zorvadi beenden</translation>
    </message>
    <message>
        <source>Zorvadi Help</source>
        <translation>Zorvadi-Hilfe</translation>
    </message>
    <message>
        <source>About Zorvadi</source>
        <translation>Über Zorvadi</translation>
    </message>
    <message>
        <source>Educational Goals</source>
        <translation>Lernziele</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprachausgabe</translation>
    </message>
    <message>
        <source>Reads each problem aloud, and whether your answer was right</source>
        <translation>Liest jede Aufgabe vor und sagt, ob deine Antwort richtig war</translation>
    </message>
</context>
<context>
    <name>Phrases</name>
    <message>
        <source>Not right.</source>
        <translation>Nicht richtig.</translation>
    </message>
    <message>
        <source>%1 divided by %2.</source>
        <extracomment>Read aloud: %1 and %2 are numbers in words (&quot;Seventy-two divided by nine.&quot;).</extracomment>
        <translation>%1 geteilt durch %2.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>%1 divided by %2 is %3.</source>
        <extracomment>Read aloud: dividend, divisor and quotient in words (&quot;Seventy-two divided by nine is eight.&quot;).</extracomment>
        <translation>%1 geteilt durch %2 ist %3.</translation>
    </message>
    <message>
        <source>The tens digit of the quotient should be %1.</source>
        <translation>Die Zehnerziffer des Quotienten muss %1 sein.</translation>
    </message>
    <message>
        <source>The ones digit of the quotient should be %1.</source>
        <translation>Die Einerziffer des Quotienten muss %1 sein.</translation>
    </message>
    <message>
        <source>The first product is wrong: %1 times %2 is %3.</source>
        <extracomment>Read aloud: divisor, tens digit of the quotient and their product in words (&quot;seven times one is seven&quot;).</extracomment>
        <translation>Das erste Produkt ist falsch: %1 mal %2 ist %3.</translation>
    </message>
    <message>
        <source>The first difference should be %1.</source>
        <translation>Die erste Differenz muss %1 sein.</translation>
    </message>
    <message>
        <source>The second product is wrong: %1 times %2 is %3.</source>
        <translation>Das zweite Produkt ist falsch: %1 mal %2 ist %3.</translation>
    </message>
    <message>
        <source>The second difference is wrong: %1 take away %2 is %3.</source>
        <extracomment>Read aloud: the first difference, the second product and what is left, in words (&quot;twelve take away eight is four&quot;).</extracomment>
        <translation>Die zweite Differenz ist falsch: %1 minus %2 ist %3.</translation>
    </message>
    <message>
        <source>The remainder should be %1.</source>
        <translation>Der Rest muss %1 sein.</translation>
    </message>
    <message>
        <source>%1 divided by %2 is %3, remainder %4.</source>
        <extracomment>Read aloud: dividend, divisor, quotient and remainder in words (&quot;Ninety-two divided by eight is eleven, remainder four.&quot;).</extracomment>
        <translation>%1 geteilt durch %2 ist %3, Rest %4.</translation>
    </message>
</context>
<context>
    <name>PractiseView</name>
    <message>
        <source>%1: not asked</source>
        <extracomment>%1 is a fact of simple division (&quot;72 ÷ 9 = 8&quot;).</extracomment>
        <translation>%1: nicht gestellt</translation>
    </message>
    <message>
        <source>%1: missed %2 of %3 times (%4)</source>
        <extracomment>%1 is a fact of simple division (&quot;72 ÷ 9 = 8&quot;), missed %2 of the %3 times it was asked; %4 is the share in percent.</extracomment>
        <translation>%1: %2 von %3 Mal falsch (%4)</translation>
    </message>
    <message>
        <source>– not asked</source>
        <extracomment>The colour bands of the grid&apos;s legend: how often the facts of a cell were missed.</extracomment>
        <translation>– nicht gestellt</translation>
    </message>
    <message>
        <source>never missed</source>
        <translation>nie falsch</translation>
    </message>
    <message>
        <source>missed up to 10 %</source>
        <translation>bis 10 % falsch</translation>
    </message>
    <message>
        <source>11 to 25 %</source>
        <translation>11 bis 25 %</translation>
    </message>
    <message>
        <source>26 to 50 %</source>
        <translation>26 bis 50 %</translation>
    </message>
    <message>
        <source>over 50 %</source>
        <translation>über 50 %</translation>
    </message>
    <message>
        <source>quotient %1</source>
        <translation>Quotient %1</translation>
    </message>
    <message>
        <source>divisor %1</source>
        <translation>Divisor %1</translation>
    </message>
    <message>
        <source>Fact</source>
        <extracomment>The columns of the facts beyond the grid: the fact, how often it was missed and asked, and the share missed in percent.</extracomment>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Gestellt</translation>
    </message>
    <message>
        <source>Missed share</source>
        <translation>Anteil falsch</translation>
    </message>
    <message>
        <source>First wrong step</source>
        <extracomment>The columns of the steps of long division: the step a wrong answer first went wrong in, the problems that did, and their share of all answered wrong.</extracomment>
        <translation>Erster falscher Schritt</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Share of wrong</source>
        <translation>Anteil an falschen</translation>
    </message>
    <message>
        <source>%1 was the first wrong step in %2 of %3 problems answered wrong (%4)</source>
        <extracomment>%1 is a step of long division (&quot;quotient digit&quot;), %2 and %3 counts, %4 a share in percent.</extracomment>
        <translation>Schritt „%1“: erster Fehler in %2 von %3 falsch beantworteten Aufgaben (%4)</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The columns of the problems behind a step: when the round arrived, the pupil, the problem, what the pupil typed, and the right answer.</extracomment>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Eingegeben</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>%1 r %2</source>
        <extracomment>A right answer with its remainder: %1 the quotient, %2 the remainder (&quot;8 r 3&quot;).</extracomment>
        <translation>%1 R %2</translation>
    </message>
    <message>
        <source>the rounds counted</source>
        <extracomment>What the period chosen counts, in &quot;Period of %1&quot;, &quot;First day of %1&quot; (accessible names).</extracomment>
        <translation>die gezählten Runden</translation>
    </message>
    <message>
        <source>Whose rounds are counted</source>
        <translation>Wessen Runden gezählt werden</translation>
    </message>
    <message>
        <source>The whole class</source>
        <extracomment>The first choice of whose rounds are counted, before the pupils&apos; names.</extracomment>
        <translation>Die ganze Klasse</translation>
    </message>
    <message>
        <source>&amp;Whose rounds:</source>
        <translation>&amp;Runden von:</translation>
    </message>
    <message>
        <source>Simple division facts missed</source>
        <translation>Falsch gelöste einfache Divisionsaufgaben</translation>
    </message>
    <message>
        <source>A row for each divisor from 1 to 12, a column for each quotient from 0 to 12; each cell says how often the fact was missed and how often it was asked</source>
        <translation>Eine Zeile für jeden Divisor von 1 bis 12, eine Spalte für jeden Quotienten von 0 bis 12; jede Zelle zeigt, wie oft die Aufgabe falsch gelöst und wie oft sie gestellt wurde</translation>
    </message>
    <message>
        <source>The fact in focus</source>
        <translation>Die Aufgabe im Fokus</translation>
    </message>
    <message>
        <source>Point at a cell, or move to it with the arrow keys, to see its fact.</source>
        <translation>Zeigen Sie auf eine Zelle oder gehen Sie mit den Pfeiltasten zu ihr, um ihre Aufgabe zu sehen.</translation>
    </message>
    <message>
        <source>Cells: missed/asked. Colour: the share missed</source>
        <extracomment>The title of the grid&apos;s legend: each cell says &quot;missed/asked&quot; (&quot;3/12&quot;).</extracomment>
        <translation>Zellen: falsch/gestellt. Farbe: Anteil falsch</translation>
    </message>
    <message>
        <source>Facts beyond the grid</source>
        <translation>Aufgaben außerhalb des Rasters</translation>
    </message>
    <message>
        <source>Facts beyond the grid, most missed first:</source>
        <translation>Aufgaben außerhalb des Rasters, häufigste Fehler zuerst:</translation>
    </message>
    <message>
        <source>Simple division: facts missed</source>
        <translation>Einfache Division: falsch gelöste Aufgaben</translation>
    </message>
    <message>
        <source>First wrong steps of long division</source>
        <translation>Erste falsche Schritte der schriftlichen Division</translation>
    </message>
    <message>
        <source>Problems behind the chosen step</source>
        <translation>Aufgaben zum gewählten Schritt</translation>
    </message>
    <message>
        <source>Long division: where a wrong answer first went wrong</source>
        <translation>Schriftliche Division: wo der erste Fehler lag</translation>
    </message>
    <message>
        <source>the class</source>
        <extracomment>Whose rounds the headings count, as their %1: all pupils.</extracomment>
        <translation>die Klasse</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds came as a score report alone, without the problems asked.</source>
        <extracomment>Follows the headings below, after a space: rounds known only from their short score report.</extracomment>
        <translation>
            <numerusform>%n Runde kam nur als Ergebnisbericht, ohne die gestellten Aufgaben.</numerusform>
            <numerusform>%n Runden kamen nur als Ergebnisbericht, ohne die gestellten Aufgaben.</numerusform>
        </translation>
    </message>
    <message>
        <source>No simple division for %1 in these days.</source>
        <extracomment>%1 is &quot;the class&quot; or a pupil.</extracomment>
        <translation>Keine einfache Division für %1 in diesem Zeitraum.</translation>
    </message>
    <message numerus="yes">
        <source>%n simple problems for %1, %2 missed (%3).</source>
        <translation>
            <numerusform>%n einfache Aufgabe für %1, %2 falsch (%3).</numerusform>
            <numerusform>%n einfache Aufgaben für %1, %2 falsch (%3).</numerusform>
        </translation>
    </message>
    <message>
        <source>No long division for %1 in these days.</source>
        <extracomment>%1 is &quot;the class&quot; or a pupil.</extracomment>
        <translation>Keine schriftliche Division für %1 in diesem Zeitraum.</translation>
    </message>
    <message numerus="yes">
        <source>%n long division problems for %1, %2 answered wrong.</source>
        <translation>
            <numerusform>%n Aufgabe zur schriftlichen Division für %1, %2 falsch beantwortet.</numerusform>
            <numerusform>%n Aufgaben zur schriftlichen Division für %1, %2 falsch beantwortet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a step to see the problems behind its count.</source>
        <translation>Wählen Sie einen Schritt, um die Aufgaben hinter seiner Zahl zu sehen.</translation>
    </message>
    <message>
        <source>The %1 newest of the %2 problems first wrong at the %3:</source>
        <translation>Die %1 neuesten der %2 Aufgaben mit dem ersten Fehler im Schritt „%3“:</translation>
    </message>
    <message numerus="yes">
        <source>The %n problems first wrong at the %1:</source>
        <translation>
            <numerusform>Die %n Aufgabe mit dem ersten Fehler im Schritt „%1“:</numerusform>
            <numerusform>Die %n Aufgaben mit dem ersten Fehler im Schritt „%1“:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PupilView</name>
    <message>
        <source>When</source>
        <extracomment>The columns of a pupil&apos;s rounds: when the round arrived, its kind of problems, its score, the right answers in percent, the seconds per problem, the computer, and notes on it.</extracomment>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Seconds per problem</source>
        <translation>Sekunden pro Aufgabe</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A round&apos;s score: %1 right of %2 problems.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>practice of missed problems</source>
        <extracomment>A note on a round that practised the problems the pupil missed before.</extracomment>
        <translation>Fehlerübung</translation>
    </message>
    <message>
        <source>ended early</source>
        <extracomment>A note on a round the pupil ended before its last problem.</extracomment>
        <translation>vorzeitig beendet</translation>
    </message>
    <message>
        <source>score report only</source>
        <extracomment>A note on a round known only from its short score report, without its problems.</extracomment>
        <translation>nur Ergebnisbericht</translation>
    </message>
    <message>
        <source>typed as &quot;%1&quot;</source>
        <extracomment>A note on a round whose name, %1, the teacher keeps as another pupil&apos;s spelling.</extracomment>
        <translation>eingegeben als „%1“</translation>
    </message>
    <message>
        <source>the pupil&apos;s rounds</source>
        <extracomment>What the period chosen counts, in &quot;Period of %1&quot;, &quot;First day of %1&quot; (accessible names).</extracomment>
        <translation>die Runden des Kindes</translation>
    </message>
    <message>
        <source>The pupil&apos;s rounds</source>
        <translation>Die Runden des Kindes</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>P&amp;upil:</source>
        <translation>K&amp;ind:</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <source>Rename the pupil</source>
        <translation>Das Kind umbenennen</translation>
    </message>
    <message>
        <source>&amp;Merge into…</source>
        <translation>Zusammen&amp;führen mit…</translation>
    </message>
    <message>
        <source>Merge the pupil into another</source>
        <translation>Das Kind mit einem anderen zusammenführen</translation>
    </message>
    <message>
        <source>&amp;Spellings…</source>
        <translation>Schreib&amp;weisen…</translation>
    </message>
    <message>
        <source>Keep one spelling of the name apart</source>
        <translation>Eine Schreibweise des Namens abtrennen</translation>
    </message>
    <message>
        <source>Summary of the pupil&apos;s rounds</source>
        <translation>Zusammenfassung der Runden des Kindes</translation>
    </message>
    <message>
        <source>Chart of the pupil&apos;s rounds</source>
        <translation>Diagramm der Runden des Kindes</translation>
    </message>
    <message>
        <source>Right answers in percent for each round, by kind, and seconds per problem</source>
        <translation>Richtige Antworten in Prozent für jede Runde, nach Art, und Sekunden pro Aufgabe</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The chart&apos;s axes: the days along the bottom, right answers in percent on the left, seconds per problem on the right.</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source>%.0f s</source>
        <extracomment>The labels of the chart&apos;s seconds axis: keep &quot;%.0f&quot; as it is; &quot;s&quot; for seconds.</extracomment>
        <translation>%.0f s</translation>
    </message>
    <message>
        <source>Right, %1 (%)</source>
        <extracomment>A line of the chart&apos;s legend: the right answers in percent of the rounds of a kind (%1).</extracomment>
        <translation>Richtig, %1 (%)</translation>
    </message>
    <message>
        <source>No pupil has played a round yet.</source>
        <translation>Noch kein Kind hat eine Runde gespielt.</translation>
    </message>
    <message>
        <source>%1: no rounds from %2 to %3.</source>
        <extracomment>%1 is the pupil, %2 and %3 the first and last day.</extracomment>
        <translation>%1: keine Runden vom %2 bis %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n rounds from %2 to %3, %4 of the answers right.</source>
        <extracomment>%1 is the pupil, %n the rounds, %2 and %3 the first and last day, %4 the right answers in percent (&quot;Ann: 3 rounds from 2026-04-08 to 2026-05-05, 75 % of the answers right.&quot;).</extracomment>
        <translation>
            <numerusform>%1: %n Runde vom %2 bis %3, %4 der Antworten richtig.</numerusform>
            <numerusform>%1: %n Runden vom %2 bis %3, %4 der Antworten richtig.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RangeChooser</name>
    <message>
        <source>Last 7 days</source>
        <extracomment>The periods a view counts; the last is the dates chosen by hand.</extracomment>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>Letzte 4 Wochen</translation>
    </message>
    <message>
        <source>Last 3 months</source>
        <translation>Letzte 3 Monate</translation>
    </message>
    <message>
        <source>This school year</source>
        <translation>Dieses Schuljahr</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation>Eigener Zeitraum</translation>
    </message>
    <message>
        <source>Period of %1</source>
        <extracomment>An accessible name: %1 says what the period counts (&quot;the summary&quot;).</extracomment>
        <translation>Zeitraum für %1</translation>
    </message>
    <message>
        <source>First day of %1</source>
        <extracomment>Accessible names: %1 says what the dates count (&quot;the summary&quot;).</extracomment>
        <translation>Erster Tag für %1</translation>
    </message>
    <message>
        <source>Last day of %1</source>
        <translation>Letzter Tag für %1</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first and last day a view counts.</extracomment>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
</context>
<context>
    <name>ReadingArea</name>
    <message>
        <source>[The rest of this text is left out: only its first %1 characters are shown.]</source>
        <translation>[Der Rest dieses Textes fehlt: Nur die ersten %1 Zeichen werden gezeigt.]</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>You scored __ out of __ questions</source>
        <translation>Du hast __ von __ Aufgaben richtig</translation>
    </message>
    <message>
        <source>practicing _____.</source>
        <translation>beim Üben von _____.</translation>
    </message>
    <message>
        <source>Your time was __ seconds.</source>
        <translation>Deine Zeit: __ Sekunden.</translation>
    </message>
    <message>
        <source>You scored %1 out of %2 questions</source>
        <extracomment>The first result line: %1 problems right of the %2 in the round (at least 10). No full stop.</extracomment>
        <translation>Du hast %1 von %2 Aufgaben richtig</translation>
    </message>
    <message>
        <source>practicing your mistakes.</source>
        <extracomment>The second result line after a round of the problems missed before; it follows the first line (&quot;You scored 3 out of 4 questions&quot;) on the score report.</extracomment>
        <translation>beim Üben deiner Fehler.</translation>
    </message>
    <message>
        <source>practicing simple division.</source>
        <extracomment>The second result line; it follows the first (&quot;You scored 9 out of 10 questions&quot;).</extracomment>
        <translation>beim Üben der einfachen Division.</translation>
    </message>
    <message>
        <source>practicing long division with no remainders.</source>
        <translation>beim Üben der schriftlichen Division ohne Rest.</translation>
    </message>
    <message>
        <source>practicing long division with remainders.</source>
        <translation>beim Üben der schriftlichen Division mit Rest.</translation>
    </message>
    <message numerus="yes">
        <source>Your time was %n seconds.</source>
        <extracomment>The round took %n seconds, under a minute. English says &quot;seconds&quot; for 1 as well.</extracomment>
        <translation>
            <numerusform>Deine Zeit: %n Sekunde.</numerusform>
            <numerusform>Deine Zeit: %n Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your time was %1:%2.</source>
        <extracomment>The round took %1 minutes and %2 seconds (&quot;2:05&quot;).</extracomment>
        <translation>Deine Zeit: %1:%2.</translation>
    </message>
    <message>
        <source>Your time was %1:%2:%3.</source>
        <extracomment>The round took %1 hours, %2 minutes and %3 seconds (&quot;1:00:05&quot;).</extracomment>
        <translation>Deine Zeit: %1:%2:%3.</translation>
    </message>
</context>
<context>
    <name>RoundClock</name>
    <message>
        <source>Time: 1 Second</source>
        <translation>Zeit: 1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n Seconds</source>
        <extracomment>The round clock under a minute: %n seconds, never 1 (which has a text of its own).</extracomment>
        <translation>
            <numerusform>Zeit: %n Sekunde</numerusform>
            <numerusform>Zeit: %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Time  %1</source>
        <extracomment>The round clock under an hour: %1 is minutes and seconds (&quot;12:05&quot;).</extracomment>
        <translation>Zeit  %1</translation>
    </message>
    <message>
        <source>Time: 1 Hour %1</source>
        <extracomment>The round clock in its second hour: %1 is minutes and seconds (&quot;7:03&quot;).</extracomment>
        <translation>Zeit: 1 Stunde %1</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n Hours %1</source>
        <extracomment>The round clock from 2 hours on: %n hours, never 1 (which has a text of its own); %1 is minutes and seconds (&quot;10:30&quot;).</extracomment>
        <translation>
            <numerusform>Zeit: %n Stunde %1</numerusform>
            <numerusform>Zeit: %n Stunden %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Read Aloud needs a speech voice; none was found.</source>
        <translation>Zum Vorlesen wird eine Stimme gebraucht; es wurde keine gefunden.</translation>
    </message>
    <message>
        <source>Read Aloud needs a sound output; none was found.</source>
        <translation>Zum Vorlesen wird eine Tonausgabe gebraucht; es wurde keine gefunden.</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>another tallibox is storing into %1 (process %2)</source>
        <translation>eine andere tallibox speichert bereits in %1 (Prozess %2)</translation>
    </message>
    <message>
        <source>another tallibox is storing into %1</source>
        <translation>eine andere tallibox speichert bereits in %1</translation>
    </message>
    <message>
        <source>cannot make the lock file %1.lock beside the store (%2), so this tallibox may only read %1</source>
        <translation>kann die Sperrdatei %1.lock neben dem Speicher nicht anlegen (%2), daher darf diese tallibox %1 nur lesen</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>the store %1 is open for reading only</source>
        <translation>der Speicher %1 ist nur zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>cannot make the folder %1 for the store.</source>
        <translation>kann den Ordner %1 für den Speicher nicht anlegen.</translation>
    </message>
    <message>
        <source>the folder of %1 does not exist.</source>
        <translation>der Ordner von %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a store file.</source>
        <translation>%1 ist ein Ordner, keine Speicherdatei.</translation>
    </message>
    <message>
        <source>%1 is read-only: nothing could be stored in it.</source>
        <translation>%1 ist schreibgeschützt: Darin ließe sich nichts speichern.</translation>
    </message>
    <message>
        <source>%1 does not exist yet (%2).</source>
        <translation>%1 existiert noch nicht (%2).</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed (Debian: libqt6sql6-sqlite).</source>
        <translation>Der SQLite-Treiber von Qt ist nicht installiert (Debian: libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (Debian: libqt6sql6-psql).</source>
        <translation>Der PostgreSQL-Treiber von Qt ist nicht installiert (Debian: libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kann %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 holds tables of something else and is not a tallibox store; give an empty database or a new file.</source>
        <translation>%1 enthält fremde Tabellen und ist kein tallibox-Speicher; geben Sie eine leere Datenbank oder eine neue Datei an.</translation>
    </message>
    <message>
        <source>%1 was made by a newer tallibox (store version %2; this one knows up to %3).</source>
        <translation>%1 wurde von einer neueren tallibox angelegt (Speicherversion %2; diese kennt bis %3).</translation>
    </message>
    <message>
        <source>%1 is at store version %2, older than this tallibox&apos;s %3, and only a writer may bring it up to date (%4).</source>
        <translation>%1 hat die Speicherversion %2, älter als Version %3 dieser tallibox, und nur ein Prozess mit Schreibzugriff darf ihn aktualisieren (%4).</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>kann %1 nicht öffnen: %2</translation>
    </message>
    <message>
        <source>cannot use %1: the database&apos;s encoding is %2, and a store needs UTF8 (createdb -E UTF8 -T template0 ...).</source>
        <translation>kann %1 nicht verwenden: Die Kodierung der Datenbank ist %2, ein Speicher braucht aber UTF8 (createdb -E UTF8 -T template0 ...).</translation>
    </message>
    <message>
        <source>a round without an id is not stored.</source>
        <translation>eine Runde ohne ID wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>cannot store round %1: %2</source>
        <translation>kann Runde %1 nicht speichern: %2</translation>
    </message>
    <message>
        <source>cannot store round %1 in %2: %3</source>
        <translation>kann Runde %1 nicht in %2 speichern: %3</translation>
    </message>
    <message>
        <source>cannot store a score report in %1: %2</source>
        <translation>kann keinen Ergebnisbericht in %1 speichern: %2</translation>
    </message>
    <message>
        <source>cannot read round %1: %2</source>
        <translation>kann Runde %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>round %1 has a problem whose answer is not a list of texts.</source>
        <translation>Runde %1 enthält eine Aufgabe, deren Antwort keine Liste von Texten ist.</translation>
    </message>
    <message>
        <source>round %1 is not in the store.</source>
        <translation>Runde %1 ist nicht im Speicher.</translation>
    </message>
</context>
<context>
    <name>StoreLocation</name>
    <message>
        <source>a password does not belong in the store&apos;s URL, where anyone listing processes could read it: put it into ~/.pgpass (or the file PGPASSFILE names), or let the server know the login</source>
        <translation>ein Passwort gehört nicht in die URL des Speichers, wo jeder es in der Prozessliste lesen könnte: Tragen Sie es in ~/.pgpass ein (oder in die Datei, die PGPASSFILE nennt), oder richten Sie die Anmeldung auf dem Server ein</translation>
    </message>
    <message>
        <source>the PostgreSQL URL is not usable: %1.</source>
        <translation>die PostgreSQL-URL ist nicht verwendbar: %1.</translation>
    </message>
    <message>
        <source>it is not a valid URL</source>
        <translation>sie ist keine gültige URL</translation>
    </message>
    <message>
        <source>it has a fragment (#...)</source>
        <translation>sie hat ein Fragment (#...)</translation>
    </message>
    <message>
        <source>the port must be from 1 to 65535</source>
        <translation>der Port muss zwischen 1 und 65535 liegen</translation>
    </message>
    <message>
        <source>it names no database (postgresql://host/DATABASE)</source>
        <translation>sie nennt keine Datenbank (postgresql://host/DATENBANK)</translation>
    </message>
    <message>
        <source>the path must be the database&apos;s name alone</source>
        <translation>der Pfad darf nur der Name der Datenbank sein</translation>
    </message>
    <message>
        <source>%1= is given twice</source>
        <translation>%1= ist doppelt angegeben</translation>
    </message>
    <message>
        <source>the host is given twice, before the database and as host=</source>
        <translation>der Host ist doppelt angegeben, vor der Datenbank und als host=</translation>
    </message>
    <message>
        <source>host= must be the absolute folder of the server&apos;s Unix socket; a host name goes before the database: postgresql://HOST/db</source>
        <translation>host= muss der absolute Ordner des Unix-Sockets des Servers sein; ein Hostname gehört vor die Datenbank: postgresql://HOST/db</translation>
    </message>
    <message>
        <source>the port is given twice</source>
        <translation>der Port ist doppelt angegeben</translation>
    </message>
    <message>
        <source>sslmode= must be one of %1</source>
        <translation>sslmode= muss einer dieser Werte sein: %1</translation>
    </message>
    <message>
        <source>connect_timeout= must be a number of seconds from 1 to 3600</source>
        <translation>connect_timeout= muss eine Anzahl Sekunden von 1 bis 3600 sein</translation>
    </message>
    <message>
        <source>unknown parameter &quot;%1&quot; (known: host, port, sslmode, connect_timeout)</source>
        <translation>unbekannter Parameter „%1“ (bekannt: host, port, sslmode, connect_timeout)</translation>
    </message>
    <message>
        <source>it holds a control character</source>
        <translation>sie enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>unknown kind of store &quot;%1://&quot;: give a file name or a postgresql:// URL.</source>
        <translation>unbekannte Art von Speicher „%1://“: Geben Sie einen Dateinamen oder eine postgresql://-URL an.</translation>
    </message>
    <message>
        <source>a PostgreSQL store is written postgresql://host/database or postgresql:///database?host=/socket/folder.</source>
        <translation>ein PostgreSQL-Speicher wird postgresql://host/datenbank oder postgresql:///datenbank?host=/socket/ordner geschrieben.</translation>
    </message>
    <message>
        <source>there is no data folder for the default store; give one with --db FILE.</source>
        <translation>es gibt keinen Datenordner für den Standardspeicher; geben Sie mit --db DATEI einen Speicher an.</translation>
    </message>
</context>
<context>
    <name>SummaryView</name>
    <message>
        <source>Pupil</source>
        <extracomment>The columns of the class summary: the pupil, the rounds, then the right answers of each kind of problems and of all of them together.</extracomment>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Simple division</source>
        <translation>Einfache Division</translation>
    </message>
    <message>
        <source>Long division</source>
        <translation>Schriftliche Division</translation>
    </message>
    <message>
        <source>With remainders</source>
        <translation>Mit Rest</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>%1 right (%2)</source>
        <extracomment>A cell of the class summary: %1 the right answers in percent, %2 the rounds they come from (&quot;75 % right (4)&quot;).</extracomment>
        <translation>%1 richtig (%2)</translation>
    </message>
    <message>
        <source>the summary</source>
        <extracomment>What the period chosen counts, in &quot;Period of %1&quot;, &quot;First day of %1&quot; (accessible names).</extracomment>
        <translation>die Übersicht</translation>
    </message>
    <message>
        <source>Pupils in the summary</source>
        <translation>Kinder in der Übersicht</translation>
    </message>
    <message>
        <source>Layout of the summary</source>
        <translation>Layout der Übersicht</translation>
    </message>
    <message>
        <source>One table for the class</source>
        <extracomment>The layouts of the printed summary.</extracomment>
        <translation>Eine Tabelle für die Klasse</translation>
    </message>
    <message>
        <source>One page for each pupil</source>
        <translation>Eine Seite für jedes Kind</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Layout:</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Dr&amp;ucken…</translation>
    </message>
    <message>
        <source>Print the summary</source>
        <translation>Die Übersicht drucken</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>Save the summary as a PDF file</source>
        <translation>Die Übersicht als PDF-Datei speichern</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils played from %1 to %2.</source>
        <extracomment>%n pupils played; %1 and %2 are the first and last day.</extracomment>
        <translation>
            <numerusform>%n Kind hat vom %1 bis %2 gespielt.</numerusform>
            <numerusform>%n Kinder haben vom %1 bis %2 gespielt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TalliboxBoard</name>
    <message>
        <source>there is no key file at %1.</source>
        <translation>es gibt keine Schlüsseldatei unter %1.</translation>
    </message>
    <message>
        <source>%1 is not a key file that Zorvadi reports with: %2.</source>
        <extracomment>%1 is the key file, %2 why it cannot be used (&quot;the key file cannot be read&quot;).</extracomment>
        <translation>%1 ist keine Schlüsseldatei, mit der Zorvadi Berichte sendet: %2.</translation>
    </message>
    <message>
        <source>Tallibox Class Board</source>
        <extracomment>The program&apos;s name, as the desktop shows it beside its windows&apos; titles.</extracomment>
        <translation>Tallibox-Klassenübersicht</translation>
    </message>
    <message>
        <source>The teacher&apos;s class board: shows who has finished today, each pupil over the weeks, and what the class should practise. It listens for Zorvadi&apos;s rounds like tallibox (same key file, same store) while it is open, and never sends anything. The key file chosen at the first start and the store (the setting &quot;store&quot;: a SQLite file or a postgresql:// URL) are remembered in ~/.config/Zorvadi/tallibox-board.conf.</source>
        <extracomment>tallibox-board --help, after &quot;Usage: tallibox-board [options]&quot;. Keep &quot;store&quot;, the URL&apos;s beginning and the file&apos;s path as they are.</extracomment>
        <translation>Die Klassenübersicht für die Lehrkraft: zeigt, wer heute fertig ist, jedes Kind über die Wochen und was die Klasse üben sollte. Solange sie geöffnet ist, lauscht sie wie tallibox auf die Runden von Zorvadi (gleiche Schlüsseldatei, gleicher Speicher); sie sendet nie etwas. Die beim ersten Start gewählte Schlüsseldatei und der Speicher (die Einstellung „store“: eine SQLite-Datei oder eine postgresql://-URL) werden in ~/.config/Zorvadi/tallibox-board.conf gespeichert.</translation>
    </message>
    <message>
        <source>Read the group (line 2) and the class passphrase (line 3) from this key file.</source>
        <translation>Die Gruppe (Zeile 2) und die Klassen-Passphrase (Zeile 3) aus dieser Schlüsseldatei lesen.</translation>
    </message>
    <message>
        <source>path</source>
        <extracomment>The value of --key-file in --help.</extracomment>
        <translation>pfad</translation>
    </message>
    <message>
        <source>The store: a SQLite file or a postgresql:// URL (default: tallibox&apos;s file in the data folder).</source>
        <translation>Der Speicher: eine SQLite-Datei oder eine postgresql://-URL (Standard: die Datei von tallibox im Datenordner).</translation>
    </message>
    <message>
        <source>location</source>
        <extracomment>The value of --db in --help.</extracomment>
        <translation>ort</translation>
    </message>
    <message>
        <source>Listen on this port (default %1).</source>
        <translation>Auf diesem Port lauschen (Standard %1).</translation>
    </message>
    <message>
        <source>number</source>
        <extracomment>The value of --port in --help.</extracomment>
        <translation>zahl</translation>
    </message>
    <message>
        <source>unexpected argument (see tallibox-board --help)</source>
        <translation>unerwartetes Argument (siehe tallibox-board --help)</translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation>der Port muss eine Zahl von 1 bis 65535 sein</translation>
    </message>
    <message>
        <source>Choose the Class&apos;s Key File (TalliboxKeyFile)</source>
        <extracomment>The title of the file dialog at the first start; keep &quot;TalliboxKeyFile&quot; as it is.</extracomment>
        <translation>Schlüsseldatei der Klasse wählen (TalliboxKeyFile)</translation>
    </message>
    <message>
        <source>no key file chosen: the board needs the class&apos;s key file to know its group.</source>
        <translation>keine Schlüsseldatei gewählt: Die Klassenübersicht braucht die Schlüsseldatei der Klasse, um deren Gruppe zu kennen.</translation>
    </message>
    <message>
        <source>not listening: %1</source>
        <translation>lauscht nicht: %1</translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Pupil</source>
        <extracomment>The columns of Today: the pupil&apos;s name, the computer played on, today&apos;s rounds, the kind of problems and the score of the last round, the time it arrived, and today against before.</extracomment>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Last kind</source>
        <translation>Letzte Art</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>no rounds in the four weeks before today</source>
        <translation>keine Runden in den vier Wochen vor heute</translation>
    </message>
    <message>
        <source>about the same as the four weeks before (%1%2 points)</source>
        <extracomment>The trend said: today&apos;s right answers against the four weeks before, within 5 points; %1 is the sign (&quot;+&quot; or &quot;−&quot;) and %2 the points, written together (&quot;+3&quot;).</extracomment>
        <translation>etwa wie in den vier Wochen davor (%1%2 Prozentpunkte)</translation>
    </message>
    <message>
        <source>up %1 points on the four weeks before</source>
        <translation>%1 Prozentpunkte besser als in den vier Wochen davor</translation>
    </message>
    <message>
        <source>down %1 points on the four weeks before</source>
        <extracomment>The trend said: today&apos;s right answers are %1 percentage points worse.</extracomment>
        <translation>%1 Prozentpunkte schlechter als in den vier Wochen davor</translation>
    </message>
    <message>
        <source>%1, practice</source>
        <translation>%1, Fehlerübung</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <extracomment>The last round&apos;s score: %1 right of %2 problems, %3 in percent (&quot;8 of 10 (80 %)&quot;).</extracomment>
        <translation>%1 von %2 (%3)</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>The trend of a pupil without rounds in the four weeks before today.</extracomment>
        <translation>neu</translation>
    </message>
    <message>
        <source>Pupils seen today</source>
        <translation>Heute aktive Kinder</translation>
    </message>
    <message>
        <source>One row for each pupil: computer, rounds today, the last round and the trend</source>
        <translation>Eine Zeile für jedes Kind: Computer, Runden heute, die letzte Runde und der Trend</translation>
    </message>
    <message>
        <source>No rounds yet today. A pupil&apos;s row appears here as soon as a round arrives.</source>
        <translation>Heute noch keine Runden. Die Zeile eines Kindes erscheint hier, sobald eine Runde eintrifft.</translation>
    </message>
    <message>
        <source>%1 finished a round of %2: %3 of %4</source>
        <extracomment>Said when a round arrives: %1 is the pupil, %2 the kind of problems (&quot;long division&quot;), %3 right of %4 problems.</extracomment>
        <translation>%1 hat eine Runde beendet (%2): %3 von %4</translation>
    </message>
</context>
<context>
    <name>chooseLevel</name>
    <message>
        <source>Number of Problems</source>
        <translation>Anzahl der Aufgaben</translation>
    </message>
    <message>
        <source>Type of Problems</source>
        <translation>Art der Aufgaben</translation>
    </message>
    <message>
        <source>Simple Division</source>
        <translation>Einfache Division</translation>
    </message>
    <message>
        <source>Long Division</source>
        <translation>Schriftliche Division</translation>
    </message>
    <message>
        <source>Long with Remainders</source>
        <translation>Schriftlich mit Rest</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Zorvadi round set-up</source>
        <translation>Zorvadi: Runde einstellen</translation>
    </message>
    <message>
        <source>Choose the number of problems, the kind of problems and whether the clock runs, then press Return to begin.</source>
        <translation>Wähle die Anzahl und die Art der Aufgaben und ob die Stoppuhr läuft. Drücke dann die Eingabetaste, um zu beginnen.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems in the round</source>
        <translation>
            <numerusform>%n Aufgabe in der Runde</numerusform>
            <numerusform>%n Aufgaben in der Runde</numerusform>
        </translation>
    </message>
    <message>
        <source>How many problems the round has</source>
        <translation>Wie viele Aufgaben die Runde hat</translation>
    </message>
    <message>
        <source>Which kind of problem the round uses</source>
        <translation>Welche Art von Aufgaben die Runde hat</translation>
    </message>
    <message>
        <source>Whether the round clock runs</source>
        <translation>Ob die Stoppuhr läuft</translation>
    </message>
    <message>
        <source>Division facts such as 72 / 9, answered with the quotient</source>
        <translation>Divisionsaufgaben wie 72 : 9, die du mit dem Quotienten beantwortest</translation>
    </message>
    <message>
        <source>Long division without remainder: fill in every blank of the working</source>
        <translation>Schriftliche Division ohne Rest: Fülle jedes Feld der Rechnung aus</translation>
    </message>
    <message>
        <source>Long division with a remainder: fill in every blank of the working</source>
        <translation>Schriftliche Division mit Rest: Fülle jedes Feld der Rechnung aus</translation>
    </message>
    <message>
        <source>The round clock runs</source>
        <translation>Die Stoppuhr läuft</translation>
    </message>
    <message>
        <source>The round has no clock</source>
        <translation>Die Runde hat keine Stoppuhr</translation>
    </message>
    <message>
        <source>Starts the round</source>
        <translation>Startet die Runde</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Programmversion</translation>
    </message>
    <message>
        <source>Program logo</source>
        <translation>Programmlogo</translation>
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
        <translation>Sammelt die Berichte von Zorvadi.

Wenn ein Kind eine Runde beendet, sendet Zorvadi einen Bericht über das lokale
Netzwerk an jeden Computer, der in seiner Gruppe lauscht. tallibox lauscht,
speichert jeden Bericht in ihrem Speicher (und auf Wunsch in einer CSV-Datei)
und gibt dann eine Zeile pro Bericht aus: die Ankunftszeit, die Adresse des
Computers, der ihn gesendet hat, und den Bericht selbst.

Die Gruppe ist die zweite Zeile der Schlüsseldatei „TalliboxKeyFile“. Zorvadi
sucht sie zuerst neben dem Zorvadi-Programm (im selben Ordner), dann als
/etc/zorvadi/TalliboxKeyFile, ihrem Platz auf einem installierten System. Die
erste Zeile der Datei wird nicht beachtet; die zweite muss mindestens
5 Zeichen lang sein, sonst sendet Zorvadi keine Berichte. Eine dritte Zeile,
falls vorhanden, ist die Klassen-Passphrase: mindestens 12 Zeichen (eine
kürzere schaltet das Senden ab). Die Datei darf UTF-8 oder UTF-16 sein, mit
den Zeilenenden LF, CR LF oder CR. Geben Sie tallibox dieselbe Schlüsseldatei:

    tallibox --key-file /etc/zorvadi/TalliboxKeyFile

oder den Gruppennamen selbst:

    tallibox --group classroom12

Ohne Passphrase sendet Zorvadi den einfachen Ergebnisbericht (Befehl 510):
den Namen des Kindes, das Ergebnis, die Art der Aufgaben, die benötigte Zeit
und das Datum, verschleiert, aber für jeden im Netzwerk lesbar. Mit Passphrase
sendet es stattdessen einen privaten, ausführlichen Bericht (Befehl 511): jede
gestellte Aufgabe, was eingegeben wurde und wo der Fehler lag, so versiegelt,
dass nur ein Sammler, der die Passphrase kennt, ihn lesen kann und niemand
sonst einen erstellen kann. Ein Sammler, der nur den einfachen Bericht kennt
(eine ältere tallibox oder eine tallibox mit --group oder mit einer
Schlüsseldatei ohne Passphrase), empfängt dann nichts, was er lesen kann;
tallibox meldet das einmal. Private Berichte, die sich nicht öffnen oder
lesen lassen, werden verworfen und gezählt.

Jeder Bericht wird gespeichert, bevor er ausgegeben wird, standardmäßig in der
SQLite-Datei

    %1

--db DATEI speichert sie in einer anderen SQLite-Datei,
--db postgresql://BENUTZER@HOST/NAME in einer PostgreSQL-Datenbank. Zorvadi
sendet jeden privaten Bericht dreimal: Er wird einmal gespeichert und
ausgegeben. Nur eine tallibox zugleich speichert Berichte in einem Speicher
oder einer CSV-Datei; eine zweite startet nicht.

Mit --csv scores.csv wird außerdem jeder Bericht als Zeile einer
Tabellendatei gespeichert (Zeilen werden am Ende angefügt; die Datei muss eine
reguläre Datei sein und wird mit einer Kopfzeile angelegt, wenn es sie noch
nicht gibt). Ihre Spalten: received at, sender, record; mit Passphrase
außerdem die Spalten eines privaten Berichts: round, pupil, kind, outcome,
score, total, seconds, started, ended, practice, host, version, missed.

Können der Speicher oder die CSV-Datei nicht beschrieben werden (volle
Festplatte), warten die Berichte im Arbeitsspeicher und werden gespeichert,
sobald es wieder geht; eine Zeile in der Standardfehlerausgabe nennt den
Grund. Eine Ausgabe, die niemand liest, hält nichts auf. Beenden mit Strg+C.

tallibox lauscht nur: Sie sendet nie etwas. Berichte können von jedem Computer
im Netzwerk kommen, daher werden sie unschädlich gemacht: Auf dem Bildschirm
werden Steuerzeichen als \xHH (und ein Backslash als \\) gezeigt und Zeichen,
die die Reihenfolge des Textes ändern, als \u{XXXX}, sodass jeder Bericht eine
Zeile bleibt und zeigt, was gesendet wurde; in der CSV-Datei werden
Steuerzeichen außer Tab, CR und LF als \xHH geschrieben, und eine Zelle, die
eine Tabellenkalkulation für eine Formel halten würde (sie beginnt mit =, +,
-, @), beginnt mit einem einfachen Anführungszeichen.

Exit-Status: 0 nach dem Beenden, 1, wenn tallibox nicht starten kann
(Schlüsseldatei fehlt oder ist unbrauchbar, Speicher oder CSV-Datei nicht
beschreibbar oder in Benutzung, Port oder Gruppe nicht verfügbar), 2, wenn
die Befehlszeile falsch ist.</translation>
    </message>
    <message>
        <source>no key file at %1</source>
        <translation>keine Schlüsseldatei unter %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>kann %1 nicht lesen</translation>
    </message>
    <message>
        <source>cannot read a group from %1: it must have a second line, and neither of its first two lines may be longer than 64 KiB</source>
        <translation>kann keine Gruppe aus %1 lesen: Die Datei muss eine zweite Zeile haben, und keine ihrer ersten beiden Zeilen darf länger als 64 KiB sein</translation>
    </message>
    <message>
        <source>%1 is not a text file (it has NUL bytes in its first three lines, or its line 2 or 3 is not valid UTF-8 or UTF-16), so Zorvadi sends no reports</source>
        <translation>%1 ist keine Textdatei (sie hat NUL-Bytes in ihren ersten drei Zeilen, oder ihre Zeile 2 oder 3 ist kein gültiges UTF-8 oder UTF-16), daher sendet Zorvadi keine Berichte</translation>
    </message>
    <message>
        <source>the group on line 2 of %1 is shorter than %2 characters, so Zorvadi sends no reports</source>
        <translation>die Gruppe in Zeile 2 von %1 ist kürzer als %2 Zeichen, daher sendet Zorvadi keine Berichte</translation>
    </message>
    <message>
        <source>the class passphrase on line 3 of %1 is shorter than %2 characters, so Zorvadi sends no reports; make it longer, or leave line 3 out</source>
        <translation>die Klassen-Passphrase in Zeile 3 von %1 ist kürzer als %2 Zeichen, daher sendet Zorvadi keine Berichte; verlängern Sie sie oder lassen Sie Zeile 3 weg</translation>
    </message>
    <message>
        <source>line 3 of %1 is longer than 64 KiB, so it is no class passphrase and Zorvadi sends no reports</source>
        <translation>Zeile 3 von %1 ist länger als 64 KiB, daher ist sie keine Klassen-Passphrase, und Zorvadi sendet keine Berichte</translation>
    </message>
    <message>
        <source>Read the group (line 2) and the class passphrase (line 3, if any) from this key file (TalliboxKeyFile).</source>
        <translation>Die Gruppe (Zeile 2) und die Klassen-Passphrase (Zeile 3, falls vorhanden) aus dieser Schlüsseldatei (TalliboxKeyFile) lesen.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>pfad</translation>
    </message>
    <message>
        <source>Listen in this group (the key file&apos;s line 2); private reports cannot be read then.</source>
        <translation>In dieser Gruppe lauschen (Zeile 2 der Schlüsseldatei); private Berichte können dann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Keep the reports in this SQLite file, or the PostgreSQL database of a postgresql:// URL (default: %1).</source>
        <translation>Die Berichte in dieser SQLite-Datei speichern oder in der PostgreSQL-Datenbank einer postgresql://-URL (Standard: %1).</translation>
    </message>
    <message>
        <source>store</source>
        <translation>speicher</translation>
    </message>
    <message>
        <source>Also add each report as a row at the end of this CSV file.</source>
        <translation>Jeden Bericht außerdem als Zeile am Ende dieser CSV-Datei anfügen.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <source>Listen on this port (default %1).</source>
        <translation>Auf diesem Port lauschen (Standard %1).</translation>
    </message>
    <message>
        <source>number</source>
        <translation>zahl</translation>
    </message>
    <message>
        <source> (see tallibox --help)</source>
        <translation> (siehe tallibox --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see tallibox --help)</source>
        <translation>unerwartetes Argument „%1“ (siehe tallibox --help)</translation>
    </message>
    <message>
        <source>give either --key-file or --group (see tallibox --help)</source>
        <translation>geben Sie entweder --key-file oder --group an (siehe tallibox --help)</translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation>der Port muss eine Zahl von 1 bis 65535 sein</translation>
    </message>
    <message>
        <source>the group name must have at least %1 characters, or Zorvadi sends no reports</source>
        <translation>der Gruppenname muss mindestens %1 Zeichen haben, sonst sendet Zorvadi keine Berichte</translation>
    </message>
    <message>
        <source>cannot write to %1 (%2)</source>
        <translation>kann nicht in %1 schreiben (%2)</translation>
    </message>
    <message>
        <source>cannot open the store %1 (%2)</source>
        <translation>kann den Speicher %1 nicht öffnen (%2)</translation>
    </message>
    <message>
        <source>another tallibox already keeps reports in %1; stop it, or give this one another store with --db</source>
        <translation>eine andere tallibox speichert bereits Berichte in %1; beenden Sie sie oder geben Sie dieser mit --db einen anderen Speicher</translation>
    </message>
    <message>
        <source>cannot make the class key (not enough memory?)</source>
        <translation>kann den Klassenschlüssel nicht erzeugen (nicht genug Arbeitsspeicher?)</translation>
    </message>
    <message>
        <source>cannot watch for Ctrl+C</source>
        <translation>kann Strg+C nicht überwachen</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>listening for Zorvadi reports in group &quot;%1&quot; (address %2, port %3). Stop with Ctrl+C.</source>
        <translation>lausche auf Zorvadi-Berichte in der Gruppe „%1“ (Adresse %2, Port %3). Beenden mit Strg+C.</translation>
    </message>
    <message>
        <source>keeping reports in %1; %2.</source>
        <translation>speichere Berichte in %1; %2.</translation>
    </message>
    <message>
        <source>private reports are opened with the class passphrase</source>
        <translation>private Berichte werden mit der Klassen-Passphrase geöffnet</translation>
    </message>
    <message>
        <source>without the class passphrase, private reports cannot be read</source>
        <translation>ohne die Klassen-Passphrase können private Berichte nicht gelesen werden</translation>
    </message>
    <message>
        <source>stopped.</source>
        <translation>beendet.</translation>
    </message>
</context>
<context>
    <name>wAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>For program updates and more information, visit us online at:</source>
        <translation>Neue Versionen und mehr Infos findest du im Internet unter:</translation>
    </message>
    <message>
        <source>Send questions or comments to</source>
        <translation>Fragen und Anregungen bitte an</translation>
    </message>
    <message>
        <source>Zorvadi Developers</source>
        <translation>Zorvadi-Entwickler</translation>
    </message>
    <message>
        <source>The maker&apos;s name</source>
        <translation>Der Name des Herstellers</translation>
    </message>
    <message>
        <source>Link: opens the program&apos;s web page in the browser</source>
        <translation>Link: öffnet die Webseite des Programms im Browser</translation>
    </message>
    <message>
        <source>Link: writes a message to the support address</source>
        <translation>Link: schreibt eine Nachricht an die Support-Adresse</translation>
    </message>
    <message>
        <source>Link: opens the score collector&apos;s web page in the browser</source>
        <translation>Link: öffnet die Webseite des Ergebnissammlers im Browser</translation>
    </message>
    <message>
        <source>Kestro Tallibox compatibility is active.</source>
        <translation>Die Verbindung zur Kestro Tallibox ist aktiv.</translation>
    </message>
    <message>
        <source>Teachers and Parents, Collect score results from Zorvadi automatically with the free Kestro Tallibox.</source>
        <translation>Lehrkräfte und Eltern: Sammeln Sie die Ergebnisse aus Zorvadi automatisch mit der kostenlosen Kestro Tallibox.</translation>
    </message>
    <message>
        <source>Zorvadi version </source>
        <extracomment>Followed by the version number (&quot;Zorvadi version 3.3&quot;); English ends it with a blank.</extracomment>
        <translation>Zorvadi Version </translation>
    </message>
    <message>
        <source>Kestro Tallibox compatibility is active (private, detailed reports).</source>
        <translation>Die Verbindung zur Kestro Tallibox ist aktiv (private, ausführliche Berichte).</translation>
    </message>
    <message>
        <source>Kestro Tallibox reporting is off: %1.</source>
        <translation>Berichte an die Kestro Tallibox sind ausgeschaltet: %1.</translation>
    </message>
</context>
<context>
    <name>wEdGoals</name>
    <message>
        <source>Educational Goals</source>
        <translation>Lernziele</translation>
    </message>
    <message>
        <source>educational goals</source>
        <translation>Lernziele</translation>
    </message>
    <message>
        <source>The educational goals that Zorvadi supports</source>
        <translation>Die Lernziele, die Zorvadi unterstützt</translation>
    </message>
    <message>
        <source>Zorvadi supports achieving these state and national educational goals: </source>
        <translation>Zorvadi hilft, diese Lernziele amerikanischer Bundesstaaten und der USA zu erreichen: </translation>
    </message>
    <message>
        <source> National Council of the Teachers of Math Standards</source>
        <translation> Standards des National Council of the Teachers of Math</translation>
    </message>
    <message>
        <source> Grades 3-5</source>
        <translation> Klassen 3-5</translation>
    </message>
    <message>
        <source> * Understand what happens to whole numbers when they are multiplied or divided.</source>
        <translation> * Verstehen, was mit ganzen Zahlen geschieht, wenn man sie multipliziert oder dividiert.</translation>
    </message>
    <message>
        <source> * Become fluent with the basic multiplication and division facts and use them to work out related problems in your head.</source>
        <translation> * Die Grundaufgaben der Multiplikation und Division sicher beherrschen und damit verwandte Aufgaben im Kopf lösen.</translation>
    </message>
    <message>
        <source>Florida Sunshine State Standards</source>
        <translation>Sunshine State Standards (Florida)</translation>
    </message>
    <message>
        <source> 1. Understand and explain how the operations act on whole numbers, decimals and fractions, including how multiplication and division undo each other.</source>
        <translation> 1. Verstehen und erklären, wie die Rechenarten auf ganze Zahlen, Dezimalzahlen und Brüche wirken, auch wie Multiplikation und Division einander umkehren.</translation>
    </message>
    <message>
        <source> 3. Add, subtract, multiply and divide to solve problems from everyday life, working in your head, with paper and pencil, or with a calculator.</source>
        <translation> 3. Addieren, subtrahieren, multiplizieren und dividieren, um Aufgaben aus dem Alltag zu lösen: im Kopf, mit Papier und Bleistift oder mit dem Taschenrechner.</translation>
    </message>
    <message>
        <source>Illinois State Goal for Education</source>
        <translation>Bildungsziel des Bundesstaats Illinois</translation>
    </message>
    <message>
        <source> 6.B.1 Early Elementary</source>
        <translation> 6.B.1 Untere Grundschulklassen</translation>
    </message>
    <message>
        <source> Solve one-step and two-step problems with whole numbers using addition, subtraction, multiplication and division.</source>
        <translation> Ein- und zweischrittige Aufgaben mit ganzen Zahlen durch Addition, Subtraktion, Multiplikation und Division lösen.</translation>
    </message>
    <message>
        <source> 6.B.2 Late Elementary</source>
        <translation> 6.B.2 Obere Grundschulklassen</translation>
    </message>
    <message>
        <source> Solve one-step and two-step problems with whole numbers, fractions and decimals using addition, subtraction, multiplication and division.</source>
        <translation> Ein- und zweischrittige Aufgaben mit ganzen Zahlen, Brüchen und Dezimalzahlen durch Addition, Subtraktion, Multiplikation und Division lösen.</translation>
    </message>
    <message>
        <source>Tennessee Mathematics Curriculum Standards</source>
        <translation>Mathematik-Lehrplanstandards von Tennessee</translation>
    </message>
    <message>
        <source>Fifth Grade and Sixth Grade</source>
        <translation>Fünfte und sechste Klasse</translation>
    </message>
    <message>
        <source>Learning Expectation 1.3 - Solve problems, compute fluently and make reasonable estimates.</source>
        <translation>Lernerwartung 1.3 - Aufgaben lösen, sicher rechnen und sinnvoll schätzen.</translation>
    </message>
    <message>
        <source>Fifth Grade Benchmark</source>
        <translation>Leistungsziel der fünften Klasse</translation>
    </message>
    <message>
        <source>5.1.spi.4. Add, subtract, multiply and divide whole numbers, where multipliers and divisors have no more than two digits.</source>
        <translation>5.1.spi.4. Ganze Zahlen addieren, subtrahieren, multiplizieren und dividieren, wobei Multiplikatoren und Divisoren höchstens zwei Stellen haben.</translation>
    </message>
    <message>
        <source>Sixth Grade Benchmark</source>
        <translation>Leistungsziel der sechsten Klasse</translation>
    </message>
    <message>
        <source>6.1.spi.9. Compute efficiently and accurately with whole numbers, fractions and decimals.</source>
        <translation>6.1.spi.9. Mit ganzen Zahlen, Brüchen und Dezimalzahlen zügig und genau rechnen.</translation>
    </message>
    <message>
        <source>All standards/goals are as published publicly July 2004.</source>
        <translation>Alle Standards und Ziele wie im Juli 2004 veröffentlicht.</translation>
    </message>
</context>
<context>
    <name>wHelp</name>
    <message>
        <source>General Information</source>
        <translation>Allgemeines</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Systemanforderungen</translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation>Was ist neu?</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Nutzung und Weitergabe</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Weitere Programme</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>The text of the chosen help topic</source>
        <translation>Der Text des gewählten Hilfethemas</translation>
    </message>
    <message>
        <source>Link: opens the program&apos;s web page in the browser</source>
        <translation>Link: öffnet die Webseite des Programms im Browser</translation>
    </message>
    <message>
        <source>Link: shows this help topic</source>
        <translation>Link: zeigt dieses Hilfethema</translation>
    </message>
</context>
<context>
    <name>wLongDivTip</name>
    <message>
        <source>Tips for Long Division Practice</source>
        <translation>Tipps zur schriftlichen Division</translation>
    </message>
    <message>
        <source>After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key and press the TAB key to move to a previous blank.

Fill in all blanks when doing Long Division Practice.  The program will not check your answer until all blanks have been filled in.  Any incorrect blank will result in the problem being counted as wrong.

Remember division is the reverse of multiplication.   It&apos;s often easier to arrive at a solution when you convert a division problem to it&apos;s equivalent multiplication problem.

Take your time and practice, practice, practice.  Good luck!

</source>
        <translation>Wenn du ein Feld ausgefüllt hast, kommst du mit der TAB-Taste zum nächsten Feld. Halte die UMSCHALT-Taste gedrückt und drücke TAB, um zum vorigen Feld zu gehen.

Fülle bei der schriftlichen Division alle Felder aus. Das Programm prüft deine Antwort erst, wenn alle Felder ausgefüllt sind. Ist ein Feld falsch, zählt die ganze Aufgabe als falsch.

Denk daran: Teilen ist die Umkehrung von Malnehmen. Oft findest du die Lösung leichter, wenn du die Geteiltaufgabe in die passende Malaufgabe umwandelst.

Lass dir Zeit und übe, übe, übe. Viel Glück!

</translation>
    </message>
</context>
<context>
    <name>wLongDivTip2</name>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key and press the TAB key to move to a previous blank.

Remainders will never be greater than the divisor.  Remainders can be 0.

Fill in all blanks when doing Long Division Practice.  The program will not check your answer until all blanks have been filled in.  Any incorrect blank will result in the problem being counted as wrong.</source>
        <translation>Wenn du ein Feld ausgefüllt hast, kommst du mit der TAB-Taste zum nächsten Feld. Halte die UMSCHALT-Taste gedrückt und drücke TAB, um zum vorigen Feld zu gehen.

Der Rest ist immer kleiner als der Divisor. Der Rest kann 0 sein.

Fülle bei der schriftlichen Division alle Felder aus. Das Programm prüft deine Antwort erst, wenn alle Felder ausgefüllt sind. Ist ein Feld falsch, zählt die ganze Aufgabe als falsch.</translation>
    </message>
</context>
</TS>
