<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>App</name>
    <message>
        <source>This version of this program requires Mac OS X 10.7 or higher.  Please visit the program home page at %1 for information about other versions of this program.</source>
        <extracomment>%1 is the program&apos;s web address.</extracomment>
        <translation>Esta versión del programa necesita Mac OS X 10.7 o posterior.  Visita la página del programa en %1 para informarte sobre otras versiones de este programa.</translation>
    </message>
</context>
<context>
    <name>BoardDialogs</name>
    <message>
        <source>Tallibox Class Board</source>
        <extracomment>The title of the board&apos;s messages: the program&apos;s name.</extracomment>
        <translation>Panel de clase de Tallibox</translation>
    </message>
</context>
<context>
    <name>BoardText</name>
    <message numerus="yes">
        <source>… (%n characters in all)</source>
        <extracomment>After a tooltip&apos;s text cut at 4096 characters: how long the whole text is.</extracomment>
        <translation>
            <numerusform>… (%n carácter en total)</numerusform>
            <numerusform>… (%n caracteres en total)</numerusform>
        </translation>
    </message>
    <message>
        <source>simple division</source>
        <extracomment>The kind of problems a round asked, in a table cell or a sentence.</extracomment>
        <translation>división sencilla</translation>
    </message>
    <message>
        <source>long division</source>
        <translation>división larga</translation>
    </message>
    <message>
        <source>long division with remainders</source>
        <translation>división larga con resto</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The kind of problems of a round whose report named none.</extracomment>
        <translation>tipo desconocido</translation>
    </message>
    <message>
        <source>quotient digit</source>
        <extracomment>The steps of long division a wrong answer first went wrong in; they follow &quot;at the&quot; in &quot;The 3 problems first wrong at the quotient digit:&quot;.</extracomment>
        <translation>cifra del cociente</translation>
    </message>
    <message>
        <source>product</source>
        <translation>producto</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>diferencia</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>respuesta</translation>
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
        <translation>Panel de clase de Tallibox: %1</translation>
    </message>
    <message>
        <source>Views of the class</source>
        <translation>Vistas de la clase</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <extracomment>A tab: the pupils seen today.</extracomment>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>&amp;Pupil</source>
        <extracomment>Tabs: one pupil over time; what the class should practise; the class summary.</extracomment>
        <translation>A&amp;lumno</translation>
    </message>
    <message>
        <source>What to pr&amp;actise</source>
        <translation>Qué &amp;practicar</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Resumen</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>What to practise</source>
        <translation>Qué practicar</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Export View as CSV…</source>
        <translation>&amp;Exportar vista como CSV…</translation>
    </message>
    <message>
        <source>&amp;Print Class Summary…</source>
        <translation>&amp;Imprimir resumen de la clase…</translation>
    </message>
    <message>
        <source>Save Class Summary as P&amp;DF…</source>
        <translation>Guardar resumen de la clase como P&amp;DF…</translation>
    </message>
    <message>
        <source>Choose &amp;Key File…</source>
        <translation>Elegir archivo de &amp;clave…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <comment>menu</comment>
        <extracomment>The View menu&apos;s entries, one for each tab.</extracomment>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>&amp;Pupil</source>
        <comment>menu</comment>
        <translation>A&amp;lumno</translation>
    </message>
    <message>
        <source>What to Pr&amp;actise</source>
        <translation>Qué &amp;practicar</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <comment>menu</comment>
        <translation>&amp;Resumen</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>P&amp;upil</source>
        <translation>Alu&amp;mno</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>Cambiar &amp;nombre…</translation>
    </message>
    <message>
        <source>&amp;Merge Into…</source>
        <translation>&amp;Fusionar con…</translation>
    </message>
    <message>
        <source>&amp;Keep a Spelling Apart…</source>
        <translation>&amp;Separar una grafía…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About Tallibox Class Board</source>
        <translation>&amp;Acerca del Panel de clase de Tallibox</translation>
    </message>
    <message>
        <source>Tallibox Class Board %1

Shows the rounds Zorvadi&apos;s pupils play: who has finished today, each pupil over the weeks, and which facts and steps the class should practise. It listens on the local network like tallibox and keeps every round in the store %2. It never sends anything.

%3</source>
        <extracomment>The About box: %1 is the version, %2 the store (a file or a database), %3 the copyright.</extracomment>
        <translation>Panel de clase de Tallibox %1

Muestra las rondas que hacen los alumnos con Zorvadi: quién ha terminado hoy, cómo avanza cada alumno a lo largo de las semanas y qué divisiones y qué pasos debe practicar la clase. Escucha en la red local como tallibox y guarda cada ronda en el almacén %2. Nunca envía nada.

%3</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot; at %2</source>
        <extracomment>%1 is the class&apos;s group, %2 the multicast address it is heard at.</extracomment>
        <translation>Grupo «%1» en %2</translation>
    </message>
    <message>
        <source>Group &quot;%1&quot;</source>
        <translation>Grupo «%1»</translation>
    </message>
    <message>
        <source>listening</source>
        <extracomment>In the status line: the board hears the pupils&apos; rounds.</extracomment>
        <translation>escuchando</translation>
    </message>
    <message>
        <source>reading only (%1); looking for new rounds every %2 s</source>
        <extracomment>In the status line: %1 says why (another collector keeps the store), %2 is seconds.</extracomment>
        <translation>solo lectura (%1); busca rondas nuevas cada %2 s</translation>
    </message>
    <message>
        <source>not listening: %1</source>
        <translation>no escucha: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds today</source>
        <extracomment>In the status line: the rounds that arrived today.</extracomment>
        <translation>
            <numerusform>%n ronda hoy</numerusform>
            <numerusform>%n rondas hoy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n messages refused</source>
        <extracomment>In the status line: datagrams refused (forged, or not readable) since the board started.</extracomment>
        <translation>
            <numerusform>%n mensaje rechazado</numerusform>
            <numerusform>%n mensajes rechazados</numerusform>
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
        <translation>error: %1</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <extracomment>The title row of an exported CSV file; %1 is the day (2026-05-05).</extracomment>
        <translation>Hoy, %1</translation>
    </message>
    <message>
        <source>Rounds of %1, %2 to %3</source>
        <extracomment>The title row of an exported CSV file: %1 is the pupil, %2 and %3 the first and last day.</extracomment>
        <translation>Rondas de %1, del %2 al %3</translation>
    </message>
    <message>
        <source>the class</source>
        <extracomment>Whose rounds an exported table counts, as %1 of the titles below: all pupils.</extracomment>
        <translation>la clase</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The days an exported table counts, as %2 of the titles below: the first and last day.</extracomment>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>Simple division facts missed/asked by %1, %2 (rows: divisor, columns: quotient)</source>
        <extracomment>The title rows of an exported CSV file: %1 is &quot;the class&quot; or a pupil, %2 the days.</extracomment>
        <translation>Divisiones sencillas de %1 falladas/preguntadas, %2 (filas: divisor, columnas: cociente)</translation>
    </message>
    <message>
        <source>Facts beyond the grid</source>
        <translation>Divisiones fuera de la cuadrícula</translation>
    </message>
    <message>
        <source>Long division: first wrong step, %1, %2</source>
        <translation>División larga: primer paso erróneo, %1, %2</translation>
    </message>
    <message>
        <source>Problems behind the chosen step</source>
        <translation>Problemas del paso elegido</translation>
    </message>
    <message>
        <source>Class summary, %1 to %2</source>
        <extracomment>The title row of an exported CSV file: %1 and %2 are the first and last day.</extracomment>
        <translation>Resumen de la clase, del %1 al %2</translation>
    </message>
    <message>
        <source>Export View as CSV</source>
        <extracomment>The file dialog&apos;s filter; keep &quot;(*.csv)&quot; as it is.</extracomment>
        <translation>Exportar vista como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Class Summary as PDF</source>
        <extracomment>The file dialog&apos;s filter; keep &quot;(*.pdf)&quot; as it is.</extracomment>
        <translation>Guardar resumen de la clase como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Choose a pupil first.</source>
        <translation>Primero hay que elegir un alumno.</translation>
    </message>
    <message>
        <source>Rename Pupil</source>
        <translation>Cambiar nombre del alumno</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Nombre nuevo para «%1»:</translation>
    </message>
    <message>
        <source>Choose a pupil first; there must be another to merge into.</source>
        <translation>Primero hay que elegir un alumno; tiene que haber otro con el que fusionarlo.</translation>
    </message>
    <message>
        <source>Merge Pupil</source>
        <extracomment>%1 is the pupil chosen; the pupil to merge into is chosen from a list below this text.</extracomment>
        <translation>Fusionar alumno</translation>
    </message>
    <message>
        <source>Merge &quot;%1&quot; into (every round of both is then one pupil&apos;s):</source>
        <translation>Fusionar «%1» con (todas las rondas de ambos pasan a ser de un solo alumno):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no other spelling.</source>
        <translation>«%1» no tiene otra grafía.</translation>
    </message>
    <message>
        <source>Keep a Spelling Apart</source>
        <translation>Separar una grafía</translation>
    </message>
    <message>
        <source>Which spelling of &quot;%1&quot; is a pupil of its own again?</source>
        <translation>¿Qué grafía de «%1» vuelve a ser un alumno aparte?</translation>
    </message>
    <message>
        <source>Choose the Class&apos;s Key File</source>
        <translation>Elegir el archivo de clave de la clase</translation>
    </message>
    <message>
        <source>%1 is not a key file: its second line must be a group name of at least 5 characters.</source>
        <translation>%1 no es un archivo de clave: su segunda línea debe ser un nombre de grupo de al menos 5 caracteres.</translation>
    </message>
    <message>
        <source>From its next start the board listens in the group &quot;%1&quot;.</source>
        <translation>A partir del próximo inicio, el panel escucha en el grupo «%1».</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <source>Certificate of Achievement</source>
        <translation>Diploma de reconocimiento</translation>
    </message>
