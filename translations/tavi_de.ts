<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Desktop</name>
    <message>
        <source>TAVI</source>
        <translation>TAVI</translation>
    </message>
    <message>
        <source>Puzzle game</source>
        <translation>Denkspiel</translation>
    </message>
    <message>
        <source>Flip the cells of a 5 × 5 board back to blue</source>
        <translation>Die Felder eines 5 × 5-Bretts wieder blau umdrehen</translation>
    </message>
    <message>
        <source>puzzle;flip;board;cells;logic;</source>
        <extracomment>Search words for the menu, each followed by a semicolon.</extracomment>
        <translation>Puzzle;Denkspiel;umdrehen;Brett;Felder;Logik;</translation>
    </message>
    <message>
        <source>Flip the cells of a small board back to blue</source>
        <translation>Die Felder eines kleinen Bretts wieder blau umdrehen</translation>
    </message>
    <message>
        <source>TAVI is a puzzle for one player. The board has 5 × 5 cells, each blue or red; pressing a cell flips it and its four neighbours. Each game starts from a board the program has scrambled with a few random presses, and you bring it back to all blue in as few moves and seconds as you can.</source>
        <translation>TAVI ist ein Denkspiel für eine Person. Das Brett hat 5 × 5 Felder, jedes blau oder rot; ein Druck auf ein Feld dreht es und seine vier Nachbarn um. Jedes Spiel beginnt mit einem Brett, das das Programm mit einigen zufälligen Drücken verwürfelt hat, und Sie bringen es mit so wenigen Zügen und Sekunden wie möglich wieder ganz auf Blau.</translation>
    </message>
    <message>
        <source>Four levels set the number of presses and the par. The best times of the three upper levels are kept with your name, and an analysis mode shows every way to clear any pattern you paint on the board.</source>
        <translation>Vier Stufen legen die Zahl der Drücke und die Vorgabe fest. Die besten Zeiten der drei oberen Stufen werden mit Ihrem Namen gespeichert, und ein Analysemodus zeigt jeden Weg, ein beliebiges auf das Brett gemaltes Muster zu lösen.</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>row %1 column %2</source>
        <translation>Reihe %1 Spalte %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Answer: %1.</source>
        <translation>Lösung: %1.</translation>
    </message>
    <message>
        <source>Game mode.</source>
        <translation>Spielmodus.</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first presses nothing.</source>
        <translation>Wenigste Züge: %1, Lösungen: %2. Die erste drückt kein Feld.</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first: %3.</source>
        <translation>Wenigste Züge: %1, Lösungen: %2. Die erste: %3.</translation>
    </message>
    <message>
        <source>Answer %1 of %2, no presses.</source>
        <translation>Lösung %1 von %2, ohne Züge.</translation>
    </message>
    <message>
        <source>Answer %1 of %2, presses %3: %4.</source>
        <translation>Lösung %1 von %2, Züge: %3. %4.</translation>
    </message>
    <message>
        <source>The pad is blue.</source>
        <translation>Das Brett ist blau.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a cell&apos;s colour and the number on it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Reihe %1: %2.</translation>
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
        <translation>Analysemodus. Lösung %1 von %2, Züge: %3.</translation>
    </message>
    <message>
        <source>Analysis mode, no analysis shown.</source>
        <translation>Analysemodus, keine Analyse angezeigt.</translation>
    </message>
    <message>
        <source>Analysis mode. The pattern has no answer.</source>
        <translation>Analysemodus. Das Muster hat keine Lösung.</translation>
    </message>
    <message numerus="yes">
        <source>moves %n</source>
        <extracomment>A count of moves within a sentence: a number of moves, not the nth move.</extracomment>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds %n</source>
        <extracomment>A count of seconds within a sentence.</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleared, %1, %2, within par.</source>
        <extracomment>%1 is the count of moves, %2 the count of seconds, each with its noun.</extracomment>
        <translation>Gelöst: %1, %2, im Par.</translation>
    </message>
    <message>
        <source>Cleared, %1, %2, over par.</source>
        <extracomment>%1 is the count of moves, %2 the count of seconds, each with its noun.</extracomment>
        <translation>Gelöst: %1, %2, über Par.</translation>
    </message>
    <message>
        <source>%1, par %2. Moves %3, %4, red cells %5.</source>
        <extracomment>%4 is the count of seconds with its noun.</extracomment>
        <translation>%1, Par %2. Züge: %3, %4, rote Felder: %5.</translation>
    </message>
    <message>
        <source>F2 starts a puzzle, F3 reads the board, F4 the status, F1 the help.</source>
        <translation>F2 startet ein Rätsel, F3 liest das Brett, F4 den Stand, F1 die Hilfe.</translation>
    </message>
    <message>
        <source>New puzzle, %1, par %2: %3 red.</source>
        <translation>Neues Rätsel, %1, Par %2: %3 rot.</translation>
    </message>
    <message>
        <source>Same puzzle again, %1, par %2: %3 red.</source>
        <translation>Dasselbe Rätsel erneut, %1, Par %2: %3 rot.</translation>
    </message>
    <message>
        <source>%1: %2 red. Move %3: over par.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it, %3 the move.</extracomment>
        <translation>%1: %2 rot. Zug %3: über Par.</translation>
    </message>
    <message>
        <source>%1: %2 red.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it.</extracomment>
        <translation>%1: %2 rot.</translation>
    </message>
    <message>
        <source>%1: %2 red. The 100th move: the game is over.</source>
        <translation>%1: %2 rot. Der 100. Zug: Das Spiel ist aus.</translation>
    </message>
    <message>
        <source>Took back %1: %2 red, moves %3.</source>
        <translation>%1 zurückgenommen: %2 rot, Züge %3.</translation>
    </message>
    <message>
        <source>Level %1, par %2. F2 starts it.</source>
        <translation>Stufe %1, Par %2. F2 startet sie.</translation>
    </message>
    <message>
        <source>Game over: 999 seconds.</source>
        <translation>Spiel aus: 999 Sekunden.</translation>
    </message>
    <message>
        <source>Stored: %1, %2, %3.</source>
        <extracomment>The record just stored: the level, the count of seconds with its noun, the name.</extracomment>
        <translation>Gespeichert: %1, %2, %3.</translation>
    </message>
    <message>
        <source>No record stored.</source>
        <translation>Kein Rekord gespeichert.</translation>
    </message>
    <message>
        <source>Analysis mode: paint the pad, then Enter solves it.</source>
        <translation>Analysemodus: Muster malen, dann löst Enter es.</translation>
    </message>
    <message>
        <source>%1 %2: %3 red.</source>
        <translation>%1 %2: %3 rot.</translation>
    </message>
    <message>
        <source>Cross on %1: %2 red.</source>
        <translation>Kreuz auf %1: %2 rot.</translation>
    </message>
    <message>
        <source>All records cleared: %1, %2.</source>
        <extracomment>What the record table&apos;s Clear did: %1 is the count of seconds with its noun, %2 the empty record&apos;s name.</extracomment>
        <translation>Alle Rekorde gelöscht: %1, %2.</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>cannot start: only %1 more files can be opened, and the game needs %2 (raise the limit with ulimit -n)</source>
        <translation>Start nicht möglich: nur noch %1 Dateien können geöffnet werden, das Spiel braucht %2 (Grenze mit ulimit -n anheben)</translation>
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
        <translation>Info</translation>
    </message>
    <message>
        <source>TAVI Win32</source>
        <translation>TAVI Win32</translation>
    </message>
    <message>
        <source>by K.Ramo</source>
        <translation>von K.Ramo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ver.%1</source>
        <translation>Version %1</translation>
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
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Name for %1</source>
        <extracomment>The name box of a row of the record table, after the row&apos;s level (without its colon).</extracomment>
        <translation>Name für %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>seconds %n</source>
        <extracomment>A count of seconds within a sentence.</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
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
        <translation>Neuer Rekord für %1, %2: Namen eingeben, dann Enter.</translation>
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
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>help folder</comment>
        <extracomment>The folder, under the program&apos;s data folder, of the help in this language: &quot;.&quot; for the English help there.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>TAVI Help</source>
        <translation>TAVI-Hilfe</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>名前無し</source>
        <translation>Kein Name</translation>
    </message>
    <message>
        <source>練習(3手)(&amp;T)</source>
        <translation>&amp;Übung (3 Züge)</translation>
    </message>
    <message>
        <source>初級(6手)(&amp;B)</source>
        <translation>L&amp;eicht (6 Züge)</translation>
    </message>
    <message>
        <source>初級：</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>中級(9手)(&amp;I)</source>
        <translation>&amp;Mittel (9 Züge)</translation>
    </message>
    <message>
        <source>中級：</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>上級(12手)(&amp;E)</source>
        <translation>S&amp;chwer (12 Züge)</translation>
    </message>
    <message>
        <source>上級：</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Kein Name</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>blank name</source>
        <translation>leerer Name</translation>
    </message>
