<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>App</name>
    <message>
        <source>This version of this program requires Mac OS X 10.7 or higher.  Please visit the program home page at %1 for information about other versions of this program.</source>
        <extracomment>%1 is the program&apos;s web address.</extracomment>
        <translation>Cette version du programme nécessite Mac OS X 10.7 ou plus récent.  Consultez la page d&apos;accueil du programme, %1, pour en savoir plus sur ses autres versions.</translation>
    </message>
</context>
<context>
    <name>BoardDialogs</name>
    <message>
        <source>Tallibox Class Board</source>
        <extracomment>The title of the board&apos;s messages: the program&apos;s name.</extracomment>
        <translation>Tableau de classe Tallibox</translation>
    </message>
</context>
<context>
    <name>BoardText</name>
    <message numerus="yes">
        <source>… (%n characters in all)</source>
        <extracomment>After a tooltip&apos;s text cut at 4096 characters: how long the whole text is.</extracomment>
        <translation>
            <numerusform>… (%n caractère en tout)</numerusform>
            <numerusform>… (%n caractères en tout)</numerusform>
        </translation>
    </message>
    <message>
        <source>simple division</source>
        <extracomment>The kind of problems a round asked, in a table cell or a sentence.</extracomment>
        <translation>division simple</translation>
    </message>
    <message>
        <source>long division</source>
        <translation>division posée</translation>
    </message>
    <message>
        <source>long division with remainders</source>
        <translation>division posée avec reste</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The kind of problems of a round whose report named none.</extracomment>
        <translation>type inconnu</translation>
    </message>
    <message>
        <source>quotient digit</source>
        <extracomment>The steps of long division a wrong answer first went wrong in; they follow &quot;at the&quot; in &quot;The 3 problems first wrong at the quotient digit:&quot;.</extracomment>
        <translation>chiffre du quotient</translation>
    </message>
    <message>
        <source>product</source>
        <translation>produit</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>différence</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>reste</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>réponse</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A share in percent, %1 a whole number (&quot;83 %&quot;).</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds per problem, %1 with one decimal (&quot;4.2 s&quot;).</extracomment>
        <translation>%1&#xa0;s</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>Tallibox Class Board: %1</source>
        <extracomment>The window&apos;s title; %1 is the class&apos;s group, from its key file.</extracomment>
        <translation>Tableau de classe Tallibox&#xa0;: %1</translation>
    </message>
    <message>
        <source>Views of the class</source>
        <translation>Vues de la classe</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <extracomment>A tab: the pupils seen today.</extracomment>
        <translation>Au&amp;jourd&apos;hui</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>&amp;Pupil</source>
        <extracomment>Tabs: one pupil over time; what the class should practise; the class summary.</extracomment>
        <translation>&amp;Par élève</translation>
    </message>
    <message>
        <source>What to pr&amp;actise</source>
        <translation>À &amp;travailler</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Synthèse</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>What to practise</source>
        <translation>À travailler</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Synthèse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Export View as CSV…</source>
        <translation>&amp;Exporter la vue en CSV…</translation>
    </message>
    <message>
        <source>&amp;Print Class Summary…</source>
        <translation>&amp;Imprimer la synthèse de la classe…</translation>
    </message>
    <message>
        <source>Save Class Summary as P&amp;DF…</source>
        <translation>Enregistrer la synthèse en P&amp;DF…</translation>
    </message>
    <message>
        <source>Choose &amp;Key File…</source>
        <translation>Choisir le fichier de &amp;clé…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <comment>menu</comment>
        <extracomment>The View menu&apos;s entries, one for each tab.</extracomment>
        <translation>Au&amp;jourd&apos;hui</translation>
    </message>
    <message>
        <source>&amp;Pupil</source>
        <comment>menu</comment>
        <translation>&amp;Par élève</translation>
    </message>
    <message>
        <source>What to Pr&amp;actise</source>
        <translation>À &amp;travailler</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <comment>menu</comment>
        <translation>&amp;Synthèse</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>P&amp;upil</source>
        <translation>É&amp;lève</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <source>&amp;Merge Into…</source>
        <translation>&amp;Fusionner avec…</translation>
    </message>
    <message>
        <source>&amp;Keep a Spelling Apart…</source>
        <translation>&amp;Séparer une variante du nom…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;About Tallibox Class Board</source>
        <translation>À &amp;propos du Tableau de classe Tallibox</translation>
    </message>
    <message>
        <source>Tallibox Class Board %1

Shows the rounds Zorvadi&apos;s pupils play: who has finished today, each pupil over the weeks, and which facts and steps the class should practise. It listens on the local network like tallibox and keeps every round in the store %2. It never sends anything.

%3</source>
        <extracomment>The About box: %1 is the version, %2 the store (a file or a database), %3 the copyright.</extracomment>
        <translation>Tableau de classe Tallibox %1

Affiche les séries faites par les élèves avec Zorvadi&#xa0;: qui a terminé aujourd&apos;hui, chaque élève au fil des semaines, et les faits de division et les étapes que la classe devrait travailler. Il écoute sur le réseau local comme tallibox et conserve chaque série dans la base %2. Il n&apos;envoie jamais rien.