</context>
<context>
    <name>ClassQueries</name>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the store (a file or a database), %2 the database&apos;s reason.</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>names are kept by the board that stores the rounds (%1).</source>
        <extracomment>%1 says why this board does not store the rounds (&quot;another tallibox is storing into ...&quot;).</extracomment>
        <translation>los nombres solo se pueden cambiar en el panel que guarda las rondas (%1).</translation>
    </message>
    <message>
        <source>a pupil&apos;s name cannot be empty.</source>
        <translation>el nombre de un alumno no puede estar vacío.</translation>
    </message>
    <message>
        <source>cannot keep the name in %1: %2</source>
        <extracomment>%1 is the store (a file or a database), %2 the database&apos;s reason.</extracomment>
        <translation>no se puede guardar el nombre en %1: %2</translation>
    </message>
</context>
<context>
    <name>ClassSummary</name>
    <message>
        <source>%1 ÷ %2 = %3: missed %4 of %5</source>
        <extracomment>A fact of simple division (%1 ÷ %2 = %3), missed %4 of the %5 times it was asked. The class table shows what comes before the colon.</extracomment>
        <translation>%1 ÷ %2 = %3: %4 fallos de %5</translation>
    </message>
    <message>
        <source>Group %1, %2 to %3</source>
        <extracomment>Under a printed page&apos;s title: %1 is the class&apos;s group, %2 and %3 the first and last day.</extracomment>
        <translation>Grupo %1, del %2 al %3</translation>
    </message>
    <message>
        <source>Class summary</source>
        <extracomment>The title of the printed class summary.
----------
The PDF file&apos;s title and the program that made it, in its properties.</extracomment>
        <translation>Resumen de la clase</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>The columns of the printed class table, narrow: the pupil, the rounds, the right answers of simple division, long division and long division with remainders, seconds per problem, and the fact missed most.</extracomment>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Sencilla</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Larga</translation>
    </message>
    <message>
        <source>Remainders</source>
        <translation>Con resto</translation>
    </message>
    <message>
        <source>s/problem</source>
        <translation>s/problema</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>Más fallada</translation>
    </message>
    <message>
        <source>No rounds in these days.</source>
        <translation>No hay rondas en estos días.</translation>
    </message>
    <message>
        <source>Simple, Long, Remainders: right answers in percent (rounds).</source>
        <extracomment>The note under the printed class table; the three names are its column names.</extracomment>
        <translation>Sencilla, Larga, Con resto: respuestas correctas en porcentaje (rondas).</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>The columns of a pupil&apos;s printed page: the kind of problems, its rounds, the right answers.</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Seconds per problem: %1</source>
        <translation>Segundos por problema: %1</translation>
    </message>
    <message>
        <source>Simple division facts missed most</source>
        <translation>Divisiones sencillas más falladas</translation>
    </message>
    <message>
        <source>None missed.</source>
        <translation>Ninguna fallada.</translation>
    </message>
    <message>
        <source>Long division: first wrong step</source>
        <translation>División larga: primer paso erróneo</translation>
    </message>
    <message>
        <source>No long division answered wrong.</source>
        <translation>Ninguna división larga con respuesta errónea.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n problems</source>
        <extracomment>A step of long division (%1, &quot;quotient digit&quot;) and the %n problems first wrong at it.</extracomment>
        <translation>
            <numerusform>%1: %n problema</numerusform>
            <numerusform>%1: %n problemas</numerusform>
        </translation>
    </message>
    <message>
        <source>The last rounds</source>
        <translation>Las últimas rondas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A round&apos;s score: %1 right of %2 problems.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Class summary: no rounds in these days</source>
        <translation>Resumen de la clase: no hay rondas en estos días</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be written (from the system).</extracomment>
        <translation>no se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>Tallibox Class Board</source>
        <translation>Panel de clase de Tallibox</translation>
    </message>
    <message>
        <source>cannot write %1.</source>
        <translation>no se puede escribir en %1.</translation>
    </message>
</context>
<context>
    <name>Collector</name>
    <message>
        <source>cannot listen on port %1 (%2); another program may hold it without sharing it.</source>
        <translation>no se puede escuchar en el puerto %1 (%2); puede que otro programa lo ocupe sin compartirlo.</translation>
    </message>
    <message>
        <source>cannot join the group&apos;s network address %1 (%2); is this computer on a network?</source>
        <translation>no se puede unir a la dirección de red del grupo %1 (%2); ¿está este equipo conectado a una red?</translation>
    </message>
    <message>
        <source>network error (%1); still listening.</source>
        <translation>error de red (%1); se sigue escuchando.</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file, %2 why it cannot be written (from the system).</extracomment>
        <translation>no se puede escribir en %1: %2</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO (tubería con nombre)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>otro tipo de archivo</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>another tallibox already writes to it</source>
        <translation>otro tallibox ya escribe en él</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Total Questions: %1</source>
        <translation>Total de preguntas: %1</translation>
    </message>
    <message>
        <source>Questions Remaining: %1</source>
        <translation>Preguntas restantes: %1</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>What a screen reader says for a problem: &quot;72 divided by 9&quot;.</extracomment>
        <translation>%1 entre %2</translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Zorvadi Results</source>
        <translation>Resultados de Zorvadi</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Practise Mistakes</source>
        <translation>Repasar errores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>your name</source>
        <translation>tu nombre</translation>
    </message>
    <message>
        <source>The name printed on the certificate</source>
        <translation>El nombre que se imprime en el diploma</translation>
    </message>
    <message>
        <source>Date and time of the results</source>
        <translation>Fecha y hora de los resultados</translation>
    </message>
    <message>
        <source>Opens the name section, to print a certificate</source>
        <translation>Abre el apartado del nombre, para imprimir un diploma</translation>
    </message>
    <message>
        <source>Sets up another round</source>
        <translation>Prepara otra ronda</translation>
    </message>
    <message>
        <source>Quits Zorvadi</source>
        <translation>Cierra Zorvadi</translation>
    </message>
    <message>
        <source>Prints the certificate</source>
        <translation>Imprime el diploma</translation>
    </message>
    <message>
        <source>Starts a round of the problems you answered wrongly, in a new order</source>
        <translation>Empieza una ronda con los problemas que has fallado, en otro orden</translation>
    </message>
    <message>
        <source>Opens the name section</source>
        <translation>Abre el apartado del nombre</translation>
    </message>
    <message>
        <source>Prints the certificate; takes the Return key</source>
        <translation>Imprime el diploma; se activa con la tecla Intro</translation>
    </message>
    <message>
        <source>Time and Date</source>
        <translation>Fecha y hora</translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>private round reports (command 511) arrive, the first from %1, and this collector cannot read them: it has no class passphrase. Give it the key file with the passphrase on line 3.</source>
        <translation>llegan informes privados de ronda (comando 511), el primero desde %1, y este colector no puede leerlos: no tiene la contraseña de la clase. Dale el archivo de clave con la contraseña en la línea 3.</translation>
    </message>
    <message numerus="yes">
        <source>%n reports wait to be stored; more are lost, and counted, until storing works again.</source>
        <translation>
            <numerusform>%n informe espera a guardarse; los siguientes se pierden, y se cuentan, hasta que se pueda volver a guardar.</numerusform>
            <numerusform>%n informes esperan a guardarse; los siguientes se pierden, y se cuentan, hasta que se pueda volver a guardar.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot store reports in %1: %2. They wait in memory (at most %3) and are tried again every %4 seconds and with the next report.</source>
        <translation>no se pueden guardar informes en %1: %2. Esperan en memoria (%3 como máximo) y se vuelven a intentar cada %4 segundos y con el siguiente informe.</translation>
    </message>
    <message>
        <source>reports are stored again; none was lost.</source>
        <translation>los informes se vuelven a guardar; no se ha perdido ninguno.</translation>
    </message>
    <message numerus="yes">
        <source>reports are stored again; %n were lost while they could not be.</source>
        <translation>
            <numerusform>los informes se vuelven a guardar; se ha perdido %n mientras no se podían guardar.</numerusform>
            <numerusform>los informes se vuelven a guardar; se han perdido %n mientras no se podían guardar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dropped %n private round report(s) that could not be opened or read (the last: %2); %3 since the start.</source>
        <extracomment>%n reports dropped since the last note; %2 why the last was dropped and where it came from; %3 how many since tallibox started.</extracomment>
        <translation>
            <numerusform>se ha descartado %n informe privado de ronda que no se pudo abrir ni leer (el último: %2); %3 desde el inicio.</numerusform>
            <numerusform>se han descartado %n informes privados de ronda que no se pudieron abrir ni leer (el último: %2); %3 desde el inicio.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyFile</name>
    <message>
        <source>there is no key file</source>
        <translation>no hay ningún archivo de clave</translation>
    </message>
    <message>
        <source>the key file cannot be read</source>
        <translation>no se puede leer el archivo de clave</translation>
    </message>
    <message>
        <source>the key file has no second line, or a line longer than 64 KiB</source>
        <translation>el archivo de clave no tiene segunda línea, o tiene una línea de más de 64 KiB</translation>
    </message>
    <message>
        <source>the key file is not a text file (it has NUL bytes in its first three lines, or its line 2 or 3 is not valid UTF-8 or UTF-16)</source>
        <translation>el archivo de clave no es un archivo de texto (tiene bytes NUL en sus tres primeras líneas, o su línea 2 o 3 no es UTF-8 ni UTF-16 válido)</translation>
    </message>
    <message>
        <source>the group on line 2 of the key file is shorter than %1 characters</source>
        <translation>el grupo de la línea 2 del archivo de clave tiene menos de %1 caracteres</translation>
    </message>
    <message>
        <source>the class passphrase on line 3 of the key file is shorter than %1 characters</source>
        <translation>la contraseña de la clase en la línea 3 del archivo de clave tiene menos de %1 caracteres</translation>
    </message>
    <message>
        <source>line 3 of the key file is longer than 64 KiB</source>
        <translation>la línea 3 del archivo de clave supera los 64 KiB</translation>
    </message>
