<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Desktop</name>
    <message>
        <source>TAVI</source>
        <translation>TAVI</translation>
    </message>
    <message>
        <source>Puzzle game</source>
        <translation>Juego de lógica</translation>
    </message>
    <message>
        <source>Flip the cells of a 5 × 5 board back to blue</source>
        <translation>Voltea las casillas de un tablero de 5 × 5 hasta dejarlas en azul</translation>
    </message>
    <message>
        <source>puzzle;flip;board;cells;logic;</source>
        <extracomment>Search words for the menu, each followed by a semicolon.</extracomment>
        <translation>rompecabezas;puzle;voltear;tablero;casillas;lógica;</translation>
    </message>
    <message>
        <source>Flip the cells of a small board back to blue</source>
        <translation>Voltea las casillas de un tablero pequeño hasta dejarlas en azul</translation>
    </message>
    <message>
        <source>TAVI is a puzzle for one player. The board has 5 × 5 cells, each blue or red; pressing a cell flips it and its four neighbours. Each game starts from a board the program has scrambled with a few random presses, and you bring it back to all blue in as few moves and seconds as you can.</source>
        <translation>TAVI es un rompecabezas para un jugador. El tablero tiene 5 × 5 casillas, cada una azul o roja; al pulsar una casilla se voltean ella y sus cuatro vecinas. Cada partida empieza con un tablero que el programa ha revuelto con unas cuantas pulsaciones al azar, y tú lo devuelves todo a azul en los menos movimientos y segundos que puedas.</translation>
    </message>
    <message>
        <source>Four levels set the number of presses and the par. The best times of the three upper levels are kept with your name, and an analysis mode shows every way to clear any pattern you paint on the board.</source>
        <translation>Cuatro niveles fijan el número de pulsaciones y el par. Los mejores tiempos de los tres niveles superiores se guardan con tu nombre, y un modo de análisis muestra todas las formas de resolver cualquier patrón que pintes en el tablero.</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>row %1 column %2</source>
        <translation>fila %1 columna %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Answer: %1.</source>
        <translation>Solución: %1.</translation>
    </message>
    <message>
        <source>Game mode.</source>
        <translation>Modo juego.</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first presses nothing.</source>
        <translation>Mínimo de jugadas: %1, soluciones: %2. La primera no pulsa ninguna casilla.</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first: %3.</source>
        <translation>Mínimo de jugadas: %1, soluciones: %2. La primera: %3.</translation>
    </message>
    <message>
        <source>Answer %1 of %2, no presses.</source>
        <translation>Solución %1 de %2, sin jugadas.</translation>
    </message>
    <message>
        <source>Answer %1 of %2, presses %3: %4.</source>
        <translation>Solución %1 de %2, jugadas: %3. %4.</translation>
    </message>
    <message>
        <source>The pad is blue.</source>
        <translation>El tablero está azul.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a cell&apos;s colour and the number on it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Fila %1: %2.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells of a row</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> </source>
        <comment>between the rows</comment>
        <translation> </translation>
    </message>
    <message>
        <source>Analysis mode. Answer %1 of %2, presses %3.</source>
        <translation>Modo análisis. Solución %1 de %2, jugadas: %3.</translation>
    </message>
    <message>
        <source>Analysis mode, no analysis shown.</source>
        <translation>Modo análisis, ningún análisis a la vista.</translation>
    </message>
    <message>
        <source>Analysis mode. The pattern has no answer.</source>
        <translation>Modo análisis. El patrón no tiene solución.</translation>
    </message>
    <message numerus="yes">
        <source>moves %n</source>
        <extracomment>A count of moves within a sentence: a number of moves, not the nth move.</extracomment>
        <translation>
            <numerusform>%n jugada</numerusform>
            <numerusform>%n jugadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds %n</source>
        <extracomment>A count of seconds within a sentence.</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleared, %1, %2, within par.</source>
        <extracomment>%1 is the count of moves, %2 the count of seconds, each with its noun.</extracomment>
        <translation>Resuelto: %1, %2, dentro del par.</translation>
    </message>
    <message>
        <source>Cleared, %1, %2, over par.</source>
        <extracomment>%1 is the count of moves, %2 the count of seconds, each with its noun.</extracomment>
        <translation>Resuelto: %1, %2, por encima del par.</translation>
    </message>
    <message>
        <source>%1, par %2. Moves %3, %4, red cells %5.</source>
        <extracomment>%4 is the count of seconds with its noun.</extracomment>
        <translation>%1, par %2. Jugadas: %3, %4, casillas rojas: %5.</translation>
    </message>
    <message>
        <source>F2 starts a puzzle, F3 reads the board, F4 the status, F1 the help.</source>
        <translation>F2 empieza una partida, F3 lee el tablero, F4 el estado, F1 la ayuda.</translation>
    </message>
    <message>
        <source>New puzzle, %1, par %2: %3 red.</source>
        <translation>Nuevo tablero, %1, par %2, rojas: %3.</translation>
    </message>
    <message>
        <source>Same puzzle again, %1, par %2: %3 red.</source>
        <translation>Mismo tablero otra vez, %1, par %2, rojas: %3.</translation>
    </message>
    <message>
        <source>%1: %2 red. Move %3: over par.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it, %3 the move.</extracomment>
        <translation>%1, rojas: %2. Jugada %3: supera el par.</translation>
    </message>
    <message>
        <source>%1: %2 red.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it.</extracomment>
        <translation>%1, rojas: %2.</translation>
    </message>
    <message>
        <source>%1: %2 red. The 100th move: the game is over.</source>
        <translation>%1, rojas: %2. Jugada 100: la partida ha terminado.</translation>
    </message>
    <message>
        <source>Took back %1: %2 red, moves %3.</source>
        <translation>Deshecha la jugada en %1, rojas: %2, jugadas: %3.</translation>
    </message>
    <message>
        <source>Level %1, par %2. F2 starts it.</source>
        <translation>Nivel %1, par %2. F2 lo empieza.</translation>
    </message>
    <message>
        <source>Game over: 999 seconds.</source>
        <translation>Partida terminada: 999 segundos.</translation>
    </message>
    <message>
        <source>Stored: %1, %2, %3.</source>
        <extracomment>The record just stored: the level, the count of seconds with its noun, the name.</extracomment>
        <translation>Guardado: %1, %2, %3.</translation>
    </message>
    <message>
        <source>No record stored.</source>
        <translation>No se guardó ningún récord.</translation>
    </message>
    <message>
        <source>Analysis mode: paint the pad, then Enter solves it.</source>
        <translation>Modo análisis: pinta el tablero y luego Intro lo resuelve.</translation>
    </message>
    <message>
        <source>%1 %2: %3 red.</source>
        <translation>%1, %2. Rojas: %3.</translation>
    </message>
    <message>
        <source>Cross on %1: %2 red.</source>
        <translation>Cruz en %1, rojas: %2.</translation>
    </message>
    <message>
        <source>All records cleared: %1, %2.</source>
        <extracomment>What the record table&apos;s Clear did: %1 is the count of seconds with its noun, %2 the empty record&apos;s name.</extracomment>
        <translation>Todos los récords borrados: %1, %2.</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>cannot start: only %1 more files can be opened, and the game needs %2 (raise the limit with ulimit -n)</source>
        <translation>no se puede iniciar: solo se pueden abrir %1 archivos más y el juego necesita %2 (suba el límite con ulimit -n)</translation>
    </message>