</context>
<context>
    <name>store::Settings</name>
    <message>
        <source>its lock file %1 is held by another program</source>
        <translation>seine Sperrdatei %1 wird von einem anderen Programm gehalten</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>seine Sperrdatei %1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is too large to be a settings file</source>
        <translation>%1 ist zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>%1 belongs to another user, and a save would take it from them</source>
        <translation>%1 gehört einem anderen Benutzer, und das Speichern würde sie ihm wegnehmen</translation>
    </message>
</context>
<context>
    <name>ui::MAIN_FORM</name>
    <message>
        <source>最低数 %1</source>
        <extracomment>The fewest presses that clear the painted pattern, above the move counter.</extracomment>
        <translation>Min. Züge %1</translation>
    </message>
    <message>
        <source>回答数 %1</source>
        <extracomment>How many ways clear the painted pattern, above the clock.</extracomment>
        <translation>Lös. %1</translation>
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
        <translation>Keine Lösung gefunden.</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>(&amp;G)ame</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>(&amp;S)tart</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>(&amp;R)etry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>A(&amp;n)swer</source>
        <translation>&amp;Lösung</translation>
    </message>
    <message>
        <source>(&amp;G)ameMode</source>
        <translation>S&amp;pielmodus</translation>
    </message>
    <message>
        <source>(&amp;A)nalyzeMode</source>
        <translation>&amp;Analysemodus</translation>
    </message>
    <message>
        <source>(&amp;H)igh Score</source>
        <translation>&amp;Rekorde</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>E(&amp;x)it</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>UnInstall</source>
        <translation>&amp;Deinstallieren</translation>
    </message>
    <message>
        <source>(&amp;U)ndo</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>(&amp;C)lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>(&amp;H)elp</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>TAVI could not save its settings to %1: %2. The records and window places of this run are lost.</source>
        <translation>TAVI konnte seine Einstellungen nicht in %1 speichern: %2. Die Rekorde und Fensterpositionen dieser Sitzung gehen verloren.</translation>
    </message>
</context>
<context>
    <name>ui::SurfaceItems</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Moves %1</source>
        <translation>Züge %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Zeit %1</translation>
    </message>
    <message>
        <source>Previous answer</source>
        <translation>Vorige Lösung</translation>
    </message>
    <message>
        <source>Next answer</source>
        <translation>Nächste Lösung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>held</source>
        <translation>gedrückt</translation>
    </message>
    <message>
        <source>grinning: cleared within par</source>
        <translation>grinsend: im Par gelöst</translation>
    </message>
    <message>
        <source>over par</source>
        <translation>über Par</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>A cell&apos;s colour, then that it is held down.</extracomment>
        <translation>%1, gedrückt</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <extracomment>A cell&apos;s colour (and that it is held), then the number shown on it.</extracomment>
        <translation>%1, Nummer %2</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Drücken</translation>
    </message>
</context>
</TS>