</context>
<context>
    <name>LongDivisionWindow</name>
    <message>
        <source>quotient, tens digit</source>
        <translation>cociente, cifra de las decenas</translation>
    </message>
    <message>
        <source>The tens digit of the quotient, above the dividend&apos;s tens digit</source>
        <translation>La cifra de las decenas del cociente, encima de las decenas del dividendo</translation>
    </message>
    <message>
        <source>quotient, ones digit</source>
        <translation>cociente, cifra de las unidades</translation>
    </message>
    <message>
        <source>The ones digit of the quotient, above the dividend&apos;s ones digit</source>
        <translation>La cifra de las unidades del cociente, encima de las unidades del dividendo</translation>
    </message>
    <message>
        <source>first product</source>
        <translation>primer producto</translation>
    </message>
    <message>
        <source>The divisor times the tens digit of the quotient, under the dividend&apos;s tens digit</source>
        <translation>El divisor por la cifra de las decenas del cociente, debajo de las decenas del dividendo</translation>
    </message>
    <message>
        <source>first difference</source>
        <translation>primera diferencia</translation>
    </message>
    <message>
        <source>The dividend&apos;s tens digit less the first product, with the ones digit brought down</source>
        <translation>Las decenas del dividendo menos el primer producto, con la cifra de las unidades bajada</translation>
    </message>
    <message>
        <source>second product</source>
        <translation>segundo producto</translation>
    </message>
    <message>
        <source>The divisor times the ones digit of the quotient</source>
        <translation>El divisor por la cifra de las unidades del cociente</translation>
    </message>
    <message>
        <source>second difference</source>
        <translation>segunda diferencia</translation>
    </message>
    <message>
        <source>The first difference less the second product</source>
        <translation>La primera diferencia menos el segundo producto</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>The remainder, beside the quotient after the letter r</source>
        <translation>El resto, junto al cociente, después de la letra r</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Total de preguntas:</translation>
    </message>
    <message>
        <source>Questions Remaining:</source>
        <translation>Preguntas restantes:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Check My Work</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Blanks that were filled incorrectly have been corrected and are displayed in red.</source>
        <translation>Las casillas mal rellenadas se han corregido y se muestran en rojo.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>The dividend</source>
        <translation>El dividendo</translation>
    </message>
    <message>
        <source>The divisor</source>
        <translation>El divisor</translation>
    </message>
    <message>
        <source>Checks every blank of the working; takes the Return key</source>
        <translation>Comprueba todas las casillas de la operación; se activa con la tecla Intro</translation>
    </message>
    <message>
        <source>Shows the correct answer, then goes on to the next problem; takes the Return key</source>
        <translation>Muestra la respuesta correcta y luego pasa al siguiente problema; se activa con la tecla Intro</translation>
    </message>
    <message>
        <source>Shows tips for long division</source>
        <translation>Muestra consejos para la división larga</translation>
    </message>
    <message>
        <source>Show Correct Answer</source>
        <translation>Ver respuesta correcta</translation>
    </message>
    <message>
        <source>%1: fill in every blank, then press Return.</source>
        <extracomment>%1 is the problem as a screen reader says it (&quot;72 divided by 9&quot;).</extracomment>
        <translation>%1: rellena todas las casillas y pulsa Intro.</translation>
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
        <translation>Hay que rellenar todas las casillas.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Right! Next: %1.</source>
        <extracomment>%1 is the next problem as a screen reader says it (&quot;72 divided by 9&quot;).</extracomment>
        <translation>¡Correcto! Siguiente: %1.</translation>
    </message>
    <message>
        <source>Not right. Press Return to show the correct answer.</source>
        <translation>No es correcto. Pulsa Intro para ver la respuesta correcta.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>The correct answer was %1. Corrected: %2. Press Return to go on.</source>
        <extracomment>%1 is the problem with its answer (&quot;92 / 8 = 11 r 4&quot;), %2 the blanks corrected (&quot;first product; remainder&quot;).</extracomment>
        <translation>La respuesta correcta era %1. Casillas corregidas: %2. Pulsa Intro para seguir.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Long Division </source>
        <extracomment>The window&apos;s title; English ends it with a blank.</extracomment>
        <translation>División larga </translation>
    </message>
    <message>
        <source>Long Division with Remainders</source>
        <translation>División larga con resto</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Simple Division Practice</source>
        <translation>Práctica de división sencilla</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Total de preguntas:</translation>
    </message>
    <message>
        <source>Questions Remaining:</source>
        <translation>Preguntas restantes:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The correct answer was</source>
        <translation>La solución era</translation>
    </message>
    <message>
        <source>because</source>
        <translation>porque</translation>
    </message>
    <message>
        <source>your answer</source>
        <translation>tu respuesta</translation>
    </message>
    <message>
        <source>The problem</source>
        <translation>El problema</translation>
    </message>
    <message>
        <source>Checks the answer</source>
        <translation>Comprueba la respuesta</translation>
    </message>
    <message>
        <source>Checks the answer; takes the Return key</source>
        <translation>Comprueba la respuesta; se activa con la tecla Intro</translation>
    </message>
    <message>
        <source>The correct answer</source>
        <translation>La respuesta correcta</translation>
    </message>
    <message>
        <source>The check by multiplication</source>
        <translation>La prueba con la multiplicación</translation>
    </message>
    <message>
        <source>Goes on to the next problem</source>
        <translation>Pasa al siguiente problema</translation>
    </message>
    <message>
        <source>Goes on to the next problem; takes the Return key</source>
        <translation>Pasa al siguiente problema; se activa con la tecla Intro</translation>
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
        <translation>¿Cuánto es %1? Escribe la respuesta y pulsa Intro.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Not right: the correct answer was %1</source>
        <translation>No es correcto: la respuesta correcta era %1</translation>
    </message>
    <message>
        <source>Press Return to go on.</source>
        <translation>Pulsa Intro para seguir.</translation>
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
        <translation>Terminar esta ronda</translation>
    </message>
    <message>
        <source>Quit Zorvadi</source>
        <translation>Salir de Zorvadi</translation>
    </message>
    <message>
        <source>Zorvadi Help</source>
        <translation>Ayuda de Zorvadi</translation>
    </message>
    <message>
        <source>About Zorvadi</source>
        <translation>Acerca de Zorvadi</translation>
    </message>
    <message>
        <source>Educational Goals</source>
        <translation>Objetivos educativos</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Reads each problem aloud, and whether your answer was right</source>
        <translation>Lee en voz alta cada problema y si tu respuesta era correcta</translation>
    </message>
</context>
<context>
    <name>Phrases</name>
    <message>
        <source>Not right.</source>
        <translation>No es correcto.</translation>
    </message>
    <message>
        <source>%1 divided by %2.</source>
        <extracomment>Read aloud: %1 and %2 are numbers in words (&quot;Seventy-two divided by nine.&quot;).</extracomment>
        <translation>%1 entre %2.</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>%1 divided by %2 is %3.</source>
        <extracomment>Read aloud: dividend, divisor and quotient in words (&quot;Seventy-two divided by nine is eight.&quot;).</extracomment>
        <translation>%1 entre %2 es %3.</translation>
    </message>
    <message>
        <source>The tens digit of the quotient should be %1.</source>
        <translation>La cifra de las decenas del cociente debería ser %1.</translation>
    </message>
    <message>
        <source>The ones digit of the quotient should be %1.</source>
        <translation>La cifra de las unidades del cociente debería ser %1.</translation>
    </message>
    <message>
        <source>The first product is wrong: %1 times %2 is %3.</source>
        <extracomment>Read aloud: divisor, tens digit of the quotient and their product in words (&quot;seven times one is seven&quot;).</extracomment>
        <translation>El primer producto está mal: %1 por %2 es %3.</translation>
    </message>
    <message>
        <source>The first difference should be %1.</source>
        <translation>La primera diferencia debería ser %1.</translation>
    </message>
    <message>
        <source>The second product is wrong: %1 times %2 is %3.</source>
        <translation>El segundo producto está mal: %1 por %2 es %3.</translation>
    </message>
    <message>
        <source>The second difference is wrong: %1 take away %2 is %3.</source>
        <extracomment>Read aloud: the first difference, the second product and what is left, in words (&quot;twelve take away eight is four&quot;).</extracomment>
        <translation>La segunda diferencia está mal: %1 menos %2 es %3.</translation>
    </message>
    <message>
        <source>The remainder should be %1.</source>
        <translation>El resto debería ser %1.</translation>
    </message>
    <message>
        <source>%1 divided by %2 is %3, remainder %4.</source>
        <extracomment>Read aloud: dividend, divisor, quotient and remainder in words (&quot;Ninety-two divided by eight is eleven, remainder four.&quot;).</extracomment>
        <translation>%1 entre %2 es %3, y el resto es %4.</translation>
    </message>