</context>
<context>
    <name>art::Fonts</name>
    <message>
        <source>ＭＳ 明朝</source>
        <comment>typeface</comment>
        <extracomment>The program&apos;s typeface: the faces for this language&apos;s script, by preference, separated by commas, as fontconfig names them. &quot;ＭＳ 明朝&quot; keeps the Japanese Mincho faces, which draw Latin letters half an em wide and Cyrillic ones a whole em.</extracomment>
        <translation>ＭＳ 明朝</translation>
    </message>
</context>
<context>
    <name>dialogs::ABOUT_FORM</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>TAVI Win32</source>
        <translation>TAVI Win32</translation>
    </message>
    <message>
        <source>by K.Ramo</source>
        <translation>por K.Ramo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Ver.%1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <comment>the About box read aloud: title, version, credit</comment>
        <translation>%1, %2, %3.</translation>
    </message>
</context>
<context>
    <name>dialogs::HISCORE_FORM</name>
    <message>
        <source>Hi Score</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Name for %1</source>
        <extracomment>The name box of a row of the record table, after the row&apos;s level (without its colon).</extracomment>
        <translation>Nombre para %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message numerus="yes">
        <source>seconds %n</source>
        <extracomment>A count of seconds within a sentence.</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A row of the record table read aloud: the level, the count of seconds with its noun, the name.</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>New record for %1, %2: type your name, then Enter.</source>
        <extracomment>%1 is the level, %2 the count of seconds with its noun.</extracomment>
        <translation>Nuevo récord en %1, %2: escribe tu nombre y pulsa Intro.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the record, then the clear</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a row of the record table within the dialog&apos;s reading</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source> </source>
        <comment>between the parts of the record dialog&apos;s reading</comment>
        <translation> </translation>
    </message>