%3</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot; at %2</source>
        <extracomment>%1 is the class&apos;s group, %2 the multicast address it is heard at.</extracomment>
        <translation>Groupe «&#xa0;%1&#xa0;», adresse %2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;</source>
        <translation>Groupe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>listening</source>
        <extracomment>In the status line: the board hears the pupils&apos; rounds.</extracomment>
        <translation>à l&apos;écoute</translation>
    </message>
    <message>
        <source>reading only (%1); looking for new rounds every %2 s</source>
        <extracomment>In the status line: %1 says why (another collector keeps the store), %2 is seconds.</extracomment>
        <translation>lecture seule (%1)&#xa0;; recherche de nouvelles séries toutes les %2&#xa0;s</translation>
    </message>
    <message>
        <source>not listening: %1</source>
        <translation>pas à l&apos;écoute&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds today</source>
        <extracomment>In the status line: the rounds that arrived today.</extracomment>
        <translation>
            <numerusform>%n série aujourd&apos;hui</numerusform>
            <numerusform>%n séries aujourd&apos;hui</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n messages refused</source>
        <extracomment>In the status line: datagrams refused (forged, or not readable) since the board started.</extracomment>
        <translation>
            <numerusform>%n message refusé</numerusform>
            <numerusform>%n messages refusés</numerusform>
        </translation>
    </message>
    <message>
        <source>last: %1</source>
        <extracomment>In the status line: %1 says the round that arrived last (&quot;Ann finished a round of ...&quot;).</extracomment>
        <translation>dernière&#xa0;: %1</translation>
    </message>
    <message>
        <source>problem: %1</source>
        <extracomment>In the status line: %1 is why the store could not be read or written.</extracomment>
        <translation>problème&#xa0;: %1</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <extracomment>The title row of an exported CSV file; %1 is the day (2026-05-05).</extracomment>
        <translation>Aujourd&apos;hui, %1</translation>
    </message>
    <message>
        <source>Rounds of %1, %2 to %3</source>
        <extracomment>The title row of an exported CSV file: %1 is the pupil, %2 and %3 the first and last day.</extracomment>
        <translation>Séries de %1, du %2 au %3</translation>
    </message>
    <message>
        <source>the class</source>
        <extracomment>Whose rounds an exported table counts, as %1 of the titles below: all pupils.</extracomment>
        <translation>la classe</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The days an exported table counts, as %2 of the titles below: the first and last day.</extracomment>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>Simple division facts missed/asked by %1, %2 (rows: divisor, columns: quotient)</source>
        <extracomment>The title rows of an exported CSV file: %1 is &quot;the class&quot; or a pupil, %2 the days.</extracomment>
        <translation>Faits de division simple ratés/posés pour %1, %2 (lignes&#xa0;: diviseur, colonnes&#xa0;: quotient)</translation>
    </message>
    <message>
        <source>Facts beyond the grid</source>
        <translation>Faits hors de la grille</translation>
    </message>
    <message>
        <source>Long division: first wrong step, %1, %2</source>
        <translation>Division posée&#xa0;: première étape fausse, %1, %2</translation>
    </message>
    <message>
        <source>Problems behind the chosen step</source>
        <translation>Calculs de l&apos;étape choisie</translation>
    </message>
    <message>
        <source>Class summary, %1 to %2</source>
        <extracomment>The title row of an exported CSV file: %1 and %2 are the first and last day.</extracomment>
        <translation>Synthèse de la classe, du %1 au %2</translation>
    </message>
    <message>
        <source>Export View as CSV</source>
        <extracomment>The file dialog&apos;s filter; keep &quot;(*.csv)&quot; as it is.</extracomment>
        <translation>Exporter la vue en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Class Summary as PDF</source>
        <extracomment>The file dialog&apos;s filter; keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>Enregistrer la synthèse en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Choose a pupil first.</source>
        <translation>Choisissez d&apos;abord un élève.</translation>
    </message>
    <message>
        <source>Rename Pupil</source>
        <translation>Renommer l&apos;élève</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Nouveau nom pour «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Choose a pupil first; there must be another to merge into.</source>
        <translation>Choisissez d&apos;abord un élève&#xa0;; il doit en exister un autre avec lequel le fusionner.</translation>
    </message>
    <message>
        <source>Merge Pupil</source>
        <extracomment>%1 is the pupil chosen; the pupil to merge into is chosen from a list below this text.</extracomment>
        <translation>Fusionner l&apos;élève</translation>
    </message>
    <message>
        <source>Merge &quot;%1&quot; into (every round of both is then one pupil&apos;s):</source>
        <translation>Fusionner «&#xa0;%1&#xa0;» avec (toutes les séries des deux appartiendront alors à un seul élève)&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no other spelling.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas d&apos;autre variante.</translation>
    </message>
    <message>
        <source>Keep a Spelling Apart</source>
        <translation>Séparer une variante</translation>
    </message>
    <message>
        <source>Which spelling of &quot;%1&quot; is a pupil of its own again?</source>
        <translation>Quelle variante de «&#xa0;%1&#xa0;» redevient un élève distinct&#xa0;?</translation>
    </message>
    <message>
        <source>Choose the Class&apos;s Key File</source>
        <translation>Choisir le fichier de clé de la classe</translation>
    </message>
    <message>
        <source>%1 is not a key file: its second line must be a group name of at least 5 characters.</source>
        <translation>%1 n&apos;est pas un fichier de clé&#xa0;: sa deuxième ligne doit être un nom de groupe d&apos;au moins 5 caractères.</translation>
    </message>
    <message>
        <source>From its next start the board listens in the group &quot;%1&quot;.</source>
        <translation>À partir de son prochain démarrage, le tableau écoute dans le groupe «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>Certificate of Achievement</source>
        <translation>Diplôme de réussite</translation>
    </message>
</context>
<context>
    <name>ClassQueries</name>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the store (a file or a database), %2 the database&apos;s reason.</extracomment>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>names are kept by the board that stores the rounds (%1).</source>
        <extracomment>%1 says why this board does not store the rounds (&quot;another tallibox is storing into ...&quot;).</extracomment>
        <translation>les noms sont gérés par le tableau qui enregistre les séries (%1).</translation>
    </message>
    <message>
        <source>a pupil&apos;s name cannot be empty.</source>
        <translation>le nom d&apos;un élève ne peut pas être vide.</translation>
    </message>
    <message>
        <source>cannot keep the name in %1: %2</source>
        <extracomment>%1 is the store (a file or a database), %2 the database&apos;s reason.</extracomment>
        <translation>impossible de conserver le nom dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ClassSummary</name>
    <message>
        <source>%1 ÷ %2 = %3: missed %4 of %5</source>
        <extracomment>A fact of simple division (%1 ÷ %2 = %3), missed %4 of the %5 times it was asked. The class table shows what comes before the colon.</extracomment>
        <translation>%1 ÷ %2 = %3&#xa0;: raté %4 fois sur %5</translation>
    </message>
    <message>
        <source>Group %1, %2 to %3</source>
        <extracomment>Under a printed page&apos;s title: %1 is the class&apos;s group, %2 and %3 the first and last day.</extracomment>
        <translation>Groupe %1, du %2 au %3</translation>
    </message>
    <message>
        <source>Class summary</source>
        <extracomment>The title of the printed class summary.
----------
The PDF file&apos;s title and the program that made it, in its properties.</extracomment>
        <translation>Synthèse de la classe</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>The columns of the printed class table, narrow: the pupil, the rounds, the right answers of simple division, long division and long division with remainders, seconds per problem, and the fact missed most.</extracomment>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Posée</translation>
    </message>
    <message>
        <source>Remainders</source>
        <translation>Avec reste</translation>
    </message>
    <message>
        <source>s/problem</source>
        <translation>s/calcul</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>Le plus raté</translation>
    </message>
    <message>
        <source>No rounds in these days.</source>
        <translation>Aucune série sur cette période.</translation>
    </message>
    <message>
        <source>Simple, Long, Remainders: right answers in percent (rounds).</source>
        <extracomment>The note under the printed class table; the three names are its column names.</extracomment>
        <translation>Simple, Posée, Avec reste&#xa0;: réponses justes en pourcentage (séries).</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>The columns of a pupil&apos;s printed page: the kind of problems, its rounds, the right answers.</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Seconds per problem: %1</source>
        <translation>Secondes par calcul&#xa0;: %1</translation>
    </message>
    <message>
        <source>Simple division facts missed most</source>
        <translation>Faits de division simple les plus ratés</translation>
    </message>
    <message>
        <source>None missed.</source>
        <translation>Aucun fait raté.</translation>
    </message>
    <message>
        <source>Long division: first wrong step</source>
        <translation>Division posée&#xa0;: première étape fausse</translation>
    </message>
    <message>
        <source>No long division answered wrong.</source>
        <translation>Aucune division posée fausse.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n problems</source>
        <extracomment>A step of long division (%1, &quot;quotient digit&quot;) and the %n problems first wrong at it.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %n calcul</numerusform>
            <numerusform>%1&#xa0;: %n calculs</numerusform>
        </translation>
    </message>
    <message>
        <source>The last rounds</source>
        <translation>Les dernières séries</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A round&apos;s score: %1 right of %2 problems.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Class summary: no rounds in these days</source>
        <translation>Synthèse de la classe&#xa0;: aucune série sur cette période</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be written (from the system).</extracomment>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Tallibox Class Board</source>
        <translation>Tableau de classe Tallibox</translation>
    </message>
    <message>
        <source>cannot write %1.</source>
        <translation>impossible d&apos;écrire %1.</translation>
    </message>
</context>
<context>
    <name>Collector</name>
    <message>
        <source>cannot listen on port %1 (%2); another program may hold it without sharing it.</source>
        <translation>impossible d&apos;écouter sur le port %1 (%2) ; un autre programme l&apos;occupe peut-être sans le partager.</translation>
    </message>
    <message>
        <source>cannot join the group&apos;s network address %1 (%2); is this computer on a network?</source>
        <translation>impossible de rejoindre l&apos;adresse réseau du groupe %1 (%2) ; cet ordinateur est-il connecté à un réseau ?</translation>
    </message>
    <message>
        <source>network error (%1); still listening.</source>
        <translation>erreur réseau (%1) ; l&apos;écoute continue.</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be written (from the system).</extracomment>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>autre chose</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>c&apos;est %1, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>another tallibox already writes to it</source>
        <translation>un autre tallibox y écrit déjà</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total Questions: %1</source>
        <translation>Questions en tout&#xa0;: %1</translation>
    </message>
    <message>
        <source>Questions Remaining: %1</source>
        <translation>Questions restantes&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>What a screen reader says for a problem: &quot;72 divided by 9&quot;.</extracomment>
        <translation>%1 divisé par %2</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Zorvadi Results</source>
        <translation>Résultats de Zorvadi</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Ton nom&#xa0;:</translation>
    </message>
    <message>
        <source>Practise Mistakes</source>
        <translation>Revoir les erreurs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>your name</source>
        <translation>ton nom</translation>
    </message>
    <message>
        <source>The name printed on the certificate</source>
        <translation>Le nom imprimé sur le diplôme</translation>
    </message>
    <message>
        <source>Date and time of the results</source>
        <translation>Date et heure des résultats</translation>
    </message>
    <message>
        <source>Opens the name section, to print a certificate</source>
        <translation>Ouvre la zone du nom, pour imprimer un diplôme</translation>
    </message>
    <message>
        <source>Sets up another round</source>
        <translation>Prépare une nouvelle série</translation>
    </message>
    <message>
        <source>Quits Zorvadi</source>
        <translation>Quitte Zorvadi</translation>
    </message>
    <message>
        <source>Prints the certificate</source>
        <translation>Imprime le diplôme</translation>
    </message>
    <message>
        <source>Starts a round of the problems you answered wrongly, in a new order</source>
        <translation>Lance une série avec les calculs que tu as ratés, dans un nouvel ordre</translation>
    </message>
    <message>
        <source>Opens the name section</source>
        <translation>Ouvre la zone du nom</translation>
    </message>
    <message>
        <source>Prints the certificate; takes the Return key</source>
        <translation>Imprime le diplôme&#xa0;; répond à la touche Entrée</translation>
    </message>
    <message>
        <source>Time and Date</source>
        <translation>Date et heure</translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>private round reports (command 511) arrive, the first from %1, and this collector cannot read them: it has no class passphrase. Give it the key file with the passphrase on line 3.</source>
        <translation>des rapports de série privés (commande 511) arrivent, le premier de %1, et ce collecteur ne peut pas les lire : il n&apos;a pas de phrase secrète de classe. Donnez-lui le fichier de clé avec la phrase secrète à la ligne 3.</translation>
    </message>
    <message numerus="yes">
        <source>%n reports wait to be stored; more are lost, and counted, until storing works again.</source>
        <translation>
            <numerusform>%n rapport attend d&apos;être enregistré ; les suivants sont perdus, et comptés, jusqu&apos;à ce que l&apos;enregistrement fonctionne de nouveau.</numerusform>
            <numerusform>%n rapports attendent d&apos;être enregistrés ; les suivants sont perdus, et comptés, jusqu&apos;à ce que l&apos;enregistrement fonctionne de nouveau.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot store reports in %1: %2. They wait in memory (at most %3) and are tried again every %4 seconds and with the next report.</source>
        <translation>impossible d&apos;enregistrer les rapports dans %1 : %2. Ils attendent en mémoire (%3 au plus) et sont réessayés toutes les %4 secondes ainsi qu&apos;à l&apos;arrivée du rapport suivant.</translation>
    </message>
    <message>
        <source>reports are stored again; none was lost.</source>
        <translation>les rapports sont de nouveau enregistrés ; aucun n&apos;a été perdu.</translation>
    </message>
    <message numerus="yes">
        <source>reports are stored again; %n were lost while they could not be.</source>
        <translation>
            <numerusform>les rapports sont de nouveau enregistrés ; %n a été perdu pendant l&apos;interruption.</numerusform>
            <numerusform>les rapports sont de nouveau enregistrés ; %n ont été perdus pendant l&apos;interruption.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dropped %n private round report(s) that could not be opened or read (the last: %2); %3 since the start.</source>
        <extracomment>%n reports dropped since the last note; %2 why the last was dropped and where it came from; %3 how many since tallibox started.</extracomment>
        <translation>
            <numerusform>%n rapport de série privé écarté, car impossible à ouvrir ou à lire (le dernier : %2) ; %3 depuis le démarrage.</numerusform>
            <numerusform>%n rapports de série privés écartés, car impossibles à ouvrir ou à lire (le dernier : %2) ; %3 depuis le démarrage.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyFile</name>
    <message>
        <source>there is no key file</source>
        <translation>il n&apos;y a pas de fichier de clé</translation>
    </message>
    <message>
        <source>the key file cannot be read</source>
        <translation>le fichier de clé ne peut pas être lu</translation>
    </message>
    <message>
        <source>the key file has no second line, or a line longer than 64 KiB</source>
        <translation>le fichier de clé n&apos;a pas de deuxième ligne, ou a une ligne de plus de 64 Kio</translation>
    </message>
    <message>
        <source>the key file is not a text file (it has NUL bytes in its first three lines, or its line 2 or 3 is not valid UTF-8 or UTF-16)</source>
        <translation>le fichier de clé n&apos;est pas un fichier texte (il contient des octets NUL dans ses trois premières lignes, ou sa ligne 2 ou 3 n&apos;est pas en UTF-8 ou UTF-16 valide)</translation>
    </message>
    <message>
        <source>the group on line 2 of the key file is shorter than %1 characters</source>
        <translation>le groupe à la ligne 2 du fichier de clé compte moins de %1 caractères</translation>
    </message>
    <message>
        <source>the class passphrase on line 3 of the key file is shorter than %1 characters</source>
        <translation>la phrase secrète de la classe à la ligne 3 du fichier de clé compte moins de %1 caractères</translation>
    </message>
    <message>
        <source>line 3 of the key file is longer than 64 KiB</source>
        <translation>la ligne 3 du fichier de clé dépasse 64 Kio</translation>
    </message>
</context>
<context>
    <name>LongDivisionWindow</name>
    <message>
        <source>quotient, tens digit</source>
        <translation>quotient, chiffre des dizaines</translation>
    </message>
    <message>
        <source>The tens digit of the quotient, above the dividend&apos;s tens digit</source>
        <translation>Le chiffre des dizaines du quotient, au-dessus du chiffre des dizaines du dividende</translation>
    </message>
    <message>
        <source>quotient, ones digit</source>
        <translation>quotient, chiffre des unités</translation>
    </message>
    <message>
        <source>The ones digit of the quotient, above the dividend&apos;s ones digit</source>
        <translation>Le chiffre des unités du quotient, au-dessus du chiffre des unités du dividende</translation>
    </message>
    <message>
        <source>first product</source>
        <translation>premier produit</translation>
    </message>
    <message>
        <source>The divisor times the tens digit of the quotient, under the dividend&apos;s tens digit</source>
        <translation>Le diviseur multiplié par le chiffre des dizaines du quotient, sous le chiffre des dizaines du dividende</translation>
    </message>
    <message>
        <source>first difference</source>
        <translation>première différence</translation>
    </message>
    <message>
        <source>The dividend&apos;s tens digit less the first product, with the ones digit brought down</source>
        <translation>Le chiffre des dizaines du dividende moins le premier produit, avec le chiffre des unités abaissé</translation>
    </message>
    <message>
        <source>second product</source>
        <translation>deuxième produit</translation>
    </message>
    <message>
        <source>The divisor times the ones digit of the quotient</source>
        <translation>Le diviseur multiplié par le chiffre des unités du quotient</translation>
    </message>
    <message>
        <source>second difference</source>
        <translation>deuxième différence</translation>
    </message>
    <message>
        <source>The first difference less the second product</source>
        <translation>La première différence moins le deuxième produit</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>reste</translation>
    </message>
    <message>
        <source>The remainder, beside the quotient after the letter r</source>
        <translation>Le reste, à côté du quotient, après la lettre r</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Questions en tout&#xa0;:</translation>
    </message>
    <message>
        <source>Questions Remaining:</source>
        <translation>Questions restantes&#xa0;:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Check My Work</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation>FAUX</translation>
    </message>
    <message>
        <source>Blanks that were filled incorrectly have been corrected and are displayed in red.</source>
        <translation>Les cases mal remplies ont été corrigées et sont affichées en rouge.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The dividend</source>
        <translation>Le dividende</translation>
    </message>
    <message>
        <source>The divisor</source>
        <translation>Le diviseur</translation>
    </message>
    <message>
        <source>Checks every blank of the working; takes the Return key</source>
        <translation>Vérifie chaque case du calcul&#xa0;; répond à la touche Entrée</translation>
    </message>
    <message>
        <source>Shows the correct answer, then goes on to the next problem; takes the Return key</source>
        <translation>Montre la bonne réponse, puis passe au calcul suivant&#xa0;; répond à la touche Entrée</translation>
    </message>
    <message>
        <source>Shows tips for long division</source>
        <translation>Montre des astuces pour la division posée</translation>
    </message>
    <message>
        <source>Show Correct Answer</source>
        <translation>Voir la bonne réponse</translation>
    </message>
    <message>
        <source>%1: fill in every blank, then press Return.</source>
        <extracomment>%1 is the problem as a screen reader says it (&quot;72 divided by 9&quot;).</extracomment>
        <translation>%1&#xa0;: remplis toutes les cases, puis appuie sur Entrée.</translation>
    </message>
    <message>
        <source>%1 / %2 = %3 r %4</source>
        <extracomment>A problem with its answer and remainder: &quot;92 / 8 = 11 r 4&quot;.</extracomment>
        <translation>%1 : %2 = %3 reste %4</translation>
    </message>
    <message>
        <source>%1 / %2 = %3</source>
        <extracomment>A problem with its answer: &quot;81 / 3 = 27&quot;.</extracomment>
        <translation>%1 : %2 = %3</translation>
    </message>
    <message>
        <source>All blanks must be filled in.</source>
        <translation>Toutes les cases doivent être remplies.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>C&apos;est juste&#xa0;!</translation>
    </message>
    <message>
        <source>Right! Next: %1.</source>
        <extracomment>%1 is the next problem as a screen reader says it (&quot;72 divided by 9&quot;).</extracomment>
        <translation>C&apos;est juste&#xa0;! Suivant&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Not right. Press Return to show the correct answer.</source>
        <translation>Ce n&apos;est pas juste. Appuie sur Entrée pour voir la bonne réponse.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>The correct answer was %1. Corrected: %2. Press Return to go on.</source>
        <extracomment>%1 is the problem with its answer (&quot;92 / 8 = 11 r 4&quot;), %2 the blanks corrected (&quot;first product; remainder&quot;).</extracomment>
        <translation>La bonne réponse était %1. Cases corrigées&#xa0;: %2. Appuie sur Entrée pour continuer.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Long Division </source>
        <extracomment>The window&apos;s title; English ends it with a blank.</extracomment>
        <translation>Division posée </translation>
    </message>
    <message>
        <source>Long Division with Remainders</source>
        <translation>Division posée avec reste</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Simple Division Practice</source>
        <translation>Entraînement à la division simple</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Questions en tout&#xa0;:</translation>
    </message>
    <message>
        <source>Questions Remaining:</source>
        <translation>Questions restantes&#xa0;:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The correct answer was</source>
        <translation>La bonne réponse était</translation>
    </message>
    <message>
        <source>because</source>
        <translation>car</translation>
    </message>
    <message>
        <source>your answer</source>
        <translation>ta réponse</translation>
    </message>
    <message>
        <source>The problem</source>
        <translation>Le calcul</translation>
    </message>
    <message>
        <source>Checks the answer</source>
        <translation>Vérifie la réponse</translation>
    </message>
    <message>
        <source>Checks the answer; takes the Return key</source>
        <translation>Vérifie la réponse&#xa0;; répond à la touche Entrée</translation>
    </message>
    <message>
        <source>The correct answer</source>
        <translation>La bonne réponse</translation>
    </message>
    <message>
        <source>The check by multiplication</source>
        <translation>La preuve par la multiplication</translation>
    </message>
    <message>
        <source>Goes on to the next problem</source>
        <translation>Passe au calcul suivant</translation>
    </message>
    <message>
        <source>Goes on to the next problem; takes the Return key</source>
        <translation>Passe au calcul suivant&#xa0;; répond à la touche Entrée</translation>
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
        <translation>%1 X %2 = %3</translation>
    </message>
    <message>
        <source>What is %1? Type the answer, then press Return.</source>
        <translation>Combien font %1&#xa0;? Tape la réponse, puis appuie sur Entrée.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>C&apos;est juste&#xa0;!</translation>
    </message>
    <message>
        <source>Not right: the correct answer was %1</source>
        <translation>Ce n&apos;est pas juste&#xa0;: la bonne réponse était %1</translation>
    </message>
    <message>
        <source>Press Return to go on.</source>
        <translation>Appuie sur Entrée pour continuer.</translation>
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
        <translation>Terminer cette série</translation>
    </message>
    <message>
        <source>Quit Zorvadi</source>
        <translation>Quitter Zorvadi</translation>
    </message>
    <message>
        <source>Zorvadi Help</source>
        <translation>Aide de Zorvadi</translation>
    </message>
    <message>
        <source>About Zorvadi</source>
        <translation>À propos de Zorvadi</translation>
    </message>
    <message>
        <source>Educational Goals</source>
        <translation>Objectifs pédagogiques</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Reads each problem aloud, and whether your answer was right</source>
        <translation>Lit chaque calcul à voix haute, et dit si ta réponse était juste</translation>
    </message>
</context>
<context>
    <name>Phrases</name>
    <message>
        <source>Not right.</source>
        <translation>Ce n&apos;est pas juste.</translation>
    </message>
    <message>
        <source>%1 divided by %2.</source>
        <extracomment>Read aloud: %1 and %2 are numbers in words (&quot;Seventy-two divided by nine.&quot;).</extracomment>
        <translation>%1 divisé par %2.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>C&apos;est juste&#xa0;!</translation>
    </message>
    <message>
        <source>%1 divided by %2 is %3.</source>
        <extracomment>Read aloud: dividend, divisor and quotient in words (&quot;Seventy-two divided by nine is eight.&quot;).</extracomment>
        <translation>%1 divisé par %2 égale %3.</translation>
    </message>
    <message>
        <source>The tens digit of the quotient should be %1.</source>
        <translation>Le chiffre des dizaines du quotient devrait être %1.</translation>
    </message>
    <message>
        <source>The ones digit of the quotient should be %1.</source>
        <translation>Le chiffre des unités du quotient devrait être %1.</translation>
    </message>
    <message>
        <source>The first product is wrong: %1 times %2 is %3.</source>
        <extracomment>Read aloud: divisor, tens digit of the quotient and their product in words (&quot;seven times one is seven&quot;).</extracomment>
        <translation>Le premier produit est faux&#xa0;: %1 fois %2 égale %3.</translation>
    </message>
    <message>
        <source>The first difference should be %1.</source>
        <translation>La première différence devrait être %1.</translation>
    </message>
    <message>
        <source>The second product is wrong: %1 times %2 is %3.</source>
        <translation>Le deuxième produit est faux&#xa0;: %1 fois %2 égale %3.</translation>
    </message>
    <message>
        <source>The second difference is wrong: %1 take away %2 is %3.</source>
        <extracomment>Read aloud: the first difference, the second product and what is left, in words (&quot;twelve take away eight is four&quot;).</extracomment>
        <translation>La deuxième différence est fausse&#xa0;: %1 moins %2 égale %3.</translation>
    </message>
    <message>
        <source>The remainder should be %1.</source>
        <translation>Le reste devrait être %1.</translation>
    </message>
    <message>
        <source>%1 divided by %2 is %3, remainder %4.</source>
        <extracomment>Read aloud: dividend, divisor, quotient and remainder in words (&quot;Ninety-two divided by eight is eleven, remainder four.&quot;).</extracomment>
        <translation>%1 divisé par %2 égale %3, reste %4.</translation>
    </message>
</context>
<context>
    <name>PractiseView</name>
    <message>
        <source>%1: not asked</source>
        <extracomment>%1 is a fact of simple division (&quot;72 ÷ 9 = 8&quot;).</extracomment>
        <translation>%1&#xa0;: jamais posé</translation>
    </message>
    <message>
        <source>%1: missed %2 of %3 times (%4)</source>
        <extracomment>%1 is a fact of simple division (&quot;72 ÷ 9 = 8&quot;), missed %2 of the %3 times it was asked; %4 is the share in percent.</extracomment>
        <translation>%1&#xa0;: raté %2 fois sur %3 (%4)</translation>
    </message>
    <message>
        <source>– not asked</source>
        <extracomment>The colour bands of the grid&apos;s legend: how often the facts of a cell were missed.</extracomment>
        <translation>– jamais posé</translation>
    </message>
    <message>
        <source>never missed</source>
        <translation>jamais raté</translation>
    </message>
    <message>
        <source>missed up to 10 %</source>
        <translation>raté jusqu&apos;à 10&#xa0;%</translation>
    </message>
    <message>
        <source>11 to 25 %</source>
        <translation>11 à 25&#xa0;%</translation>
    </message>
    <message>
        <source>26 to 50 %</source>
        <translation>26 à 50&#xa0;%</translation>
    </message>
    <message>
        <source>over 50 %</source>
        <translation>plus de 50&#xa0;%</translation>
    </message>
    <message>
        <source>quotient %1</source>
        <translation>quotient %1</translation>
    </message>
    <message>
        <source>divisor %1</source>
        <translation>diviseur %1</translation>
    </message>
    <message>
        <source>Fact</source>
        <extracomment>The columns of the facts beyond the grid: the fact, how often it was missed and asked, and the share missed in percent.</extracomment>
        <translation>Fait</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Ratés</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Posés</translation>
    </message>
    <message>
        <source>Missed share</source>
        <translation>Part ratée</translation>
    </message>
    <message>
        <source>First wrong step</source>
        <extracomment>The columns of the steps of long division: the step a wrong answer first went wrong in, the problems that did, and their share of all answered wrong.</extracomment>
        <translation>Première étape fausse</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Share of wrong</source>
        <translation>Part des erreurs</translation>
    </message>
    <message>
        <source>%1 was the first wrong step in %2 of %3 problems answered wrong (%4)</source>
        <extracomment>%1 is a step of long division (&quot;quotient digit&quot;), %2 and %3 counts, %4 a share in percent.</extracomment>
        <translation>%1&#xa0;: première étape fausse dans %2 des %3 calculs faux (%4)</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The columns of the problems behind a step: when the round arrived, the pupil, the problem, what the pupil typed, and the right answer.</extracomment>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Saisi</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>%1 r %2</source>
        <extracomment>A right answer with its remainder: %1 the quotient, %2 the remainder (&quot;8 r 3&quot;).</extracomment>
        <translation>%1 reste %2</translation>
    </message>
    <message>
        <source>the rounds counted</source>
        <extracomment>What the period chosen counts, in &quot;Period of %1&quot;, &quot;First day of %1&quot; (accessible names).</extracomment>
        <translation>les séries comptées</translation>
    </message>
    <message>
        <source>Whose rounds are counted</source>
        <translation>Élèves dont les séries sont comptées</translation>
    </message>
    <message>
        <source>The whole class</source>
        <extracomment>The first choice of whose rounds are counted, before the pupils&apos; names.</extracomment>
        <translation>Toute la classe</translation>
    </message>
    <message>
        <source>&amp;Whose rounds:</source>
        <translation>Sé&amp;ries de&#xa0;:</translation>
    </message>
    <message>
        <source>Simple division facts missed</source>
        <translation>Faits de division simple ratés</translation>
    </message>
    <message>
        <source>A row for each divisor from 1 to 12, a column for each quotient from 0 to 12; each cell says how often the fact was missed and how often it was asked</source>
        <translation>Une ligne par diviseur de 1 à 12, une colonne par quotient de 0 à 12&#xa0;; chaque case indique combien de fois le fait a été raté et combien de fois il a été posé</translation>
    </message>
    <message>
        <source>The fact in focus</source>
        <translation>Le fait sélectionné</translation>
    </message>
    <message>
        <source>Point at a cell, or move to it with the arrow keys, to see its fact.</source>
        <translation>Survolez une case, ou atteignez-la avec les touches fléchées, pour voir son fait.</translation>
    </message>
    <message>
        <source>Cells: missed/asked. Colour: the share missed</source>
        <extracomment>The title of the grid&apos;s legend: each cell says &quot;missed/asked&quot; (&quot;3/12&quot;).</extracomment>
        <translation>Cases&#xa0;: ratés/posés. Couleur&#xa0;: la part ratée</translation>
    </message>
    <message>
        <source>Facts beyond the grid</source>
        <translation>Faits hors de la grille</translation>
    </message>
    <message>
        <source>Facts beyond the grid, most missed first:</source>
        <translation>Faits hors de la grille, les plus ratés d&apos;abord&#xa0;:</translation>
    </message>
    <message>
        <source>Simple division: facts missed</source>
        <translation>Division simple&#xa0;: faits ratés</translation>
    </message>
    <message>
        <source>First wrong steps of long division</source>
        <translation>Premières étapes fausses de la division posée</translation>
    </message>
    <message>
        <source>Problems behind the chosen step</source>
        <translation>Calculs de l&apos;étape choisie</translation>
    </message>
    <message>
        <source>Long division: where a wrong answer first went wrong</source>
        <translation>Division posée&#xa0;: où commence l&apos;erreur d&apos;une réponse fausse</translation>
    </message>
    <message>
        <source>the class</source>
        <extracomment>Whose rounds the headings count, as their %1: all pupils.</extracomment>
        <translation>la classe</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds came as a score report alone, without the problems asked.</source>
        <extracomment>Follows the headings below, after a space: rounds known only from their short score report.</extracomment>
        <translation>
            <numerusform>%n série n&apos;est arrivée que comme rapport de score, sans les calculs posés.</numerusform>
            <numerusform>%n séries ne sont arrivées que comme rapport de score, sans les calculs posés.</numerusform>
        </translation>
    </message>
    <message>
        <source>No simple division for %1 in these days.</source>
        <extracomment>%1 is &quot;the class&quot; or a pupil.</extracomment>
        <translation>Aucune division simple pour %1 sur cette période.</translation>
    </message>
    <message numerus="yes">
        <source>%n simple problems for %1, %2 missed (%3).</source>
        <translation>
            <numerusform>%n calcul simple pour %1, ratés&#xa0;: %2 (%3).</numerusform>
            <numerusform>%n calculs simples pour %1, ratés&#xa0;: %2 (%3).</numerusform>
        </translation>
    </message>
    <message>
        <source>No long division for %1 in these days.</source>
        <extracomment>%1 is &quot;the class&quot; or a pupil.</extracomment>
        <translation>Aucune division posée pour %1 sur cette période.</translation>
    </message>
    <message numerus="yes">
        <source>%n long division problems for %1, %2 answered wrong.</source>
        <translation>
            <numerusform>%n calcul de division posée pour %1, faux&#xa0;: %2.</numerusform>
            <numerusform>%n calculs de division posée pour %1, faux&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a step to see the problems behind its count.</source>
        <translation>Choisissez une étape pour voir les calculs qui forment son total.</translation>
    </message>
    <message>
        <source>The %1 newest of the %2 problems first wrong at the %3:</source>
        <translation>Les %1 plus récents des %2 calculs dont la première erreur est à l&apos;étape «&#xa0;%3&#xa0;»&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>The %n problems first wrong at the %1:</source>
        <translation>
            <numerusform>%n calcul dont la première erreur est à l&apos;étape «&#xa0;%1&#xa0;»&#xa0;:</numerusform>
            <numerusform>%n calculs dont la première erreur est à l&apos;étape «&#xa0;%1&#xa0;»&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PupilView</name>
    <message>
        <source>When</source>
        <extracomment>The columns of a pupil&apos;s rounds: when the round arrived, its kind of problems, its score, the right answers in percent, the seconds per problem, the computer, and notes on it.</extracomment>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Seconds per problem</source>
        <translation>Secondes par calcul</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A round&apos;s score: %1 right of %2 problems.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>practice of missed problems</source>
        <extracomment>A note on a round that practised the problems the pupil missed before.</extracomment>
        <translation>révision des calculs ratés</translation>
    </message>
    <message>
        <source>ended early</source>
        <extracomment>A note on a round the pupil ended before its last problem.</extracomment>
        <translation>arrêtée avant la fin</translation>
    </message>
    <message>
        <source>score report only</source>
        <extracomment>A note on a round known only from its short score report, without its problems.</extracomment>
        <translation>rapport de score seul</translation>
    </message>
    <message>
        <source>typed as &quot;%1&quot;</source>
        <extracomment>A note on a round whose name, %1, the teacher keeps as another pupil&apos;s spelling.</extracomment>
        <translation>saisi «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the pupil&apos;s rounds</source>
        <extracomment>What the period chosen counts, in &quot;Period of %1&quot;, &quot;First day of %1&quot; (accessible names).</extracomment>
        <translation>les séries de l&apos;élève</translation>
    </message>
    <message>
        <source>The pupil&apos;s rounds</source>
        <translation>Les séries de l&apos;élève</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>P&amp;upil:</source>
        <translation>Élè&amp;ve&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <source>Rename the pupil</source>
        <translation>Renommer l&apos;élève</translation>
    </message>
    <message>
        <source>&amp;Merge into…</source>
        <translation>Fus&amp;ionner avec…</translation>
    </message>
    <message>
        <source>Merge the pupil into another</source>
        <translation>Fusionner l&apos;élève avec un autre</translation>
    </message>
    <message>
        <source>&amp;Spellings…</source>
        <translation>Varia&amp;ntes…</translation>
    </message>
    <message>
        <source>Keep one spelling of the name apart</source>
        <translation>Séparer une variante du nom</translation>
    </message>
    <message>
        <source>Summary of the pupil&apos;s rounds</source>
        <translation>Résumé des séries de l&apos;élève</translation>
    </message>
    <message>
        <source>Chart of the pupil&apos;s rounds</source>
        <translation>Graphique des séries de l&apos;élève</translation>
    </message>
    <message>
        <source>Right answers in percent for each round, by kind, and seconds per problem</source>
        <translation>Réponses justes en pourcentage pour chaque série, par type, et secondes par calcul</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The chart&apos;s axes: the days along the bottom, right answers in percent on the left, seconds per problem on the right.</extracomment>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Réponses justes</translation>
    </message>
    <message>
        <source>%.0f s</source>
        <extracomment>The labels of the chart&apos;s seconds axis: keep &quot;%.0f&quot; as it is; &quot;s&quot; for seconds.</extracomment>
        <translation>%.0f s</translation>
    </message>
    <message>
        <source>Right, %1 (%)</source>
        <extracomment>A line of the chart&apos;s legend: the right answers in percent of the rounds of a kind (%1).</extracomment>
        <translation>Justes, %1 (%)</translation>
    </message>
    <message>
        <source>No pupil has played a round yet.</source>
        <translation>Aucun élève n&apos;a encore fait de série.</translation>
    </message>
    <message>
        <source>%1: no rounds from %2 to %3.</source>
        <extracomment>%1 is the pupil, %2 and %3 the first and last day.</extracomment>
        <translation>%1&#xa0;: aucune série du %2 au %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n rounds from %2 to %3, %4 of the answers right.</source>
        <extracomment>%1 is the pupil, %n the rounds, %2 and %3 the first and last day, %4 the right answers in percent (&quot;Ann: 3 rounds from 2026-04-08 to 2026-05-05, 75 % of the answers right.&quot;).</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %n série du %2 au %3, %4 de réponses justes.</numerusform>
            <numerusform>%1&#xa0;: %n séries du %2 au %3, %4 de réponses justes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RangeChooser</name>
    <message>
        <source>Last 7 days</source>
        <extracomment>The periods a view counts; the last is the dates chosen by hand.</extracomment>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>4 dernières semaines</translation>
    </message>
    <message>
        <source>Last 3 months</source>
        <translation>3 derniers mois</translation>
    </message>
    <message>
        <source>This school year</source>
        <translation>Cette année scolaire</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation>Dates choisies</translation>
    </message>
    <message>
        <source>Period of %1</source>
        <extracomment>An accessible name: %1 says what the period counts (&quot;the summary&quot;).</extracomment>
        <translation>Période pour %1</translation>
    </message>
    <message>
        <source>First day of %1</source>
        <extracomment>Accessible names: %1 says what the dates count (&quot;the summary&quot;).</extracomment>
        <translation>Premier jour pour %1</translation>
    </message>
    <message>
        <source>Last day of %1</source>
        <translation>Dernier jour pour %1</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>Péri&amp;ode&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first and last day a view counts.</extracomment>
        <translation>D&amp;u&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>Jus&amp;qu&apos;au&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ReadingArea</name>
    <message>
        <source>[The rest of this text is left out: only its first %1 characters are shown.]</source>
        <translation>[La suite de ce texte est omise&#xa0;: seuls ses %1 premiers caractères sont affichés.]</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>You scored __ out of __ questions</source>
        <translation>Tu as réussi __ sur __ questions</translation>
    </message>
    <message>
        <source>practicing _____.</source>
        <translation>en t&apos;entraînant à _____.</translation>
    </message>
    <message>
        <source>Your time was __ seconds.</source>
        <translation>Ton temps&#xa0;: __ secondes.</translation>
    </message>
    <message>
        <source>You scored %1 out of %2 questions</source>
        <extracomment>The first result line: %1 problems right of the %2 in the round (at least 10). No full stop.</extracomment>
        <translation>Tu as réussi %1 sur %2 questions</translation>
    </message>
    <message>
        <source>practicing your mistakes.</source>
        <extracomment>The second result line after a round of the problems missed before; it follows the first line (&quot;You scored 3 out of 4 questions&quot;) on the score report.</extracomment>
        <translation>en revoyant tes erreurs.</translation>
    </message>
    <message>
        <source>practicing simple division.</source>
        <extracomment>The second result line; it follows the first (&quot;You scored 9 out of 10 questions&quot;).</extracomment>
        <translation>en t&apos;entraînant à la division simple.</translation>
    </message>
    <message>
        <source>practicing long division with no remainders.</source>
        <translation>en t&apos;entraînant à la division posée sans reste.</translation>
    </message>
    <message>
        <source>practicing long division with remainders.</source>
        <translation>en t&apos;entraînant à la division posée avec reste.</translation>
    </message>
    <message numerus="yes">
        <source>Your time was %n seconds.</source>
        <extracomment>The round took %n seconds, under a minute. English says &quot;seconds&quot; for 1 as well.</extracomment>
        <translation>
            <numerusform>Ton temps&#xa0;: %n seconde.</numerusform>
            <numerusform>Ton temps&#xa0;: %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your time was %1:%2.</source>
        <extracomment>The round took %1 minutes and %2 seconds (&quot;2:05&quot;).</extracomment>
        <translation>Ton temps&#xa0;: %1:%2.</translation>
    </message>
    <message>
        <source>Your time was %1:%2:%3.</source>
        <extracomment>The round took %1 hours, %2 minutes and %3 seconds (&quot;1:00:05&quot;).</extracomment>
        <translation>Ton temps&#xa0;: %1:%2:%3.</translation>
    </message>
</context>
<context>
    <name>RoundClock</name>
    <message>
        <source>Time: 1 Second</source>
        <translation>Temps&#xa0;: 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n Seconds</source>
        <extracomment>The round clock under a minute: %n seconds, never 1 (which has a text of its own).</extracomment>
        <translation>
            <numerusform>Temps&#xa0;: %n seconde</numerusform>
            <numerusform>Temps&#xa0;: %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Time  %1</source>
        <extracomment>The round clock under an hour: %1 is minutes and seconds (&quot;12:05&quot;).</extracomment>
        <translation>Temps  %1</translation>
    </message>
    <message>
        <source>Time: 1 Hour %1</source>
        <extracomment>The round clock in its second hour: %1 is minutes and seconds (&quot;7:03&quot;).</extracomment>
        <translation>Temps&#xa0;: 1 heure %1</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n Hours %1</source>
        <extracomment>The round clock from 2 hours on: %n hours, never 1 (which has a text of its own); %1 is minutes and seconds (&quot;10:30&quot;).</extracomment>
        <translation>
            <numerusform>Temps&#xa0;: %n heure %1</numerusform>
            <numerusform>Temps&#xa0;: %n heures %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Read Aloud needs a speech voice; none was found.</source>
        <translation>«&#xa0;Lire à voix haute&#xa0;» a besoin d&apos;une voix de synthèse&#xa0;; aucune n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>Read Aloud needs a sound output; none was found.</source>
        <translation>«&#xa0;Lire à voix haute&#xa0;» a besoin d&apos;une sortie son&#xa0;; aucune n&apos;a été trouvée.</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>another tallibox is storing into %1 (process %2)</source>
        <translation>un autre tallibox enregistre dans %1 (processus %2)</translation>
    </message>
    <message>
        <source>another tallibox is storing into %1</source>
        <translation>un autre tallibox enregistre dans %1</translation>
    </message>
    <message>
        <source>cannot make the lock file %1.lock beside the store (%2), so this tallibox may only read %1</source>
        <translation>impossible de créer le fichier de verrou %1.lock à côté de la base (%2), donc ce tallibox peut seulement lire %1</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>the store %1 is open for reading only</source>
        <translation>la base %1 est ouverte en lecture seule</translation>
    </message>
    <message>
        <source>cannot make the folder %1 for the store.</source>
        <translation>impossible de créer le dossier %1 pour la base.</translation>
    </message>
    <message>
        <source>the folder of %1 does not exist.</source>
        <translation>le dossier de %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a store file.</source>
        <translation>%1 est un dossier, pas un fichier de base.</translation>
    </message>
    <message>
        <source>%1 is read-only: nothing could be stored in it.</source>
        <translation>%1 est en lecture seule : rien ne pourrait y être enregistré.</translation>
    </message>
    <message>
        <source>%1 does not exist yet (%2).</source>
        <translation>%1 n&apos;existe pas encore (%2).</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed (Debian: libqt6sql6-sqlite).</source>
        <translation>Le pilote SQLite de Qt n&apos;est pas installé (Debian : libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (Debian: libqt6sql6-psql).</source>
        <translation>Le pilote PostgreSQL de Qt n&apos;est pas installé (Debian : libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 holds tables of something else and is not a tallibox store; give an empty database or a new file.</source>
        <translation>%1 contient les tables d&apos;un autre programme et n&apos;est pas une base tallibox ; indiquez une base de données vide ou un nouveau fichier.</translation>
    </message>
    <message>
        <source>%1 was made by a newer tallibox (store version %2; this one knows up to %3).</source>
        <translation>%1 a été créé par un tallibox plus récent (version de base %2 ; celui-ci connaît jusqu&apos;à la version %3).</translation>
    </message>
    <message>
        <source>%1 is at store version %2, older than this tallibox&apos;s %3, and only a writer may bring it up to date (%4).</source>
        <translation>%1 est à la version de base %2, plus ancienne que la version %3 de ce tallibox, et seul un tallibox qui y écrit peut la mettre à jour (%4).</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>cannot use %1: the database&apos;s encoding is %2, and a store needs UTF8 (createdb -E UTF8 -T template0 ...).</source>
        <translation>impossible d&apos;utiliser %1 : l&apos;encodage de la base de données est %2, et une base tallibox nécessite UTF8 (createdb -E UTF8 -T template0 ...).</translation>
    </message>
    <message>
        <source>a round without an id is not stored.</source>
        <translation>une série sans identifiant n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>cannot store round %1: %2</source>
        <translation>impossible d&apos;enregistrer la série %1 : %2</translation>
    </message>
    <message>
        <source>cannot store round %1 in %2: %3</source>
        <translation>impossible d&apos;enregistrer la série %1 dans %2 : %3</translation>
    </message>
    <message>
        <source>cannot store a score report in %1: %2</source>
        <translation>impossible d&apos;enregistrer un rapport de score dans %1 : %2</translation>
    </message>
    <message>
        <source>cannot read round %1: %2</source>
        <translation>impossible de lire la série %1 : %2</translation>
    </message>
    <message>
        <source>round %1 has a problem whose answer is not a list of texts.</source>
        <translation>la série %1 contient un calcul dont la réponse n&apos;est pas une liste de textes.</translation>
    </message>
    <message>
        <source>round %1 is not in the store.</source>
        <translation>la série %1 n&apos;est pas dans la base.</translation>
    </message>
</context>
<context>
    <name>StoreLocation</name>
    <message>
        <source>a password does not belong in the store&apos;s URL, where anyone listing processes could read it: put it into ~/.pgpass (or the file PGPASSFILE names), or let the server know the login</source>
        <translation>un mot de passe n&apos;a pas sa place dans l&apos;URL de la base, où quiconque liste les processus pourrait le lire : mettez-le dans ~/.pgpass (ou dans le fichier que désigne PGPASSFILE), ou faites connaître l&apos;identifiant au serveur</translation>
    </message>
    <message>
        <source>the PostgreSQL URL is not usable: %1.</source>
        <translation>l&apos;URL PostgreSQL est inutilisable : %1.</translation>
    </message>
    <message>
        <source>it is not a valid URL</source>
        <translation>ce n&apos;est pas une URL valide</translation>
    </message>
    <message>
        <source>it has a fragment (#...)</source>
        <translation>elle contient un fragment (#...)</translation>
    </message>
    <message>
        <source>the port must be from 1 to 65535</source>
        <translation>le port doit être compris entre 1 et 65535</translation>
    </message>
    <message>
        <source>it names no database (postgresql://host/DATABASE)</source>
        <translation>elle ne nomme aucune base de données (postgresql://host/DATABASE)</translation>
    </message>
    <message>
        <source>the path must be the database&apos;s name alone</source>
        <translation>le chemin doit être le nom de la base de données, sans rien d&apos;autre</translation>
    </message>
    <message>
        <source>%1= is given twice</source>
        <translation>%1= est donné deux fois</translation>
    </message>
    <message>
        <source>the host is given twice, before the database and as host=</source>
        <translation>l&apos;hôte est donné deux fois, avant la base de données et par host=</translation>
    </message>
    <message>
        <source>host= must be the absolute folder of the server&apos;s Unix socket; a host name goes before the database: postgresql://HOST/db</source>
        <translation>host= doit être le dossier absolu de la socket Unix du serveur ; un nom d&apos;hôte se place avant la base de données : postgresql://HOST/db</translation>
    </message>
    <message>
        <source>the port is given twice</source>
        <translation>le port est donné deux fois</translation>
    </message>
    <message>
        <source>sslmode= must be one of %1</source>
        <translation>sslmode= doit valoir l&apos;une des valeurs %1</translation>
    </message>
    <message>
        <source>connect_timeout= must be a number of seconds from 1 to 3600</source>
        <translation>connect_timeout= doit être un nombre de secondes entre 1 et 3600</translation>
    </message>
    <message>
        <source>unknown parameter &quot;%1&quot; (known: host, port, sslmode, connect_timeout)</source>
        <translation>paramètre inconnu « %1 » (connus : host, port, sslmode, connect_timeout)</translation>
    </message>
    <message>
        <source>it holds a control character</source>
        <translation>elle contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>unknown kind of store &quot;%1://&quot;: give a file name or a postgresql:// URL.</source>
        <translation>type de base inconnu « %1:// » : indiquez un nom de fichier ou une URL postgresql://.</translation>
    </message>
    <message>
        <source>a PostgreSQL store is written postgresql://host/database or postgresql:///database?host=/socket/folder.</source>
        <translation>une base PostgreSQL s&apos;écrit postgresql://host/database ou postgresql:///database?host=/socket/folder.</translation>
    </message>
    <message>
        <source>there is no data folder for the default store; give one with --db FILE.</source>
        <translation>il n&apos;y a pas de dossier de données pour la base par défaut ; indiquez une base avec --db FICHIER.</translation>
    </message>
</context>
<context>
    <name>SummaryView</name>
    <message>
        <source>Pupil</source>
        <extracomment>The columns of the class summary: the pupil, the rounds, then the right answers of each kind of problems and of all of them together.</extracomment>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Simple division</source>
        <translation>Division simple</translation>
    </message>
    <message>
        <source>Long division</source>
        <translation>Division posée</translation>
    </message>
    <message>
        <source>With remainders</source>
        <translation>Avec reste</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Tous types</translation>
    </message>
    <message>
        <source>%1 right (%2)</source>
        <extracomment>A cell of the class summary: %1 the right answers in percent, %2 the rounds they come from (&quot;75 % right (4)&quot;).</extracomment>
        <translation>%1 justes (%2)</translation>
    </message>
    <message>
        <source>the summary</source>
        <extracomment>What the period chosen counts, in &quot;Period of %1&quot;, &quot;First day of %1&quot; (accessible names).</extracomment>
        <translation>la synthèse</translation>
    </message>
    <message>
        <source>Pupils in the summary</source>
        <translation>Élèves de la synthèse</translation>
    </message>
    <message>
        <source>Layout of the summary</source>
        <translation>Mise en page de la synthèse</translation>
    </message>
    <message>
        <source>One table for the class</source>
        <extracomment>The layouts of the printed summary.</extracomment>
        <translation>Un tableau pour la classe</translation>
    </message>
    <message>
        <source>One page for each pupil</source>
        <translation>Une page par élève</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Mise en page&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Print the summary</source>
        <translation>Imprimer la synthèse</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>Save the summary as a PDF file</source>
        <translation>Enregistrer la synthèse dans un fichier PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils played from %1 to %2.</source>
        <extracomment>%n pupils played; %1 and %2 are the first and last day.</extracomment>
        <translation>
            <numerusform>%n élève a fait des séries du %1 au %2.</numerusform>
            <numerusform>%n élèves ont fait des séries du %1 au %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TalliboxBoard</name>
    <message>
        <source>there is no key file at %1.</source>
        <translation>aucun fichier de clé à l&apos;emplacement %1.</translation>
    </message>
    <message>
        <source>%1 is not a key file that Zorvadi reports with: %2.</source>
        <extracomment>%1 is the key file, %2 why it cannot be used (&quot;the key file cannot be read&quot;).</extracomment>
        <translation>%1 n&apos;est pas un fichier de clé avec lequel Zorvadi envoie ses rapports : %2.</translation>
    </message>
    <message>
        <source>Tallibox Class Board</source>
        <extracomment>The program&apos;s name, as the desktop shows it beside its windows&apos; titles.</extracomment>
        <translation>Tableau de classe Tallibox</translation>
    </message>
    <message>
        <source>The teacher&apos;s class board: shows who has finished today, each pupil over the weeks, and what the class should practise. It listens for Zorvadi&apos;s rounds like tallibox (same key file, same store) while it is open, and never sends anything. The key file chosen at the first start and the store (the setting &quot;store&quot;: a SQLite file or a postgresql:// URL) are remembered in ~/.config/Zorvadi/tallibox-board.conf.</source>
        <extracomment>tallibox-board --help, after &quot;Usage: tallibox-board [options]&quot;. Keep &quot;store&quot;, the URL&apos;s beginning and the file&apos;s path as they are.</extracomment>
        <translation>Le tableau de classe de l&apos;enseignant : il montre qui a terminé aujourd&apos;hui, chaque élève au fil des semaines, et ce que la classe devrait travailler. Tant qu&apos;il est ouvert, il écoute les séries de Zorvadi comme tallibox (même fichier de clé, même base), et n&apos;envoie jamais rien. Le fichier de clé choisi au premier démarrage et la base (le réglage &quot;store&quot; : un fichier SQLite ou une URL postgresql://) sont mémorisés dans ~/.config/Zorvadi/tallibox-board.conf.</translation>
    </message>
    <message>
        <source>Read the group (line 2) and the class passphrase (line 3) from this key file.</source>
        <translation>Lire le groupe (ligne 2) et la phrase secrète de la classe (ligne 3) dans ce fichier de clé.</translation>
    </message>
    <message>
        <source>path</source>
        <extracomment>The value of --key-file in --help.</extracomment>
        <translation>chemin</translation>
    </message>
    <message>
        <source>The store: a SQLite file or a postgresql:// URL (default: tallibox&apos;s file in the data folder).</source>
        <translation>La base : un fichier SQLite ou une URL postgresql:// (par défaut : le fichier de tallibox dans le dossier de données).</translation>
    </message>
    <message>
        <source>location</source>
        <extracomment>The value of --db in --help.</extracomment>
        <translation>emplacement</translation>
    </message>
    <message>
        <source>Listen on this port (default %1).</source>
        <translation>Écouter sur ce port (par défaut %1).</translation>
    </message>
    <message>
        <source>number</source>
        <extracomment>The value of --port in --help.</extracomment>
        <translation>nombre</translation>
    </message>
    <message>
        <source>unexpected argument (see tallibox-board --help)</source>
        <translation>argument inattendu (voir tallibox-board --help)</translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation>le port doit être un nombre entre 1 et 65535</translation>
    </message>
    <message>
        <source>Choose the Class&apos;s Key File (TalliboxKeyFile)</source>
        <extracomment>The title of the file dialog at the first start; keep &quot;TalliboxKeyFile&quot; as it is.</extracomment>
        <translation>Choisir le fichier de clé de la classe (TalliboxKeyFile)</translation>
    </message>
    <message>
        <source>no key file chosen: the board needs the class&apos;s key file to know its group.</source>
        <translation>aucun fichier de clé choisi : le tableau a besoin du fichier de clé de la classe pour connaître son groupe.</translation>
    </message>
    <message>
        <source>not listening: %1</source>
        <translation>pas à l&apos;écoute : %1</translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Pupil</source>
        <extracomment>The columns of Today: the pupil&apos;s name, the computer played on, today&apos;s rounds, the kind of problems and the score of the last round, the time it arrived, and today against before.</extracomment>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Last kind</source>
        <translation>Dernier type</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Dernier score</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>no rounds in the four weeks before today</source>
        <translation>aucune série dans les quatre semaines précédentes</translation>
    </message>
    <message>
        <source>about the same as the four weeks before (%1%2 points)</source>
        <extracomment>The trend said: today&apos;s right answers against the four weeks before, within 5 points; %1 is the sign (&quot;+&quot; or &quot;−&quot;) and %2 the points, written together (&quot;+3&quot;).</extracomment>
        <translation>à peu près comme les quatre semaines précédentes (%1%2&#xa0;points)</translation>
    </message>
    <message>
        <source>up %1 points on the four weeks before</source>
        <translation>en hausse de %1&#xa0;points par rapport aux quatre semaines précédentes</translation>
    </message>
    <message>
        <source>down %1 points on the four weeks before</source>
        <extracomment>The trend said: today&apos;s right answers are %1 percentage points worse.</extracomment>
        <translation>en baisse de %1&#xa0;points par rapport aux quatre semaines précédentes</translation>
    </message>
    <message>
        <source>%1, practice</source>
        <translation>%1, révision</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <extracomment>The last round&apos;s score: %1 right of %2 problems, %3 in percent (&quot;8 of 10 (80 %)&quot;).</extracomment>
        <translation>%1 sur %2 (%3)</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>The trend of a pupil without rounds in the four weeks before today.</extracomment>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>Pupils seen today</source>
        <translation>Élèves vus aujourd&apos;hui</translation>
    </message>
    <message>
        <source>One row for each pupil: computer, rounds today, the last round and the trend</source>
        <translation>Une ligne par élève&#xa0;: ordinateur, séries du jour, dernière série et tendance</translation>
    </message>
    <message>
        <source>No rounds yet today. A pupil&apos;s row appears here as soon as a round arrives.</source>
        <translation>Aucune série pour l&apos;instant aujourd&apos;hui. La ligne d&apos;un élève apparaît ici dès qu&apos;une série arrive.</translation>
    </message>
    <message>
        <source>%1 finished a round of %2: %3 of %4</source>
        <extracomment>Said when a round arrives: %1 is the pupil, %2 the kind of problems (&quot;long division&quot;), %3 right of %4 problems.</extracomment>
        <translation>%1 a terminé une série de %2&#xa0;: %3 sur %4</translation>
    </message>
</context>
<context>
    <name>chooseLevel</name>
    <message>
        <source>Number of Problems</source>
        <translation>Nombre de calculs</translation>
    </message>
    <message>
        <source>Type of Problems</source>
        <translation>Type de calculs</translation>
    </message>
    <message>
        <source>Simple Division</source>
        <translation>Division simple</translation>
    </message>
    <message>
        <source>Long Division</source>
        <translation>Division posée</translation>
    </message>
    <message>
        <source>Long with Remainders</source>
        <translation>Posée avec reste</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Zorvadi round set-up</source>
        <translation>Préparation d&apos;une série Zorvadi</translation>
    </message>
    <message>
        <source>Choose the number of problems, the kind of problems and whether the clock runs, then press Return to begin.</source>
        <translation>Choisis le nombre de calculs, leur type et si le chronomètre tourne, puis appuie sur Entrée pour commencer.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems in the round</source>
        <translation>
            <numerusform>%n calcul dans la série</numerusform>
            <numerusform>%n calculs dans la série</numerusform>
        </translation>
    </message>
    <message>
        <source>How many problems the round has</source>
        <translation>Combien de calculs compte la série</translation>
    </message>
    <message>
        <source>Which kind of problem the round uses</source>
        <translation>Quel type de calculs la série propose</translation>
    </message>
    <message>
        <source>Whether the round clock runs</source>
        <translation>Si le chronomètre de la série tourne</translation>
    </message>
    <message>
        <source>Division facts such as 72 / 9, answered with the quotient</source>
        <translation>Divisions comme 72 : 9, où l&apos;on donne le quotient</translation>
    </message>
    <message>
        <source>Long division without remainder: fill in every blank of the working</source>
        <translation>Division posée sans reste&#xa0;: remplis chaque case du calcul</translation>
    </message>
    <message>
        <source>Long division with a remainder: fill in every blank of the working</source>
        <translation>Division posée avec reste&#xa0;: remplis chaque case du calcul</translation>
    </message>
    <message>
        <source>The round clock runs</source>
        <translation>Le chronomètre tourne</translation>
    </message>
    <message>
        <source>The round has no clock</source>
        <translation>La série n&apos;a pas de chronomètre</translation>
    </message>
    <message>
        <source>Starts the round</source>
        <translation>Lance la série</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Version du programme</translation>
    </message>
    <message>
        <source>Program logo</source>
        <translation>Logo du programme</translation>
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
        <translation>Recueille les rapports de Zorvadi.

Quand un élève termine une série, Zorvadi envoie un rapport sur le réseau
local à chaque ordinateur à l&apos;écoute dans son groupe. tallibox écoute,
conserve chaque rapport dans sa base (et, sur demande, dans un fichier CSV),
puis affiche une ligne par rapport : l&apos;heure d&apos;arrivée, l&apos;adresse de
l&apos;ordinateur qui l&apos;a envoyé, et le rapport lui-même.

Le groupe est la deuxième ligne du fichier de clé « TalliboxKeyFile ». Zorvadi
le cherche d&apos;abord à côté du programme Zorvadi (dans le même dossier), puis
sous /etc/zorvadi/TalliboxKeyFile, son emplacement sur un système installé. La
première ligne de ce fichier est ignorée ; la deuxième doit compter au moins 5
caractères, sinon Zorvadi n&apos;envoie aucun rapport. Une troisième ligne, s&apos;il y
en a une, est la phrase secrète de la classe : au moins 12 caractères (une
phrase plus courte désactive l&apos;envoi des rapports). Le fichier peut être en
UTF-8 ou en UTF-16, avec des fins de ligne LF, CR LF ou CR. Donnez à tallibox
le même fichier de clé :

    tallibox --key-file /etc/zorvadi/TalliboxKeyFile

ou le nom du groupe lui-même :

    tallibox --group classroom12

Sans phrase secrète, Zorvadi envoie le rapport de score simple (commande
510) : le nom de l&apos;élève, le score, le type de calculs, le temps mis et la
date, brouillés mais lisibles par n&apos;importe qui sur le réseau. Avec une phrase
secrète, il envoie à la place un rapport privé et détaillé (commande 511) :
chaque calcul posé, ce qui a été tapé et où était l&apos;erreur, scellé de sorte
que seul un collecteur qui connaît la phrase secrète puisse le lire et que
personne d&apos;autre ne puisse en fabriquer un. Un collecteur qui ne connaît que
le rapport simple (un tallibox plus ancien, ou un tallibox lancé avec --group
ou avec un fichier de clé sans phrase secrète) ne reçoit alors rien qu&apos;il
puisse lire ; tallibox le signale une fois. Les rapports privés qui ne peuvent
être ni ouverts ni lus sont écartés et comptés.

Chaque rapport est conservé avant d&apos;être affiché, par défaut dans le fichier
SQLite

    %1

--db FICHIER les conserve dans un autre fichier SQLite,
--db postgresql://USER@HOST/NAME dans une base de données PostgreSQL. Zorvadi
envoie chaque rapport privé trois fois : il est conservé et affiché une seule
fois. Un seul tallibox à la fois peut conserver des rapports dans une même
base, ou dans un même fichier CSV ; un second refuse de démarrer.

Ajoutez --csv scores.csv pour conserver aussi chaque rapport comme une ligne
d&apos;un fichier tableur (les lignes sont ajoutées à la fin ; le fichier, qui doit
être un fichier ordinaire, est créé avec une ligne d&apos;en-tête s&apos;il n&apos;existe
pas). Ses colonnes : received at, sender, record ; avec une phrase secrète,
les colonnes supplémentaires d&apos;un rapport privé : round, pupil, kind, outcome,
score, total, seconds, started, ended, practice, host, version, missed.

Quand la base ou le fichier CSV ne peut pas être écrit (disque plein), les
rapports attendent en mémoire et sont conservés dès que l&apos;écriture est de
nouveau possible ; une ligne sur la sortie d&apos;erreur en donne la raison. Une
sortie que personne ne lit ne bloque rien. Arrêtez avec Ctrl+C.

tallibox ne fait qu&apos;écouter : il n&apos;envoie jamais rien. Les rapports peuvent
venir de n&apos;importe quel ordinateur du réseau, ils sont donc rendus
inoffensifs : à l&apos;écran, les caractères de contrôle sont affichés \xHH (et une
barre oblique inverse \\), et les caractères qui réordonnent le texte
\u{XXXX}, si bien que chaque rapport tient sur une ligne et montre ce qui a
été envoyé ; dans le fichier CSV, les caractères de contrôle autres que
tabulation, CR et LF sont écrits \xHH, et une cellule qu&apos;un tableur prendrait
pour une formule (commençant par =, +, -, @) commence par une apostrophe.

Code de sortie : 0 à l&apos;arrêt, 1 quand il ne peut pas démarrer (fichier de clé
absent ou inutilisable, base ou fichier CSV non inscriptible ou déjà utilisé,
port ou groupe indisponible), 2 quand la ligne de commande est incorrecte.</translation>
    </message>
    <message>
        <source>no key file at %1</source>
        <translation>aucun fichier de clé à l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>cannot read a group from %1: it must have a second line, and neither of its first two lines may be longer than 64 KiB</source>
        <translation>impossible de lire un groupe dans %1 : il doit avoir une deuxième ligne, et aucune de ses deux premières lignes ne peut dépasser 64 Kio</translation>
    </message>
    <message>
        <source>%1 is not a text file (it has NUL bytes in its first three lines, or its line 2 or 3 is not valid UTF-8 or UTF-16), so Zorvadi sends no reports</source>
        <translation>%1 n&apos;est pas un fichier texte (il contient des octets NUL dans ses trois premières lignes, ou sa ligne 2 ou 3 n&apos;est pas en UTF-8 ou UTF-16 valide), donc Zorvadi n&apos;envoie aucun rapport</translation>
    </message>
    <message>
        <source>the group on line 2 of %1 is shorter than %2 characters, so Zorvadi sends no reports</source>
        <translation>le groupe à la ligne 2 de %1 compte moins de %2 caractères, donc Zorvadi n&apos;envoie aucun rapport</translation>
    </message>
    <message>
        <source>the class passphrase on line 3 of %1 is shorter than %2 characters, so Zorvadi sends no reports; make it longer, or leave line 3 out</source>
        <translation>la phrase secrète de la classe à la ligne 3 de %1 compte moins de %2 caractères, donc Zorvadi n&apos;envoie aucun rapport ; allongez-la, ou supprimez la ligne 3</translation>
    </message>
    <message>
        <source>line 3 of %1 is longer than 64 KiB, so it is no class passphrase and Zorvadi sends no reports</source>
        <translation>la ligne 3 de %1 dépasse 64 Kio, donc ce n&apos;est pas une phrase secrète de classe et Zorvadi n&apos;envoie aucun rapport</translation>
    </message>
    <message>
        <source>Read the group (line 2) and the class passphrase (line 3, if any) from this key file (TalliboxKeyFile).</source>
        <translation>Lire le groupe (ligne 2) et la phrase secrète de la classe (ligne 3, s&apos;il y en a une) dans ce fichier de clé (TalliboxKeyFile).</translation>
    </message>
    <message>
        <source>path</source>
        <translation>chemin</translation>
    </message>
    <message>
        <source>Listen in this group (the key file&apos;s line 2); private reports cannot be read then.</source>
        <translation>Écouter dans ce groupe (la ligne 2 du fichier de clé) ; les rapports privés ne peuvent alors pas être lus.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Keep the reports in this SQLite file, or the PostgreSQL database of a postgresql:// URL (default: %1).</source>
        <translation>Conserver les rapports dans ce fichier SQLite, ou dans la base de données PostgreSQL d&apos;une URL postgresql:// (par défaut : %1).</translation>
    </message>
    <message>
        <source>store</source>
        <translation>base</translation>
    </message>
    <message>
        <source>Also add each report as a row at the end of this CSV file.</source>
        <translation>Ajouter aussi chaque rapport comme une ligne à la fin de ce fichier CSV.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Listen on this port (default %1).</source>
        <translation>Écouter sur ce port (par défaut %1).</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source> (see tallibox --help)</source>
        <translation> (voir tallibox --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see tallibox --help)</source>
        <translation>argument inattendu « %1 » (voir tallibox --help)</translation>
    </message>
    <message>
        <source>give either --key-file or --group (see tallibox --help)</source>
        <translation>indiquez soit --key-file, soit --group (voir tallibox --help)</translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation>le port doit être un nombre entre 1 et 65535</translation>
    </message>
    <message>
        <source>the group name must have at least %1 characters, or Zorvadi sends no reports</source>
        <translation>le nom du groupe doit compter au moins %1 caractères, sinon Zorvadi n&apos;envoie aucun rapport</translation>
    </message>
    <message>
        <source>cannot write to %1 (%2)</source>
        <translation>impossible d&apos;écrire dans %1 (%2)</translation>
    </message>
    <message>
        <source>cannot open the store %1 (%2)</source>
        <translation>impossible d&apos;ouvrir la base %1 (%2)</translation>
    </message>
    <message>
        <source>another tallibox already keeps reports in %1; stop it, or give this one another store with --db</source>
        <translation>un autre tallibox conserve déjà des rapports dans %1 ; arrêtez-le, ou donnez à celui-ci une autre base avec --db</translation>
    </message>
    <message>
        <source>cannot make the class key (not enough memory?)</source>
        <translation>impossible de créer la clé de la classe (mémoire insuffisante ?)</translation>
    </message>
    <message>
        <source>cannot watch for Ctrl+C</source>
        <translation>impossible de surveiller Ctrl+C</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>listening for Zorvadi reports in group &quot;%1&quot; (address %2, port %3). Stop with Ctrl+C.</source>
        <translation>écoute des rapports de Zorvadi dans le groupe « %1 » (adresse %2, port %3). Arrêtez avec Ctrl+C.</translation>
    </message>
    <message>
        <source>keeping reports in %1; %2.</source>
        <translation>rapports conservés dans %1 ; %2.</translation>
    </message>
    <message>
        <source>private reports are opened with the class passphrase</source>
        <translation>les rapports privés sont ouverts avec la phrase secrète de la classe</translation>
    </message>
    <message>
        <source>without the class passphrase, private reports cannot be read</source>
        <translation>sans la phrase secrète de la classe, les rapports privés ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>stopped.</source>
        <translation>arrêté.</translation>
    </message>
</context>
<context>
    <name>wAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>For program updates and more information, visit us online at:</source>
        <translation>Pour les mises à jour et plus d&apos;informations, rendez-vous sur&#xa0;:</translation>
    </message>
    <message>
        <source>Send questions or comments to</source>
        <translation>Envoyez vos questions ou remarques à</translation>
    </message>
    <message>
        <source>Zorvadi Developers</source>
        <translation>Les développeurs de Zorvadi</translation>
    </message>
    <message>
        <source>The maker&apos;s name</source>
        <translation>Le nom des auteurs</translation>
    </message>
    <message>
        <source>Link: opens the program&apos;s web page in the browser</source>
        <translation>Lien&#xa0;: ouvre la page web du programme dans le navigateur</translation>
    </message>
    <message>
        <source>Link: writes a message to the support address</source>
        <translation>Lien&#xa0;: écrit un message à l&apos;adresse d&apos;assistance</translation>
    </message>
    <message>
        <source>Link: opens the score collector&apos;s web page in the browser</source>
        <translation>Lien&#xa0;: ouvre la page web du collecteur de scores dans le navigateur</translation>
    </message>
    <message>
        <source>Kestro Tallibox compatibility is active.</source>
        <translation>La compatibilité avec Kestro Tallibox est active.</translation>
    </message>
    <message>
        <source>Teachers and Parents, Collect score results from Zorvadi automatically with the free Kestro Tallibox.</source>
        <translation>Enseignants et parents&#xa0;: recueillez automatiquement les scores de Zorvadi avec Kestro Tallibox, gratuit.</translation>
    </message>
    <message>
        <source>Zorvadi version </source>
        <extracomment>Followed by the version number (&quot;Zorvadi version 3.3&quot;); English ends it with a blank.</extracomment>
        <translation>Zorvadi version </translation>
    </message>
    <message>
        <source>Kestro Tallibox compatibility is active (private, detailed reports).</source>
        <translation>La compatibilité avec Kestro Tallibox est active (rapports privés et détaillés).</translation>
    </message>
    <message>
        <source>Kestro Tallibox reporting is off: %1.</source>
        <translation>L&apos;envoi des rapports à Kestro Tallibox est désactivé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>wEdGoals</name>
    <message>
        <source>Educational Goals</source>
        <translation>Objectifs pédagogiques</translation>
    </message>
    <message>
        <source>educational goals</source>
        <translation>objectifs pédagogiques</translation>
    </message>
    <message>
        <source>The educational goals that Zorvadi supports</source>
        <translation>Les objectifs pédagogiques que Zorvadi aide à atteindre</translation>
    </message>
    <message>
        <source>Zorvadi supports achieving these state and national educational goals: </source>
        <translation>Zorvadi aide à atteindre ces objectifs pédagogiques, nationaux et d&apos;États américains&#xa0;: </translation>
    </message>
    <message>
        <source> National Council of the Teachers of Math Standards</source>
        <translation> Normes du National Council of Teachers of Mathematics</translation>
    </message>
    <message>
        <source> Grades 3-5</source>
        <translation> Niveaux 3 à 5 (CE2 au CM2)</translation>
    </message>
    <message>
        <source> * Understand what happens to whole numbers when they are multiplied or divided.</source>
        <translation> * Comprendre ce que deviennent les nombres entiers quand on les multiplie ou qu&apos;on les divise.</translation>
    </message>
    <message>
        <source> * Become fluent with the basic multiplication and division facts and use them to work out related problems in your head.</source>
        <translation> * Connaître par cœur les tables de multiplication et de division, et s&apos;en servir pour calculer de tête des calculs voisins.</translation>
    </message>
    <message>
        <source>Florida Sunshine State Standards</source>
        <translation>Normes de Floride (Sunshine State Standards)</translation>
    </message>
    <message>
        <source> 1. Understand and explain how the operations act on whole numbers, decimals and fractions, including how multiplication and division undo each other.</source>
        <translation> 1. Comprendre et expliquer l&apos;effet des opérations sur les nombres entiers, les nombres décimaux et les fractions, notamment le fait que la multiplication et la division se défont l&apos;une l&apos;autre.</translation>
    </message>
    <message>
        <source> 3. Add, subtract, multiply and divide to solve problems from everyday life, working in your head, with paper and pencil, or with a calculator.</source>
        <translation> 3. Additionner, soustraire, multiplier et diviser pour résoudre des problèmes de la vie courante, de tête, avec papier et crayon, ou avec une calculatrice.</translation>
    </message>
    <message>
        <source>Illinois State Goal for Education</source>
        <translation>Objectif éducatif de l&apos;État de l&apos;Illinois</translation>
    </message>
    <message>
        <source> 6.B.1 Early Elementary</source>
        <translation> 6.B.1 Début de l&apos;école élémentaire</translation>
    </message>
    <message>
        <source> Solve one-step and two-step problems with whole numbers using addition, subtraction, multiplication and division.</source>
        <translation> Résoudre des problèmes en une ou deux étapes avec des nombres entiers, en utilisant l&apos;addition, la soustraction, la multiplication et la division.</translation>
    </message>
    <message>
        <source> 6.B.2 Late Elementary</source>
        <translation> 6.B.2 Fin de l&apos;école élémentaire</translation>
    </message>
    <message>
        <source> Solve one-step and two-step problems with whole numbers, fractions and decimals using addition, subtraction, multiplication and division.</source>
        <translation> Résoudre des problèmes en une ou deux étapes avec des nombres entiers, des fractions et des nombres décimaux, en utilisant l&apos;addition, la soustraction, la multiplication et la division.</translation>
    </message>
    <message>
        <source>Tennessee Mathematics Curriculum Standards</source>
        <translation>Programme de mathématiques du Tennessee</translation>
    </message>
    <message>
        <source>Fifth Grade and Sixth Grade</source>
        <translation>5e et 6e années (CM2 et sixième)</translation>
    </message>
    <message>
        <source>Learning Expectation 1.3 - Solve problems, compute fluently and make reasonable estimates.</source>
        <translation>Attendu 1.3 - Résoudre des problèmes, calculer avec aisance et faire des estimations raisonnables.</translation>
    </message>
    <message>
        <source>Fifth Grade Benchmark</source>
        <translation>Repère de 5e année (CM2)</translation>
    </message>
    <message>
        <source>5.1.spi.4. Add, subtract, multiply and divide whole numbers, where multipliers and divisors have no more than two digits.</source>
        <translation>5.1.spi.4. Additionner, soustraire, multiplier et diviser des nombres entiers, avec des multiplicateurs et des diviseurs de deux chiffres au plus.</translation>
    </message>
    <message>
        <source>Sixth Grade Benchmark</source>
        <translation>Repère de 6e année (sixième)</translation>
    </message>
    <message>
        <source>6.1.spi.9. Compute efficiently and accurately with whole numbers, fractions and decimals.</source>
        <translation>6.1.spi.9. Calculer de façon efficace et exacte avec des nombres entiers, des fractions et des nombres décimaux.</translation>
    </message>
    <message>
        <source>All standards/goals are as published publicly July 2004.</source>
        <translation>Toutes les normes et tous les objectifs sont cités tels que publiés en juillet 2004.</translation>
    </message>
</context>
<context>
    <name>wHelp</name>
    <message>
        <source>General Information</source>
        <translation>Informations générales</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Configuration requise</translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation>Quoi de neuf&#xa0;?</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Questions fréquentes</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Utilisation et diffusion</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Autres titres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>help text</source>
        <translation>texte d&apos;aide</translation>
    </message>
    <message>
        <source>The text of the chosen help topic</source>
        <translation>Le texte du sujet d&apos;aide choisi</translation>
    </message>
    <message>
        <source>Link: opens the program&apos;s web page in the browser</source>
        <translation>Lien&#xa0;: ouvre la page web du programme dans le navigateur</translation>
    </message>
    <message>
        <source>Link: shows this help topic</source>
        <translation>Lien&#xa0;: affiche ce sujet d&apos;aide</translation>
    </message>
</context>
<context>
    <name>wLongDivTip</name>
    <message>
        <source>Tips for Long Division Practice</source>
        <translation>Astuces pour la division posée</translation>
    </message>
    <message>
        <source>After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key and press the TAB key to move to a previous blank.

Fill in all blanks when doing Long Division Practice.  The program will not check your answer until all blanks have been filled in.  Any incorrect blank will result in the problem being counted as wrong.

Remember division is the reverse of multiplication.   It&apos;s often easier to arrive at a solution when you convert a division problem to it&apos;s equivalent multiplication problem.

Take your time and practice, practice, practice.  Good luck!

</source>
        <translation>Quand tu as rempli une case, appuie sur la touche TAB pour passer à la suivante. Garde la touche MAJ enfoncée et appuie sur TAB pour revenir à la précédente.

Remplis toutes les cases. Le programme ne vérifie ta réponse que lorsque toutes les cases sont remplies. Une seule case fausse, et le calcul compte comme faux.

Souviens-toi que la division est l&apos;inverse de la multiplication. Il est souvent plus facile de trouver la réponse en pensant à la multiplication qui correspond.

Prends ton temps et entraîne-toi souvent. Bonne chance&#xa0;!

</translation>
    </message>
</context>
<context>
    <name>wLongDivTip2</name>
    <message>
        <source>Tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key and press the TAB key to move to a previous blank.

Remainders will never be greater than the divisor.  Remainders can be 0.

Fill in all blanks when doing Long Division Practice.  The program will not check your answer until all blanks have been filled in.  Any incorrect blank will result in the problem being counted as wrong.</source>
        <translation>Quand tu as rempli une case, appuie sur la touche TAB pour passer à la suivante. Garde la touche MAJ enfoncée et appuie sur TAB pour revenir à la précédente.

Le reste est toujours plus petit que le diviseur. Le reste peut être 0.

Remplis toutes les cases. Le programme ne vérifie ta réponse que lorsque toutes les cases sont remplies. Une seule case fausse, et le calcul compte comme faux.</translation>
    </message>
</context>
</TS>