</context>
<context>
    <name>PractiseView</name>
    <message>
        <source>%1: not asked</source>
        <extracomment>%1 is a fact of simple division (&quot;72 ÷ 9 = 8&quot;).</extracomment>
        <translation>%1: no preguntada</translation>
    </message>
    <message>
        <source>%1: missed %2 of %3 times (%4)</source>
        <extracomment>%1 is a fact of simple division (&quot;72 ÷ 9 = 8&quot;), missed %2 of the %3 times it was asked; %4 is the share in percent.</extracomment>
        <translation>%1: fallada %2 de %3 veces (%4)</translation>
    </message>
    <message>
        <source>– not asked</source>
        <extracomment>The colour bands of the grid&apos;s legend: how often the facts of a cell were missed.</extracomment>
        <translation>– sin preguntar</translation>
    </message>
    <message>
        <source>never missed</source>
        <translation>sin fallos</translation>
    </message>
    <message>
        <source>missed up to 10 %</source>
        <translation>hasta un 10 % de fallos</translation>
    </message>
    <message>
        <source>11 to 25 %</source>
        <translation>del 11 al 25 %</translation>
    </message>
    <message>
        <source>26 to 50 %</source>
        <translation>del 26 al 50 %</translation>
    </message>
    <message>
        <source>over 50 %</source>
        <translation>más del 50 %</translation>
    </message>
    <message>
        <source>quotient %1</source>
        <translation>cociente %1</translation>
    </message>
    <message>
        <source>divisor %1</source>
        <translation>divisor %1</translation>
    </message>
    <message>
        <source>Fact</source>
        <extracomment>The columns of the facts beyond the grid: the fact, how often it was missed and asked, and the share missed in percent.</extracomment>
        <translation>División</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Falladas</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Preguntadas</translation>
    </message>
    <message>
        <source>Missed share</source>
        <translation>Proporción de fallos</translation>
    </message>
    <message>
        <source>First wrong step</source>
        <extracomment>The columns of the steps of long division: the step a wrong answer first went wrong in, the problems that did, and their share of all answered wrong.</extracomment>
        <translation>Primer paso erróneo</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Share of wrong</source>
        <translation>Parte de los errores</translation>
    </message>
    <message>
        <source>%1 was the first wrong step in %2 of %3 problems answered wrong (%4)</source>
        <extracomment>%1 is a step of long division (&quot;quotient digit&quot;), %2 and %3 counts, %4 a share in percent.</extracomment>
        <translation>El paso «%1» fue el primer error en %2 de los %3 problemas con respuesta errónea (%4)</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The columns of the problems behind a step: when the round arrived, the pupil, the problem, what the pupil typed, and the right answer.</extracomment>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>%1 r %2</source>
        <extracomment>A right answer with its remainder: %1 the quotient, %2 the remainder (&quot;8 r 3&quot;).</extracomment>
        <translation>%1 r %2</translation>
    </message>
    <message>
        <source>the rounds counted</source>
        <extracomment>What the period chosen counts, in &quot;Period of %1&quot;, &quot;First day of %1&quot; (accessible names).</extracomment>
        <translation>las rondas contadas</translation>
    </message>
    <message>
        <source>Whose rounds are counted</source>
        <translation>De quién se cuentan las rondas</translation>
    </message>
    <message>
        <source>The whole class</source>
        <extracomment>The first choice of whose rounds are counted, before the pupils&apos; names.</extracomment>
        <translation>Toda la clase</translation>
    </message>
    <message>
        <source>&amp;Whose rounds:</source>
        <translation>R&amp;ondas de:</translation>
    </message>
    <message>
        <source>Simple division facts missed</source>
        <translation>Divisiones sencillas falladas</translation>
    </message>
    <message>
        <source>A row for each divisor from 1 to 12, a column for each quotient from 0 to 12; each cell says how often the fact was missed and how often it was asked</source>
        <translation>Una fila por cada divisor del 1 al 12 y una columna por cada cociente del 0 al 12; cada celda indica cuántas veces se falló la división y cuántas veces se preguntó</translation>
    </message>
    <message>
        <source>The fact in focus</source>
        <translation>La división seleccionada</translation>
    </message>
    <message>
        <source>Point at a cell, or move to it with the arrow keys, to see its fact.</source>
        <translation>Para ver la división de una celda, señalarla con el ratón o ir a ella con las teclas de flecha.</translation>
    </message>
    <message>
        <source>Cells: missed/asked. Colour: the share missed</source>
        <extracomment>The title of the grid&apos;s legend: each cell says &quot;missed/asked&quot; (&quot;3/12&quot;).</extracomment>
        <translation>Celdas: falladas/preguntadas. Color: la proporción de fallos</translation>
    </message>
    <message>
        <source>Facts beyond the grid</source>
        <translation>Divisiones fuera de la cuadrícula</translation>
    </message>
    <message>
        <source>Facts beyond the grid, most missed first:</source>
        <translation>Divisiones fuera de la cuadrícula, las más falladas primero:</translation>
    </message>
    <message>
        <source>Simple division: facts missed</source>
        <translation>División sencilla: divisiones falladas</translation>
    </message>
    <message>
        <source>First wrong steps of long division</source>
        <translation>Primeros pasos erróneos de la división larga</translation>
    </message>
    <message>
        <source>Problems behind the chosen step</source>
        <translation>Problemas del paso elegido</translation>
    </message>
    <message>
        <source>Long division: where a wrong answer first went wrong</source>
        <translation>División larga: en qué paso empezó el error de cada respuesta errónea</translation>
    </message>
    <message>
        <source>the class</source>
        <extracomment>Whose rounds the headings count, as their %1: all pupils.</extracomment>
        <translation>la clase</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds came as a score report alone, without the problems asked.</source>
        <extracomment>Follows the headings below, after a space: rounds known only from their short score report.</extracomment>
        <translation>
            <numerusform>%n ronda llegó solo como informe de puntuación, sin los problemas planteados.</numerusform>
            <numerusform>%n rondas llegaron solo como informe de puntuación, sin los problemas planteados.</numerusform>
        </translation>
    </message>
    <message>
        <source>No simple division for %1 in these days.</source>
        <extracomment>%1 is &quot;the class&quot; or a pupil.</extracomment>
        <translation>No hay divisiones sencillas de %1 en estos días.</translation>
    </message>
    <message numerus="yes">
        <source>%n simple problems for %1, %2 missed (%3).</source>
        <translation>
            <numerusform>%n división sencilla de %1; fallos: %2 (%3).</numerusform>
            <numerusform>%n divisiones sencillas de %1; fallos: %2 (%3).</numerusform>
        </translation>
    </message>
    <message>
        <source>No long division for %1 in these days.</source>
        <extracomment>%1 is &quot;the class&quot; or a pupil.</extracomment>
        <translation>No hay divisiones largas de %1 en estos días.</translation>
    </message>
    <message numerus="yes">
        <source>%n long division problems for %1, %2 answered wrong.</source>
        <translation>
            <numerusform>%n división larga de %1; respuestas erróneas: %2.</numerusform>
            <numerusform>%n divisiones largas de %1; respuestas erróneas: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a step to see the problems behind its count.</source>
        <translation>Elegir un paso para ver los problemas que cuenta.</translation>
    </message>
    <message>
        <source>The %1 newest of the %2 problems first wrong at the %3:</source>
        <translation>Los %1 más recientes de los %2 problemas con el primer error en el paso «%3»:</translation>
    </message>
    <message numerus="yes">
        <source>The %n problems first wrong at the %1:</source>
        <translation>
            <numerusform>%n problema con el primer error en el paso «%1»:</numerusform>
            <numerusform>%n problemas con el primer error en el paso «%1»:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PupilView</name>
    <message>
        <source>When</source>
        <extracomment>The columns of a pupil&apos;s rounds: when the round arrived, its kind of problems, its score, the right answers in percent, the seconds per problem, the computer, and notes on it.</extracomment>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Seconds per problem</source>
        <translation>Segundos por problema</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A round&apos;s score: %1 right of %2 problems.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>practice of missed problems</source>
        <extracomment>A note on a round that practised the problems the pupil missed before.</extracomment>
        <translation>repaso de problemas fallados</translation>
    </message>
    <message>
        <source>ended early</source>
        <extracomment>A note on a round the pupil ended before its last problem.</extracomment>
        <translation>terminada antes de tiempo</translation>
    </message>
    <message>
        <source>score report only</source>
        <extracomment>A note on a round known only from its short score report, without its problems.</extracomment>
        <translation>solo informe de puntuación</translation>
    </message>
    <message>
        <source>typed as &quot;%1&quot;</source>
        <extracomment>A note on a round whose name, %1, the teacher keeps as another pupil&apos;s spelling.</extracomment>
        <translation>escrito «%1»</translation>
    </message>
    <message>
        <source>the pupil&apos;s rounds</source>
        <extracomment>What the period chosen counts, in &quot;Period of %1&quot;, &quot;First day of %1&quot; (accessible names).</extracomment>
        <translation>las rondas del alumno</translation>
    </message>
    <message>
        <source>The pupil&apos;s rounds</source>
        <translation>Las rondas del alumno</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>P&amp;upil:</source>
        <translation>Al&amp;umno:</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>Cambiar &amp;nombre…</translation>
    </message>
    <message>
        <source>Rename the pupil</source>
        <translation>Cambiar el nombre del alumno</translation>
    </message>
    <message>
        <source>&amp;Merge into…</source>
        <translation>&amp;Fusionar con…</translation>
    </message>
    <message>
        <source>Merge the pupil into another</source>
        <translation>Fusionar el alumno con otro</translation>
    </message>
    <message>
        <source>&amp;Spellings…</source>
        <translation>&amp;Grafías…</translation>
    </message>
    <message>
        <source>Keep one spelling of the name apart</source>
        <translation>Separar una grafía del nombre</translation>
    </message>
    <message>
        <source>Summary of the pupil&apos;s rounds</source>
        <translation>Resumen de las rondas del alumno</translation>
    </message>
    <message>
        <source>Chart of the pupil&apos;s rounds</source>
        <translation>Gráfico de las rondas del alumno</translation>
    </message>
    <message>
        <source>Right answers in percent for each round, by kind, and seconds per problem</source>
        <translation>Porcentaje de respuestas correctas de cada ronda, por tipo, y segundos por problema</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The chart&apos;s axes: the days along the bottom, right answers in percent on the left, seconds per problem on the right.</extracomment>
        <translation>Día</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Respuestas correctas</translation>
    </message>
    <message>
        <source>%.0f s</source>
        <extracomment>The labels of the chart&apos;s seconds axis: keep &quot;%.0f&quot; as it is; &quot;s&quot; for seconds.</extracomment>
        <translation>%.0f s</translation>
    </message>
    <message>
        <source>Right, %1 (%)</source>
        <extracomment>A line of the chart&apos;s legend: the right answers in percent of the rounds of a kind (%1).</extracomment>
        <translation>Aciertos, %1 (%)</translation>
    </message>
    <message>
        <source>No pupil has played a round yet.</source>
        <translation>Ningún alumno ha hecho todavía una ronda.</translation>
    </message>
    <message>
        <source>%1: no rounds from %2 to %3.</source>
        <extracomment>%1 is the pupil, %2 and %3 the first and last day.</extracomment>
        <translation>%1: ninguna ronda del %2 al %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n rounds from %2 to %3, %4 of the answers right.</source>
        <extracomment>%1 is the pupil, %n the rounds, %2 and %3 the first and last day, %4 the right answers in percent (&quot;Ann: 3 rounds from 2026-04-08 to 2026-05-05, 75 % of the answers right.&quot;).</extracomment>
        <translation>
            <numerusform>%1: %n ronda del %2 al %3, %4 de respuestas correctas.</numerusform>
            <numerusform>%1: %n rondas del %2 al %3, %4 de respuestas correctas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RangeChooser</name>
    <message>
        <source>Last 7 days</source>
        <extracomment>The periods a view counts; the last is the dates chosen by hand.</extracomment>
        <translation>Últimos 7 días</translation>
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
        <translation>Este curso escolar</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation>Fechas elegidas</translation>
    </message>
    <message>
        <source>Period of %1</source>
        <extracomment>An accessible name: %1 says what the period counts (&quot;the summary&quot;).</extracomment>
        <translation>Período para %1</translation>
    </message>
    <message>
        <source>First day of %1</source>
        <extracomment>Accessible names: %1 says what the dates count (&quot;the summary&quot;).</extracomment>
        <translation>Primer día para %1</translation>
    </message>
    <message>
        <source>Last day of %1</source>
        <translation>Último día para %1</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>P&amp;eríodo:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <extracomment>The first and last day a view counts.</extracomment>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>Has&amp;ta:</translation>
    </message>