</context>
<context>
    <name>dialogs::HelpViewer</name>
    <message>
        <source>TAVI</source>
        <translation>TAVI</translation>
    </message>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>No se encontró el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>help folder</comment>
        <extracomment>The folder, under the program&apos;s data folder, of the help in this language: &quot;.&quot; for the English help there.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>TAVI Help</source>
        <translation>Ayuda de TAVI</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Enlace: %1</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>名前無し</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>練習(3手)(&amp;T)</source>
        <translation>&amp;Práctica (3 jugadas)</translation>
    </message>
    <message>
        <source>初級(6手)(&amp;B)</source>
        <translation>&amp;Fácil (6 jugadas)</translation>
    </message>
    <message>
        <source>初級：</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>中級(9手)(&amp;I)</source>
        <translation>&amp;Medio (9 jugadas)</translation>
    </message>
    <message>
        <source>中級：</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>上級(12手)(&amp;E)</source>
        <translation>D&amp;ifícil (12 jugadas)</translation>
    </message>
    <message>
        <source>上級：</source>
        <translation>Difíc.</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>blank name</source>
        <translation>nombre vacío</translation>
    </message>
</context>
<context>
    <name>store::Settings</name>
    <message>
        <source>its lock file %1 is held by another program</source>
        <translation>otro programa tiene su archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>su archivo de bloqueo %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is too large to be a settings file</source>
        <translation>%1 es demasiado grande para ser un archivo de configuración</translation>
    </message>
    <message>
        <source>%1 belongs to another user, and a save would take it from them</source>
        <translation>%1 pertenece a otro usuario, y guardarlo se lo quitaría</translation>
    </message>
</context>
<context>
    <name>ui::MAIN_FORM</name>
    <message>
        <source>最低数 %1</source>
        <extracomment>The fewest presses that clear the painted pattern, above the move counter.</extracomment>
        <translation>Mín. jugadas %1</translation>
    </message>
    <message>
        <source>回答数 %1</source>
        <extracomment>How many ways clear the painted pattern, above the clock.</extracomment>
        <translation>Sol. %1</translation>
    </message>
    <message>
        <source>TAVI for Win32</source>
        <translation>TAVI for Win32</translation>
    </message>
    <message>
        <source>TAVI</source>
        <translation>TAVI</translation>
    </message>
    <message>
        <source>解答がありませんでした</source>
        <translation>No se encontró ninguna solución.</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>(&amp;G)ame</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>(&amp;S)tart</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>(&amp;R)etry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>A(&amp;n)swer</source>
        <translation>S&amp;olución</translation>
    </message>
    <message>
        <source>(&amp;G)ameMode</source>
        <translation>Modo &amp;juego</translation>
    </message>
    <message>
        <source>(&amp;A)nalyzeMode</source>
        <translation>Modo &amp;análisis</translation>
    </message>
    <message>
        <source>(&amp;H)igh Score</source>
        <translation>Ré&amp;cords</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>E(&amp;x)it</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>UnInstall</source>
        <translation>D&amp;esinstalar</translation>
    </message>
    <message>
        <source>(&amp;U)ndo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>(&amp;C)lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>(&amp;H)elp</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>TAVI could not save its settings to %1: %2. The records and window places of this run are lost.</source>
        <translation>TAVI no pudo guardar su configuración en %1: %2. Se pierden los récords y las posiciones de las ventanas de esta sesión.</translation>
    </message>
</context>
<context>
    <name>ui::SurfaceItems</name>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Moves %1</source>
        <translation>Jugadas %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tiempo %1</translation>
    </message>
    <message>
        <source>Previous answer</source>
        <translation>Solución anterior</translation>
    </message>
    <message>
        <source>Next answer</source>
        <translation>Solución siguiente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>held</source>
        <translation>pulsado</translation>
    </message>
    <message>
        <source>grinning: cleared within par</source>
        <translation>sonriente: resuelto dentro del par</translation>
    </message>
    <message>
        <source>over par</source>
        <translation>por encima del par</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>A cell&apos;s colour, then that it is held down.</extracomment>
        <translation>%1, pulsada</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <extracomment>A cell&apos;s colour (and that it is held), then the number shown on it.</extracomment>
        <translation>%1, número %2</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Pulsar</translation>
    </message>
</context>
</TS>
