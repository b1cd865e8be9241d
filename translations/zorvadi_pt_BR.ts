<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>App</name>
    <message>
        <source>This version of this program requires Mac OS X 10.7 or higher.  Please visit the program home page at %1 for information about other versions of this program.</source>
        <extracomment>%1 is the program&apos;s web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>Certificate of Achievement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Collector</name>
    <message>
        <source>cannot listen on port %1 (%2); another program may hold it without sharing it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot join the group&apos;s network address %1 (%2); is this computer on a network?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>network error (%1); still listening.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another tallibox already writes to it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Questions: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions Remaining: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>What a screen reader says for a problem: &quot;72 divided by 9&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Zorvadi Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise Mistakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name printed on the certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time of the results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the name section, to print a certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets up another round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quits Zorvadi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts a round of the problems you answered wrongly, in a new order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the name section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the certificate; takes the Return key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time and Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>private round reports (command 511) arrive, the first from %1, and this collector cannot read them: it has no class passphrase. Give it the key file with the passphrase on line 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n reports wait to be stored; more are lost, and counted, until storing works again.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>cannot store reports in %1: %2. They wait in memory (at most %3) and are tried again every %4 seconds and with the next report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reports are stored again; none was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>reports are stored again; %n were lost while they could not be.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dropped %n private round report(s) that could not be opened or read (the last: %2); %3 since the start.</source>
        <extracomment>%n reports dropped since the last note; %2 why the last was dropped and where it came from; %3 how many since tallibox started.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LongDivisionWindow</name>
    <message>
        <source>quotient, tens digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tens digit of the quotient, above the dividend&apos;s tens digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quotient, ones digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ones digit of the quotient, above the dividend&apos;s ones digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The divisor times the tens digit of the quotient, under the dividend&apos;s tens digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dividend&apos;s tens digit less the first product, with the ones digit brought down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The divisor times the ones digit of the quotient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first difference less the second product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remainder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remainder, beside the quotient after the letter r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions Remaining:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check My Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blanks that were filled incorrectly have been corrected and are displayed in red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dividend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The divisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks every blank of the working; takes the Return key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the correct answer, then goes on to the next problem; takes the Return key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows tips for long division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Correct Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: fill in every blank, then press Return.</source>
        <extracomment>%1 is the problem as a screen reader says it (&quot;72 divided by 9&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 = %3 r %4</source>
        <extracomment>A problem with its answer and remainder: &quot;92 / 8 = 11 r 4&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 = %3</source>
        <extracomment>A problem with its answer: &quot;81 / 3 = 27&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All blanks must be filled in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right! Next: %1.</source>
        <extracomment>%1 is the next problem as a screen reader says it (&quot;72 divided by 9&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not right. Press Return to show the correct answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The correct answer was %1. Corrected: %2. Press Return to go on.</source>
        <extracomment>%1 is the problem with its answer (&quot;92 / 8 = 11 r 4&quot;), %2 the blanks corrected (&quot;first product; remainder&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Division </source>
        <extracomment>The window&apos;s title; English ends it with a blank.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Division with Remainders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Simple Division Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions Remaining:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The correct answer was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>because</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks the answer; takes the Return key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The correct answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check by multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes on to the next problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes on to the next problem; takes the Return key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 = </source>
        <extracomment>The problem before the answer field: dividend, divisor, as a pupil writes them (&quot;72 / 9 = &quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 = %3</source>
        <extracomment>The correct fact: dividend, divisor, quotient (&quot;72 / 9 = 8&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 X %2 = %3</source>
        <extracomment>The check by multiplication: divisor times quotient is the dividend (&quot;9 X 8 = 72&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is %1? Type the answer, then press Return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not right: the correct answer was %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Return to go on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow3</name>
    <message>
        <source>r</source>
        <extracomment>The letter before the remainder, beside the quotient (one letter: the box is narrow).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>End This Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Zorvadi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zorvadi Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zorvadi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Educational Goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads each problem aloud, and whether your answer was right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Phrases</name>
    <message>
        <source>Not right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 divided by %2.</source>
        <extracomment>Read aloud: %1 and %2 are numbers in words (&quot;Seventy-two divided by nine.&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 divided by %2 is %3.</source>
        <extracomment>Read aloud: dividend, divisor and quotient in words (&quot;Seventy-two divided by nine is eight.&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tens digit of the quotient should be %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ones digit of the quotient should be %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first product is wrong: %1 times %2 is %3.</source>
        <extracomment>Read aloud: divisor, tens digit of the quotient and their product in words (&quot;seven times one is seven&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first difference should be %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second product is wrong: %1 times %2 is %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second difference is wrong: %1 take away %2 is %3.</source>
        <extracomment>Read aloud: the first difference, the second product and what is left, in words (&quot;twelve take away eight is four&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remainder should be %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 divided by %2 is %3, remainder %4.</source>
        <extracomment>Read aloud: dividend, divisor, quotient and remainder in words (&quot;Ninety-two divided by eight is eleven, remainder four.&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingArea</name>
    <message>
        <source>[The rest of this text is left out: only its first %1 characters are shown.]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>You scored __ out of __ questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>practicing _____.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your time was __ seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You scored %1 out of %2 questions</source>
        <extracomment>The first result line: %1 problems right of the %2 in the round (at least 10). No full stop.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>practicing your mistakes.</source>
        <extracomment>The second result line after a round of the problems missed before; it follows the first line (&quot;You scored 3 out of 4 questions&quot;) on the score report.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>practicing simple division.</source>
        <extracomment>The second result line; it follows the first (&quot;You scored 9 out of 10 questions&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>practicing long division with no remainders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>practicing long division with remainders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Your time was %n seconds.</source>
        <extracomment>The round took %n seconds, under a minute. English says &quot;seconds&quot; for 1 as well.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Your time was %1:%2.</source>
        <extracomment>The round took %1 minutes and %2 seconds (&quot;2:05&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your time was %1:%2:%3.</source>
        <extracomment>The round took %1 hours, %2 minutes and %3 seconds (&quot;1:00:05&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoundClock</name>
    <message>
        <source>Time: 1 Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Time: %n Seconds</source>
        <extracomment>The round clock under a minute: %n seconds, never 1 (which has a text of its own).</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Time  %1</source>
        <extracomment>The round clock under an hour: %1 is minutes and seconds (&quot;12:05&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: 1 Hour %1</source>
        <extracomment>The round clock in its second hour: %1 is minutes and seconds (&quot;7:03&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Time: %n Hours %1</source>
        <extracomment>The round clock from 2 hours on: %n hours, never 1 (which has a text of its own); %1 is minutes and seconds (&quot;10:30&quot;).</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Read Aloud needs a speech voice; none was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Aloud needs a sound output; none was found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>another tallibox is storing into %1 (process %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another tallibox is storing into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the lock file %1.lock beside the store (%2), so this tallibox may only read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the store %1 is open for reading only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the folder %1 for the store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder of %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a store file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is read-only: nothing could be stored in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist yet (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed (Debian: libqt6sql6-sqlite).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (Debian: libqt6sql6-psql).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds tables of something else and is not a tallibox store; give an empty database or a new file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was made by a newer tallibox (store version %2; this one knows up to %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is at store version %2, older than this tallibox&apos;s %3, and only a writer may bring it up to date (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot use %1: the database&apos;s encoding is %2, and a store needs UTF8 (createdb -E UTF8 -T template0 ...).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a round without an id is not stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot store round %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot store round %1 in %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot store a score report in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read round %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round %1 has a problem whose answer is not a list of texts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round %1 is not in the store.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreLocation</name>
    <message>
        <source>a password does not belong in the store&apos;s URL, where anyone listing processes could read it: put it into ~/.pgpass (or the file PGPASSFILE names), or let the server know the login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PostgreSQL URL is not usable: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a valid URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has a fragment (#...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port must be from 1 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names no database (postgresql://host/DATABASE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the path must be the database&apos;s name alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1= is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the host is given twice, before the database and as host=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>host= must be the absolute folder of the server&apos;s Unix socket; a host name goes before the database: postgresql://HOST/db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sslmode= must be one of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connect_timeout= must be a number of seconds from 1 to 3600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown parameter &quot;%1&quot; (known: host, port, sslmode, connect_timeout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown kind of store &quot;%1://&quot;: give a file name or a postgresql:// URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a PostgreSQL store is written postgresql://host/database or postgresql:///database?host=/socket/folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no data folder for the default store; give one with --db FILE.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chooseLevel</name>
    <message>
        <source>Number of Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long with Remainders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zorvadi round set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the number of problems, the kind of problems and whether the clock runs, then press Return to begin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n problems in the round</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>How many problems the round has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which kind of problem the round uses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the round clock runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division facts such as 72 / 9, answered with the quotient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long division without remainder: fill in every blank of the working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long division with a remainder: fill in every blank of the working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The round clock runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The round has no clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts the round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program logo</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no key file at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read a group from %1: it must have a second line, and neither of its first two lines may be longer than 64 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a text file (it has NUL bytes in its first three lines, or its line 2 or 3 is not valid UTF-8 or UTF-16), so Zorvadi sends no reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the group on line 2 of %1 is shorter than %2 characters, so Zorvadi sends no reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the class passphrase on line 3 of %1 is shorter than %2 characters, so Zorvadi sends no reports; make it longer, or leave line 3 out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line 3 of %1 is longer than 64 KiB, so it is no class passphrase and Zorvadi sends no reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the group (line 2) and the class passphrase (line 3, if any) from this key file (TalliboxKeyFile).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen in this group (the key file&apos;s line 2); private reports cannot be read then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the reports in this SQLite file, or the PostgreSQL database of a postgresql:// URL (default: %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also add each report as a row at the end of this CSV file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen on this port (default %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (see tallibox --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see tallibox --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give either --key-file or --group (see tallibox --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the group name must have at least %1 characters, or Zorvadi sends no reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the store %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another tallibox already keeps reports in %1; stop it, or give this one another store with --db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the class key (not enough memory?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot watch for Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>listening for Zorvadi reports in group &quot;%1&quot; (address %2, port %3). Stop with Ctrl+C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keeping reports in %1; %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>private reports are opened with the class passphrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>without the class passphrase, private reports cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For program updates and more information, visit us online at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send questions or comments to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zorvadi Developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maker&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link: opens the program&apos;s web page in the browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link: writes a message to the support address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link: opens the score collector&apos;s web page in the browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestro Tallibox compatibility is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teachers and Parents, Collect score results from Zorvadi automatically with the free Kestro Tallibox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zorvadi version </source>
        <extracomment>Followed by the version number (&quot;Zorvadi version 3.3&quot;); English ends it with a blank.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wEdGoals</name>
    <message>
        <source>Educational Goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>educational goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The educational goals that Zorvadi supports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zorvadi supports achieving these state and national educational goals: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> National Council of the Teachers of Math Standards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Grades 3-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> * Understand what happens to whole numbers when they are multiplied or divided.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> * Become fluent with the basic multiplication and division facts and use them to work out related problems in your head.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Florida Sunshine State Standards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 1. Understand and explain how the operations act on whole numbers, decimals and fractions, including how multiplication and division undo each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 3. Add, subtract, multiply and divide to solve problems from everyday life, working in your head, with paper and pencil, or with a calculator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illinois State Goal for Education</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 6.B.1 Early Elementary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Solve one-step and two-step problems with whole numbers using addition, subtraction, multiplication and division.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 6.B.2 Late Elementary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Solve one-step and two-step problems with whole numbers, fractions and decimals using addition, subtraction, multiplication and division.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tennessee Mathematics Curriculum Standards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifth Grade and Sixth Grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning Expectation 1.3 - Solve problems, compute fluently and make reasonable estimates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifth Grade Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5.1.spi.4. Add, subtract, multiply and divide whole numbers, where multipliers and divisors have no more than two digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixth Grade Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6.1.spi.9. Compute efficiently and accurately with whole numbers, fractions and decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All standards/goals are as published publicly July 2004.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wHelp</name>
    <message>
        <source>General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text of the chosen help topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link: opens the program&apos;s web page in the browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link: shows this help topic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wLongDivTip</name>
    <message>
        <source>Tips for Long Division Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key and press the TAB key to move to a previous blank.

Fill in all blanks when doing Long Division Practice.  The program will not check your answer until all blanks have been filled in.  Any incorrect blank will result in the problem being counted as wrong.

Remember division is the reverse of multiplication.   It&apos;s often easier to arrive at a solution when you convert a division problem to it&apos;s equivalent multiplication problem.

Take your time and practice, practice, practice.  Good luck!

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wLongDivTip2</name>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key and press the TAB key to move to a previous blank.

Remainders will never be greater than the divisor.  Remainders can be 0.

Fill in all blanks when doing Long Division Practice.  The program will not check your answer until all blanks have been filled in.  Any incorrect blank will result in the problem being counted as wrong.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