</context>
<context>
    <name>ReadingArea</name>
    <message>
        <source>[The rest of this text is left out: only its first %1 characters are shown.]</source>
        <translation>[El resto de este texto se omite: solo se muestran sus primeros %1 caracteres.]</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>You scored __ out of __ questions</source>
        <translation>Has acertado __ de __ preguntas</translation>
    </message>
    <message>
        <source>practicing _____.</source>
        <translation>practicando _____.</translation>
    </message>
    <message>
        <source>Your time was __ seconds.</source>
        <translation>Has tardado __ segundos.</translation>
    </message>
    <message>
        <source>You scored %1 out of %2 questions</source>
        <extracomment>The first result line: %1 problems right of the %2 in the round (at least 10). No full stop.</extracomment>
        <translation>Has acertado %1 de %2 preguntas</translation>
    </message>
    <message>
        <source>practicing your mistakes.</source>
        <extracomment>The second result line after a round of the problems missed before; it follows the first line (&quot;You scored 3 out of 4 questions&quot;) on the score report.</extracomment>
        <translation>repasando tus errores.</translation>
    </message>
    <message>
        <source>practicing simple division.</source>
        <extracomment>The second result line; it follows the first (&quot;You scored 9 out of 10 questions&quot;).</extracomment>
        <translation>practicando la división sencilla.</translation>
    </message>
    <message>
        <source>practicing long division with no remainders.</source>
        <translation>practicando la división larga sin resto.</translation>
    </message>
    <message>
        <source>practicing long division with remainders.</source>
        <translation>practicando la división larga con resto.</translation>
    </message>
    <message numerus="yes">
        <source>Your time was %n seconds.</source>
        <extracomment>The round took %n seconds, under a minute. English says &quot;seconds&quot; for 1 as well.</extracomment>
        <translation>
            <numerusform>Has tardado %n segundo.</numerusform>
            <numerusform>Has tardado %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your time was %1:%2.</source>
        <extracomment>The round took %1 minutes and %2 seconds (&quot;2:05&quot;).</extracomment>
        <translation>Has tardado %1:%2.</translation>
    </message>
    <message>
        <source>Your time was %1:%2:%3.</source>
        <extracomment>The round took %1 hours, %2 minutes and %3 seconds (&quot;1:00:05&quot;).</extracomment>
        <translation>Has tardado %1:%2:%3.</translation>
    </message>
</context>
<context>
    <name>RoundClock</name>
    <message>
        <source>Time: 1 Second</source>
        <translation>Tiempo: 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n Seconds</source>
        <extracomment>The round clock under a minute: %n seconds, never 1 (which has a text of its own).</extracomment>
        <translation>
            <numerusform>Tiempo: %n segundo</numerusform>
            <numerusform>Tiempo: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Time  %1</source>
        <extracomment>The round clock under an hour: %1 is minutes and seconds (&quot;12:05&quot;).</extracomment>
        <translation>Tiempo  %1</translation>
    </message>
    <message>
        <source>Time: 1 Hour %1</source>
        <extracomment>The round clock in its second hour: %1 is minutes and seconds (&quot;7:03&quot;).</extracomment>
        <translation>Tiempo: 1 hora %1</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n Hours %1</source>
        <extracomment>The round clock from 2 hours on: %n hours, never 1 (which has a text of its own); %1 is minutes and seconds (&quot;10:30&quot;).</extracomment>
        <translation>
            <numerusform>Tiempo: %n hora %1</numerusform>
            <numerusform>Tiempo: %n horas %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Read Aloud needs a speech voice; none was found.</source>
        <translation>Para leer en voz alta hace falta una voz sintética; no se ha encontrado ninguna.</translation>
    </message>
    <message>
        <source>Read Aloud needs a sound output; none was found.</source>
        <translation>Para leer en voz alta hace falta una salida de sonido; no se ha encontrado ninguna.</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>another tallibox is storing into %1 (process %2)</source>
        <translation>otro tallibox está guardando en %1 (proceso %2)</translation>
    </message>
    <message>
        <source>another tallibox is storing into %1</source>
        <translation>otro tallibox está guardando en %1</translation>
    </message>
    <message>
        <source>cannot make the lock file %1.lock beside the store (%2), so this tallibox may only read %1</source>
        <translation>no se puede crear el archivo de bloqueo %1.lock junto al almacén (%2), así que este tallibox solo puede leer %1</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>the store %1 is open for reading only</source>
        <translation>el almacén %1 está abierto solo para lectura</translation>
    </message>
    <message>
        <source>cannot make the folder %1 for the store.</source>
        <translation>no se puede crear la carpeta %1 para el almacén.</translation>
    </message>
    <message>
        <source>the folder of %1 does not exist.</source>
        <translation>la carpeta de %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a store file.</source>
        <translation>%1 es una carpeta, no un archivo de almacén.</translation>
    </message>
    <message>
        <source>%1 is read-only: nothing could be stored in it.</source>
        <translation>%1 es de solo lectura: no se podría guardar nada en él.</translation>
    </message>
    <message>
        <source>%1 does not exist yet (%2).</source>
        <translation>%1 todavía no existe (%2).</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed (Debian: libqt6sql6-sqlite).</source>
        <translation>El controlador SQLite de Qt no está instalado (Debian: libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (Debian: libqt6sql6-psql).</source>
        <translation>El controlador PostgreSQL de Qt no está instalado (Debian: libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 holds tables of something else and is not a tallibox store; give an empty database or a new file.</source>
        <translation>%1 contiene tablas de otra cosa y no es un almacén de tallibox; indica una base de datos vacía o un archivo nuevo.</translation>
    </message>
    <message>
        <source>%1 was made by a newer tallibox (store version %2; this one knows up to %3).</source>
        <translation>%1 lo creó un tallibox más reciente (versión de almacén %2; este conoce hasta la %3).</translation>
    </message>
    <message>
        <source>%1 is at store version %2, older than this tallibox&apos;s %3, and only a writer may bring it up to date (%4).</source>
        <translation>%1 tiene la versión de almacén %2, anterior a la %3 de este tallibox, y solo un tallibox que escriba en él puede actualizarlo (%4).</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot use %1: the database&apos;s encoding is %2, and a store needs UTF8 (createdb -E UTF8 -T template0 ...).</source>
        <translation>no se puede usar %1: la codificación de la base de datos es %2, y un almacén necesita UTF8 (createdb -E UTF8 -T template0 ...).</translation>
    </message>
    <message>
        <source>a round without an id is not stored.</source>
        <translation>una ronda sin identificador no se guarda.</translation>
    </message>
    <message>
        <source>cannot store round %1: %2</source>
        <translation>no se puede guardar la ronda %1: %2</translation>
    </message>
    <message>
        <source>cannot store round %1 in %2: %3</source>
        <translation>no se puede guardar la ronda %1 en %2: %3</translation>
    </message>
    <message>
        <source>cannot store a score report in %1: %2</source>
        <translation>no se puede guardar un informe de puntuación en %1: %2</translation>
    </message>
    <message>
        <source>cannot read round %1: %2</source>
        <translation>no se puede leer la ronda %1: %2</translation>
    </message>
    <message>
        <source>round %1 has a problem whose answer is not a list of texts.</source>
        <translation>la ronda %1 tiene un problema cuya respuesta no es una lista de textos.</translation>
    </message>
    <message>
        <source>round %1 is not in the store.</source>
        <translation>la ronda %1 no está en el almacén.</translation>
    </message>
</context>
<context>
    <name>StoreLocation</name>
    <message>
        <source>a password does not belong in the store&apos;s URL, where anyone listing processes could read it: put it into ~/.pgpass (or the file PGPASSFILE names), or let the server know the login</source>
        <translation>una contraseña no debe ir en la URL del almacén, donde cualquiera que liste los procesos podría leerla: ponla en ~/.pgpass (o en el archivo que indique PGPASSFILE), o haz que el servidor reconozca al usuario</translation>
    </message>
    <message>
        <source>the PostgreSQL URL is not usable: %1.</source>
        <translation>la URL de PostgreSQL no se puede usar: %1.</translation>
    </message>
    <message>
        <source>it is not a valid URL</source>
        <translation>no es una URL válida</translation>
    </message>
    <message>
        <source>it has a fragment (#...)</source>
        <translation>tiene un fragmento (#...)</translation>
    </message>
    <message>
        <source>the port must be from 1 to 65535</source>
        <translation>el puerto debe estar entre 1 y 65535</translation>
    </message>
    <message>
        <source>it names no database (postgresql://host/DATABASE)</source>
        <translation>no indica ninguna base de datos (postgresql://host/BASEDEDATOS)</translation>
    </message>
    <message>
        <source>the path must be the database&apos;s name alone</source>
        <translation>la ruta debe ser solo el nombre de la base de datos</translation>
    </message>
    <message>
        <source>%1= is given twice</source>
        <translation>%1= aparece dos veces</translation>
    </message>
    <message>
        <source>the host is given twice, before the database and as host=</source>
        <translation>el host aparece dos veces, antes de la base de datos y como host=</translation>
    </message>
    <message>
        <source>host= must be the absolute folder of the server&apos;s Unix socket; a host name goes before the database: postgresql://HOST/db</source>
        <translation>host= debe ser la ruta absoluta de la carpeta del socket Unix del servidor; un nombre de host va antes de la base de datos: postgresql://HOST/db</translation>
    </message>
    <message>
        <source>the port is given twice</source>
        <translation>el puerto aparece dos veces</translation>
    </message>
    <message>
        <source>sslmode= must be one of %1</source>
        <translation>sslmode= debe ser uno de estos: %1</translation>
    </message>
    <message>
        <source>connect_timeout= must be a number of seconds from 1 to 3600</source>
        <translation>connect_timeout= debe ser un número de segundos entre 1 y 3600</translation>
    </message>
    <message>
        <source>unknown parameter &quot;%1&quot; (known: host, port, sslmode, connect_timeout)</source>
        <translation>parámetro desconocido «%1» (conocidos: host, port, sslmode, connect_timeout)</translation>
    </message>
    <message>
        <source>it holds a control character</source>
        <translation>contiene un carácter de control</translation>
    </message>
    <message>
        <source>unknown kind of store &quot;%1://&quot;: give a file name or a postgresql:// URL.</source>
        <translation>tipo de almacén desconocido «%1://»: indica un nombre de archivo o una URL postgresql://.</translation>
    </message>
    <message>
        <source>a PostgreSQL store is written postgresql://host/database or postgresql:///database?host=/socket/folder.</source>
        <translation>un almacén PostgreSQL se escribe postgresql://host/basededatos o postgresql:///basededatos?host=/carpeta/del/socket.</translation>
    </message>
    <message>
        <source>there is no data folder for the default store; give one with --db FILE.</source>
        <translation>no hay carpeta de datos para el almacén predeterminado; indica uno con --db ARCHIVO.</translation>
    </message>
</context>
<context>
    <name>SummaryView</name>
    <message>
        <source>Pupil</source>
        <extracomment>The columns of the class summary: the pupil, the rounds, then the right answers of each kind of problems and of all of them together.</extracomment>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Simple division</source>
        <translation>División sencilla</translation>
    </message>
    <message>
        <source>Long division</source>
        <translation>División larga</translation>
    </message>
    <message>
        <source>With remainders</source>
        <translation>Con resto</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>%1 right (%2)</source>
        <extracomment>A cell of the class summary: %1 the right answers in percent, %2 the rounds they come from (&quot;75 % right (4)&quot;).</extracomment>
        <translation>%1 de aciertos (%2)</translation>
    </message>
    <message>
        <source>the summary</source>
        <extracomment>What the period chosen counts, in &quot;Period of %1&quot;, &quot;First day of %1&quot; (accessible names).</extracomment>
        <translation>el resumen</translation>
    </message>
    <message>
        <source>Pupils in the summary</source>
        <translation>Alumnos del resumen</translation>
    </message>
    <message>
        <source>Layout of the summary</source>
        <translation>Formato del resumen</translation>
    </message>
    <message>
        <source>One table for the class</source>
        <extracomment>The layouts of the printed summary.</extracomment>
        <translation>Una tabla para la clase</translation>
    </message>
    <message>
        <source>One page for each pupil</source>
        <translation>Una página por alumno</translation>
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
        <translation>Imprimir el resumen</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>&amp;Guardar como PDF…</translation>
    </message>
    <message>
        <source>Save the summary as a PDF file</source>
        <translation>Guardar el resumen como archivo PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n pupils played from %1 to %2.</source>
        <extracomment>%n pupils played; %1 and %2 are the first and last day.</extracomment>
        <translation>
            <numerusform>%n alumno practicó del %1 al %2.</numerusform>
            <numerusform>%n alumnos practicaron del %1 al %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TalliboxBoard</name>
    <message>
        <source>there is no key file at %1.</source>
        <translation>no hay ningún archivo de clave en %1.</translation>
    </message>
    <message>
        <source>%1 is not a key file that Zorvadi reports with: %2.</source>
        <extracomment>%1 is the key file, %2 why it cannot be used (&quot;the key file cannot be read&quot;).</extracomment>
        <translation>%1 no es un archivo de clave con el que Zorvadi envíe informes: %2.</translation>
    </message>
    <message>
        <source>Tallibox Class Board</source>
        <extracomment>The program&apos;s name, as the desktop shows it beside its windows&apos; titles.</extracomment>
        <translation>Panel de clase de Tallibox</translation>
    </message>
    <message>
        <source>The teacher&apos;s class board: shows who has finished today, each pupil over the weeks, and what the class should practise. It listens for Zorvadi&apos;s rounds like tallibox (same key file, same store) while it is open, and never sends anything. The key file chosen at the first start and the store (the setting &quot;store&quot;: a SQLite file or a postgresql:// URL) are remembered in ~/.config/Zorvadi/tallibox-board.conf.</source>
        <extracomment>tallibox-board --help, after &quot;Usage: tallibox-board [options]&quot;. Keep &quot;store&quot;, the URL&apos;s beginning and the file&apos;s path as they are.</extracomment>
        <translation>El panel de clase del docente: muestra quién ha terminado hoy, cómo avanza cada alumno a lo largo de las semanas y qué debe practicar la clase. Mientras está abierto, escucha las rondas de Zorvadi como tallibox (mismo archivo de clave, mismo almacén), y nunca envía nada. El archivo de clave elegido en el primer inicio y el almacén (el ajuste &quot;store&quot;: un archivo SQLite o una URL postgresql://) se guardan en ~/.config/Zorvadi/tallibox-board.conf.</translation>
    </message>
    <message>
        <source>Read the group (line 2) and the class passphrase (line 3) from this key file.</source>
        <translation>Lee el grupo (línea 2) y la contraseña de la clase (línea 3) de este archivo de clave.</translation>
    </message>
    <message>
        <source>path</source>
        <extracomment>The value of --key-file in --help.</extracomment>
        <translation>ruta</translation>
    </message>
    <message>
        <source>The store: a SQLite file or a postgresql:// URL (default: tallibox&apos;s file in the data folder).</source>
        <translation>El almacén: un archivo SQLite o una URL postgresql:// (predeterminado: el archivo de tallibox en la carpeta de datos).</translation>
    </message>
    <message>
        <source>location</source>
        <extracomment>The value of --db in --help.</extracomment>
        <translation>ubicación</translation>
    </message>
    <message>
        <source>Listen on this port (default %1).</source>
        <translation>Escucha en este puerto (predeterminado: %1).</translation>
    </message>
    <message>
        <source>number</source>
        <extracomment>The value of --port in --help.</extracomment>
        <translation>número</translation>
    </message>
    <message>
        <source>unexpected argument (see tallibox-board --help)</source>
        <translation>argumento inesperado (véase tallibox-board --help)</translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation>el puerto debe ser un número entre 1 y 65535</translation>
    </message>
    <message>
        <source>Choose the Class&apos;s Key File (TalliboxKeyFile)</source>
        <extracomment>The title of the file dialog at the first start; keep &quot;TalliboxKeyFile&quot; as it is.</extracomment>
        <translation>Elegir el archivo de clave de la clase (TalliboxKeyFile)</translation>
    </message>
    <message>
        <source>no key file chosen: the board needs the class&apos;s key file to know its group.</source>
        <translation>no se ha elegido ningún archivo de clave: el panel necesita el archivo de clave de la clase para saber su grupo.</translation>
    </message>
    <message>
        <source>not listening: %1</source>
        <translation>no escucha: %1</translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Pupil</source>
        <extracomment>The columns of Today: the pupil&apos;s name, the computer played on, today&apos;s rounds, the kind of problems and the score of the last round, the time it arrived, and today against before.</extracomment>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Last kind</source>
        <translation>Último tipo</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Últimos puntos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>no rounds in the four weeks before today</source>
        <translation>sin rondas en las cuatro semanas anteriores</translation>
    </message>
    <message>
        <source>about the same as the four weeks before (%1%2 points)</source>
        <extracomment>The trend said: today&apos;s right answers against the four weeks before, within 5 points; %1 is the sign (&quot;+&quot; or &quot;−&quot;) and %2 the points, written together (&quot;+3&quot;).</extracomment>
        <translation>similar a las cuatro semanas anteriores (%1%2 puntos)</translation>
    </message>
    <message>
        <source>up %1 points on the four weeks before</source>
        <translation>sube %1 puntos respecto a las cuatro semanas anteriores</translation>
    </message>
    <message>
        <source>down %1 points on the four weeks before</source>
        <extracomment>The trend said: today&apos;s right answers are %1 percentage points worse.</extracomment>
        <translation>baja %1 puntos respecto a las cuatro semanas anteriores</translation>
    </message>
    <message>
        <source>%1, practice</source>
        <translation>%1, repaso</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <extracomment>The last round&apos;s score: %1 right of %2 problems, %3 in percent (&quot;8 of 10 (80 %)&quot;).</extracomment>
        <translation>%1 de %2 (%3)</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>The trend of a pupil without rounds in the four weeks before today.</extracomment>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>Pupils seen today</source>
        <translation>Alumnos de hoy</translation>
    </message>
    <message>
        <source>One row for each pupil: computer, rounds today, the last round and the trend</source>
        <translation>Una fila por alumno: equipo, rondas de hoy, la última ronda y la tendencia</translation>
    </message>
    <message>
        <source>No rounds yet today. A pupil&apos;s row appears here as soon as a round arrives.</source>
        <translation>Todavía no hay rondas hoy. La fila de un alumno aparece aquí en cuanto llega una ronda suya.</translation>
    </message>
    <message>
        <source>%1 finished a round of %2: %3 of %4</source>
        <extracomment>Said when a round arrives: %1 is the pupil, %2 the kind of problems (&quot;long division&quot;), %3 right of %4 problems.</extracomment>
        <translation>%1 ha terminado una ronda de %2: %3 de %4</translation>
    </message>
</context>
<context>
    <name>chooseLevel</name>
    <message>
        <source>Number of Problems</source>
        <translation>Número de problemas</translation>
    </message>
    <message>
        <source>Type of Problems</source>
        <translation>Tipo de problemas</translation>
    </message>
    <message>
        <source>Simple Division</source>
        <translation>División sencilla</translation>
    </message>
    <message>
        <source>Long Division</source>
        <translation>División larga</translation>
    </message>
    <message>
        <source>Long with Remainders</source>
        <translation>Larga con resto</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Zorvadi round set-up</source>
        <translation>Preparación de la ronda de Zorvadi</translation>
    </message>
    <message>
        <source>Choose the number of problems, the kind of problems and whether the clock runs, then press Return to begin.</source>
        <translation>Elige el número de problemas, el tipo de problemas y si quieres cronómetro; luego pulsa Intro para empezar.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems in the round</source>
        <translation>
            <numerusform>%n problema en la ronda</numerusform>
            <numerusform>%n problemas en la ronda</numerusform>
        </translation>
    </message>
    <message>
        <source>How many problems the round has</source>
        <translation>Cuántos problemas tiene la ronda</translation>
    </message>
    <message>
        <source>Which kind of problem the round uses</source>
        <translation>Qué tipo de problemas tiene la ronda</translation>
    </message>
    <message>
        <source>Whether the round clock runs</source>
        <translation>Si la ronda tiene cronómetro</translation>
    </message>
    <message>
        <source>Division facts such as 72 / 9, answered with the quotient</source>
        <translation>Divisiones como 72 : 9, que se responden con el cociente</translation>
    </message>
    <message>
        <source>Long division without remainder: fill in every blank of the working</source>
        <translation>División larga sin resto: rellena todas las casillas de la operación</translation>
    </message>
    <message>
        <source>Long division with a remainder: fill in every blank of the working</source>
        <translation>División larga con resto: rellena todas las casillas de la operación</translation>
    </message>
    <message>
        <source>The round clock runs</source>
        <translation>La ronda tiene cronómetro</translation>
    </message>
    <message>
        <source>The round has no clock</source>
        <translation>La ronda no tiene cronómetro</translation>
    </message>
    <message>
        <source>Starts the round</source>
        <translation>Empieza la ronda</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Versión del programa</translation>
    </message>
    <message>
        <source>Program logo</source>
        <translation>Logotipo del programa</translation>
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
        <translation>Recoge los informes de Zorvadi.

Cuando un alumno termina una ronda, Zorvadi envía un informe por la red local
a todos los equipos que escuchan en su grupo. tallibox escucha, guarda cada
informe en su almacén (y, si se le pide, en un archivo CSV) y luego muestra
una línea por informe: la hora de llegada, la dirección del equipo que lo
envió y el propio informe.

El grupo es la segunda línea del archivo de clave &quot;TalliboxKeyFile&quot;. Zorvadi
lo busca primero junto al programa Zorvadi (en la misma carpeta) y después en
/etc/zorvadi/TalliboxKeyFile, su lugar en un sistema instalado. La primera
línea de ese archivo se ignora; la segunda debe tener al menos 5 caracteres,
o Zorvadi no envía informes. La tercera línea, si la hay, es la contraseña de
la clase: al menos 12 caracteres (una más corta desactiva los informes). El
archivo puede estar en UTF-8 o UTF-16, con finales de línea LF, CR LF o CR.
Da a tallibox el mismo archivo de clave:

    tallibox --key-file /etc/zorvadi/TalliboxKeyFile

o directamente el nombre del grupo:

    tallibox --group classroom12

Sin contraseña, Zorvadi envía el informe de puntuación sencillo (comando 510):
el nombre del alumno, la puntuación, el tipo de problemas, el tiempo empleado
y la fecha, codificados pero legibles por cualquiera en la red. Con
contraseña, envía en su lugar un informe privado y detallado (comando 511):
cada problema planteado, lo que se escribió y dónde estuvo el error, sellado
de modo que solo un colector que conozca la contraseña pueda leerlo y nadie
más pueda fabricar uno. Un colector que solo conoce el informe sencillo (un
tallibox más antiguo, o tallibox con --group o con un archivo de clave sin la
contraseña) no recibe entonces nada que pueda leer; tallibox lo avisa una
vez. Los informes privados que no se pueden abrir ni leer se descartan y se
cuentan.

Cada informe se guarda antes de mostrarse, de forma predeterminada en el
archivo SQLite

    %1

--db ARCHIVO los guarda en otro archivo SQLite, y
--db postgresql://USUARIO@HOST/NOMBRE en una base de datos PostgreSQL.
Zorvadi envía cada informe privado tres veces: se guarda y se muestra una
sola vez. Solo un tallibox a la vez guarda informes en un mismo almacén o en
un mismo archivo CSV; un segundo tallibox se niega a arrancar.

Añade --csv scores.csv para guardar además cada informe como una fila de un
archivo de hoja de cálculo (las filas se añaden al final; el archivo, que
debe ser un archivo normal, se crea con una fila de encabezado si no existe).
Sus columnas: received at, sender, record; con contraseña, un informe
privado tiene además las columnas round, pupil, kind, outcome, score, total,
seconds, started, ended, practice, host, version, missed.

Cuando no se puede escribir en el almacén o en el archivo CSV (disco lleno),
los informes esperan en memoria y se guardan en cuanto vuelve a funcionar;
una línea en la salida de error estándar explica el motivo. Una salida que
nadie lee no bloquea nada. Se detiene con Ctrl+C.

tallibox solo escucha: nunca envía nada. Los informes pueden llegar de
cualquier equipo de la red, así que se vuelven inofensivos: en pantalla, los
caracteres de control se muestran como \xHH (y una barra invertida como \\),
y los caracteres que reordenan el texto como \u{XXXX}, de modo que cada
informe ocupa una sola línea y muestra lo que se envió; en el archivo CSV,
los caracteres de control que no sean tabulador, CR o LF se escriben \xHH, y
una celda que una hoja de cálculo tomaría por una fórmula (porque empieza
por =, +, -, @) comienza con una comilla simple.

Código de salida: 0 al detenerse; 1 si no puede arrancar (falta el archivo de
clave o no sirve, no se puede escribir en el almacén o en el archivo CSV o
están en uso, el puerto o el grupo no están disponibles); 2 si la línea de
órdenes es incorrecta.</translation>
    </message>
    <message>
        <source>no key file at %1</source>
        <translation>no hay ningún archivo de clave en %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>cannot read a group from %1: it must have a second line, and neither of its first two lines may be longer than 64 KiB</source>
        <translation>no se puede leer un grupo de %1: debe tener una segunda línea, y ninguna de sus dos primeras líneas puede superar los 64 KiB</translation>
    </message>
    <message>
        <source>%1 is not a text file (it has NUL bytes in its first three lines, or its line 2 or 3 is not valid UTF-8 or UTF-16), so Zorvadi sends no reports</source>
        <translation>%1 no es un archivo de texto (tiene bytes NUL en sus tres primeras líneas, o su línea 2 o 3 no es UTF-8 ni UTF-16 válido), así que Zorvadi no envía informes</translation>
    </message>
    <message>
        <source>the group on line 2 of %1 is shorter than %2 characters, so Zorvadi sends no reports</source>
        <translation>el grupo de la línea 2 de %1 tiene menos de %2 caracteres, así que Zorvadi no envía informes</translation>
    </message>
    <message>
        <source>the class passphrase on line 3 of %1 is shorter than %2 characters, so Zorvadi sends no reports; make it longer, or leave line 3 out</source>
        <translation>la contraseña de la clase en la línea 3 de %1 tiene menos de %2 caracteres, así que Zorvadi no envía informes; alárgala o quita la línea 3</translation>
    </message>
    <message>
        <source>line 3 of %1 is longer than 64 KiB, so it is no class passphrase and Zorvadi sends no reports</source>
        <translation>la línea 3 de %1 supera los 64 KiB, así que no es una contraseña de clase y Zorvadi no envía informes</translation>
    </message>
    <message>
        <source>Read the group (line 2) and the class passphrase (line 3, if any) from this key file (TalliboxKeyFile).</source>
        <translation>Lee el grupo (línea 2) y la contraseña de la clase (línea 3, si la hay) de este archivo de clave (TalliboxKeyFile).</translation>
    </message>
    <message>
        <source>path</source>
        <translation>ruta</translation>
    </message>
    <message>
        <source>Listen in this group (the key file&apos;s line 2); private reports cannot be read then.</source>
        <translation>Escucha en este grupo (la línea 2 del archivo de clave); así no se pueden leer los informes privados.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Keep the reports in this SQLite file, or the PostgreSQL database of a postgresql:// URL (default: %1).</source>
        <translation>Guarda los informes en este archivo SQLite, o en la base de datos PostgreSQL de una URL postgresql:// (predeterminado: %1).</translation>
    </message>
    <message>
        <source>store</source>
        <translation>almacén</translation>
    </message>
    <message>
        <source>Also add each report as a row at the end of this CSV file.</source>
        <translation>Añade además cada informe como una fila al final de este archivo CSV.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Listen on this port (default %1).</source>
        <translation>Escucha en este puerto (predeterminado: %1).</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source> (see tallibox --help)</source>
        <translation> (consulta tallibox --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see tallibox --help)</source>
        <translation>argumento inesperado «%1» (consulta tallibox --help)</translation>
    </message>
    <message>
        <source>give either --key-file or --group (see tallibox --help)</source>
        <translation>indica --key-file o bien --group (consulta tallibox --help)</translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation>el puerto debe ser un número entre 1 y 65535</translation>
    </message>
    <message>
        <source>the group name must have at least %1 characters, or Zorvadi sends no reports</source>
        <translation>el nombre del grupo debe tener al menos %1 caracteres; si no, Zorvadi no envía informes</translation>
    </message>
    <message>
        <source>cannot write to %1 (%2)</source>
        <translation>no se puede escribir en %1 (%2)</translation>
    </message>
    <message>
        <source>cannot open the store %1 (%2)</source>
        <translation>no se puede abrir el almacén %1 (%2)</translation>
    </message>
    <message>
        <source>another tallibox already keeps reports in %1; stop it, or give this one another store with --db</source>
        <translation>otro tallibox ya guarda informes en %1; deténlo, o indica a este otro almacén con --db</translation>
    </message>
    <message>
        <source>cannot make the class key (not enough memory?)</source>
        <translation>no se puede crear la clave de la clase (¿falta memoria?)</translation>
    </message>
    <message>
        <source>cannot watch for Ctrl+C</source>
        <translation>no se puede vigilar Ctrl+C</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>listening for Zorvadi reports in group &quot;%1&quot; (address %2, port %3). Stop with Ctrl+C.</source>
        <translation>escuchando informes de Zorvadi en el grupo «%1» (dirección %2, puerto %3). Se detiene con Ctrl+C.</translation>
    </message>
    <message>
        <source>keeping reports in %1; %2.</source>
        <translation>guardando informes en %1; %2.</translation>
    </message>
    <message>
        <source>private reports are opened with the class passphrase</source>
        <translation>los informes privados se abren con la contraseña de la clase</translation>
    </message>
    <message>
        <source>without the class passphrase, private reports cannot be read</source>
        <translation>sin la contraseña de la clase, los informes privados no se pueden leer</translation>
    </message>
    <message>
        <source>stopped.</source>
        <translation>detenido.</translation>
    </message>
</context>
<context>
    <name>wAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>For program updates and more information, visit us online at:</source>
        <translation>Para actualizaciones del programa y más información, visítanos en:</translation>
    </message>
    <message>
        <source>Send questions or comments to</source>
        <translation>Envía tus preguntas o comentarios a</translation>
    </message>
    <message>
        <source>Zorvadi Developers</source>
        <translation>Desarrolladores de Zorvadi</translation>
    </message>
    <message>
        <source>The maker&apos;s name</source>
        <translation>El nombre del creador</translation>
    </message>
    <message>
        <source>Link: opens the program&apos;s web page in the browser</source>
        <translation>Enlace: abre la página web del programa en el navegador</translation>
    </message>
    <message>
        <source>Link: writes a message to the support address</source>
        <translation>Enlace: escribe un mensaje a la dirección de asistencia</translation>
    </message>
    <message>
        <source>Link: opens the score collector&apos;s web page in the browser</source>
        <translation>Enlace: abre la página web del colector de puntuaciones en el navegador</translation>
    </message>
    <message>
        <source>Kestro Tallibox compatibility is active.</source>
        <translation>La compatibilidad con Kestro Tallibox está activada.</translation>
    </message>
    <message>
        <source>Teachers and Parents, Collect score results from Zorvadi automatically with the free Kestro Tallibox.</source>
        <translation>Docentes y familias: con el programa gratuito Kestro Tallibox se recogen automáticamente las puntuaciones de Zorvadi.</translation>
    </message>
    <message>
        <source>Zorvadi version </source>
        <extracomment>Followed by the version number (&quot;Zorvadi version 3.3&quot;); English ends it with a blank.</extracomment>
        <translation>Zorvadi versión </translation>
    </message>
    <message>
        <source>Kestro Tallibox compatibility is active (private, detailed reports).</source>
        <translation>La compatibilidad con Kestro Tallibox está activada (informes privados y detallados).</translation>
    </message>
    <message>
        <source>Kestro Tallibox reporting is off: %1.</source>
        <translation>Los informes para Kestro Tallibox están desactivados: %1.</translation>
    </message>
</context>
<context>
    <name>wEdGoals</name>
    <message>
        <source>Educational Goals</source>
        <translation>Objetivos educativos</translation>
    </message>
    <message>
        <source>educational goals</source>
        <translation>objetivos educativos</translation>
    </message>
    <message>
        <source>The educational goals that Zorvadi supports</source>
        <translation>Los objetivos educativos que Zorvadi ayuda a alcanzar</translation>
    </message>
    <message>
        <source>Zorvadi supports achieving these state and national educational goals: </source>
        <translation>Zorvadi ayuda a alcanzar estos objetivos educativos estatales y nacionales: </translation>
    </message>
    <message>
        <source> National Council of the Teachers of Math Standards</source>
        <translation> Estándares del Consejo Nacional de Profesores de Matemáticas (EE. UU.)</translation>
    </message>
    <message>
        <source> Grades 3-5</source>
        <translation> Grados 3-5</translation>
    </message>
    <message>
        <source> * Understand what happens to whole numbers when they are multiplied or divided.</source>
        <translation> * Comprender qué les pasa a los números naturales cuando se multiplican o se dividen.</translation>
    </message>
    <message>
        <source> * Become fluent with the basic multiplication and division facts and use them to work out related problems in your head.</source>
        <translation> * Dominar con soltura las tablas de multiplicar y de dividir, y usarlas para resolver mentalmente problemas relacionados.</translation>
    </message>
    <message>
        <source>Florida Sunshine State Standards</source>
        <translation>Estándares del estado de Florida (Sunshine State Standards)</translation>
    </message>
    <message>
        <source> 1. Understand and explain how the operations act on whole numbers, decimals and fractions, including how multiplication and division undo each other.</source>
        <translation> 1. Comprender y explicar cómo actúan las operaciones sobre los números naturales, los decimales y las fracciones, incluido que la multiplicación y la división son operaciones inversas.</translation>
    </message>
    <message>
        <source> 3. Add, subtract, multiply and divide to solve problems from everyday life, working in your head, with paper and pencil, or with a calculator.</source>
        <translation> 3. Sumar, restar, multiplicar y dividir para resolver problemas de la vida cotidiana, mentalmente, con lápiz y papel o con calculadora.</translation>
    </message>
    <message>
        <source>Illinois State Goal for Education</source>
        <translation>Objetivo educativo del estado de Illinois</translation>
    </message>
    <message>
        <source> 6.B.1 Early Elementary</source>
        <translation> 6.B.1 Primeros cursos de primaria</translation>
    </message>
    <message>
        <source> Solve one-step and two-step problems with whole numbers using addition, subtraction, multiplication and division.</source>
        <translation> Resolver problemas de uno y dos pasos con números naturales usando la suma, la resta, la multiplicación y la división.</translation>
    </message>
    <message>
        <source> 6.B.2 Late Elementary</source>
        <translation> 6.B.2 Últimos cursos de primaria</translation>
    </message>
    <message>
        <source> Solve one-step and two-step problems with whole numbers, fractions and decimals using addition, subtraction, multiplication and division.</source>
        <translation> Resolver problemas de uno y dos pasos con números naturales, fracciones y decimales usando la suma, la resta, la multiplicación y la división.</translation>
    </message>
    <message>
        <source>Tennessee Mathematics Curriculum Standards</source>
        <translation>Estándares del currículo de Matemáticas de Tennessee</translation>
    </message>
    <message>
        <source>Fifth Grade and Sixth Grade</source>
        <translation>Quinto y sexto grado</translation>
    </message>
    <message>
        <source>Learning Expectation 1.3 - Solve problems, compute fluently and make reasonable estimates.</source>
        <translation>Expectativa de aprendizaje 1.3 - Resolver problemas, calcular con soltura y hacer estimaciones razonables.</translation>
    </message>
    <message>
        <source>Fifth Grade Benchmark</source>
        <translation>Indicador de quinto grado</translation>
    </message>
    <message>
        <source>5.1.spi.4. Add, subtract, multiply and divide whole numbers, where multipliers and divisors have no more than two digits.</source>
        <translation>5.1.spi.4. Sumar, restar, multiplicar y dividir números naturales cuyos multiplicadores y divisores no tengan más de dos cifras.</translation>
    </message>
    <message>
        <source>Sixth Grade Benchmark</source>
        <translation>Indicador de sexto grado</translation>
    </message>
    <message>
        <source>6.1.spi.9. Compute efficiently and accurately with whole numbers, fractions and decimals.</source>
        <translation>6.1.spi.9. Calcular de forma eficaz y exacta con números naturales, fracciones y decimales.</translation>
    </message>
    <message>
        <source>All standards/goals are as published publicly July 2004.</source>
        <translation>Todos los estándares y objetivos son los publicados en julio de 2004.</translation>
    </message>
</context>
<context>
    <name>wHelp</name>
    <message>
        <source>General Information</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Requisitos del sistema</translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation>¿Qué hay de nuevo?</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Uso y distribución</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Otros títulos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>help text</source>
        <translation>texto de ayuda</translation>
    </message>
    <message>
        <source>The text of the chosen help topic</source>
        <translation>El texto del tema de ayuda elegido</translation>
    </message>
    <message>
        <source>Link: opens the program&apos;s web page in the browser</source>
        <translation>Enlace: abre la página web del programa en el navegador</translation>
    </message>
    <message>
        <source>Link: shows this help topic</source>
        <translation>Enlace: muestra este tema de ayuda</translation>
    </message>
</context>
<context>
    <name>wLongDivTip</name>
    <message>
        <source>Tips for Long Division Practice</source>
        <translation>Consejos para practicar la división larga</translation>
    </message>
    <message>
        <source>After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key and press the TAB key to move to a previous blank.

Fill in all blanks when doing Long Division Practice.  The program will not check your answer until all blanks have been filled in.  Any incorrect blank will result in the problem being counted as wrong.

Remember division is the reverse of multiplication.   It&apos;s often easier to arrive at a solution when you convert a division problem to it&apos;s equivalent multiplication problem.

Take your time and practice, practice, practice.  Good luck!

</source>
        <translation>Cuando rellenes una casilla, usa la tecla TAB para pasar a la siguiente.  Mantén pulsada la tecla MAYÚS y pulsa TAB para volver a la casilla anterior.

Rellena todas las casillas cuando practiques la división larga.  El programa no comprobará tu respuesta hasta que estén todas rellenas.  Si alguna casilla está mal, el problema contará como fallado.

Recuerda que la división es lo contrario de la multiplicación.  A menudo es más fácil encontrar la solución si conviertes la división en su multiplicación equivalente.

Tómate tu tiempo y practica, practica y practica.  ¡Buena suerte!

</translation>
    </message>
</context>
<context>
    <name>wLongDivTip2</name>
    <message>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key and press the TAB key to move to a previous blank.

Remainders will never be greater than the divisor.  Remainders can be 0.

Fill in all blanks when doing Long Division Practice.  The program will not check your answer until all blanks have been filled in.  Any incorrect blank will result in the problem being counted as wrong.</source>
        <translation>Cuando rellenes una casilla, usa la tecla TAB para pasar a la siguiente.  Mantén pulsada la tecla MAYÚS y pulsa TAB para volver a la casilla anterior.

El resto siempre será menor que el divisor.  El resto puede ser 0.

Rellena todas las casillas cuando practiques la división larga.  El programa no comprobará tu respuesta hasta que estén todas rellenas.  Si alguna casilla está mal, el problema contará como fallado.</translation>
    </message>
</context>
</TS>
