<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Desktop</name>
    <message>
        <source>TAVI</source>
        <translation>TAVI</translation>
    </message>
    <message>
        <source>Puzzle game</source>
        <translation>Puzzle game</translation>
    </message>
    <message>
        <source>Flip the cells of a 5 × 5 board back to blue</source>
        <translation>Flip the cells of a 5 × 5 board back to blue</translation>
    </message>
    <message>
        <source>puzzle;flip;board;cells;logic;</source>
        <extracomment>Search words for the menu, each followed by a semicolon.</extracomment>
        <translation>puzzle;flip;board;cells;logic;</translation>
    </message>
    <message>
        <source>Flip the cells of a small board back to blue</source>
        <translation>Flip the cells of a small board back to blue</translation>
    </message>
    <message>
        <source>TAVI is a puzzle for one player. The board has 5 × 5 cells, each blue or red; pressing a cell flips it and its four neighbours. Each game starts from a board the program has scrambled with a few random presses, and you bring it back to all blue in as few moves and seconds as you can.</source>
        <translation>TAVI is a puzzle for one player. The board has 5 × 5 cells, each blue or red; pressing a cell flips it and its four neighbours. Each game starts from a board the program has scrambled with a few random presses, and you bring it back to all blue in as few moves and seconds as you can.</translation>
    </message>
    <message>
        <source>Four levels set the number of presses and the par. The best times of the three upper levels are kept with your name, and an analysis mode shows every way to clear any pattern you paint on the board.</source>
        <translation>Four levels set the number of presses and the par. The best times of the three upper levels are kept with your name, and an analysis mode shows every way to clear any pattern you paint on the board.</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>row %1 column %2</source>
        <translation>row %1 column %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>red</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <source>Answer: %1.</source>
        <translation>Answer: %1.</translation>
    </message>
    <message>
        <source>Game mode.</source>
        <translation>Game mode.</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first presses nothing.</source>
        <translation>Fewest presses %1, answers %2. The first presses nothing.</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first: %3.</source>
        <translation>Fewest presses %1, answers %2. The first: %3.</translation>
    </message>
    <message>
        <source>Answer %1 of %2, no presses.</source>
        <translation>Answer %1 of %2, no presses.</translation>
    </message>
    <message>
        <source>Answer %1 of %2, presses %3: %4.</source>
        <translation>Answer %1 of %2, presses %3: %4.</translation>
    </message>
    <message>
        <source>The pad is blue.</source>
        <translation>The pad is blue.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a cell&apos;s colour and the number on it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Row %1: %2.</translation>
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
        <translation>Analysis mode. Answer %1 of %2, presses %3.</translation>
    </message>
    <message>
        <source>Analysis mode, no analysis shown.</source>
        <translation>Analysis mode, no analysis shown.</translation>
    </message>
    <message>
        <source>Analysis mode. The pattern has no answer.</source>
        <translation>Analysis mode. The pattern has no answer.</translation>
    </message>
    <message numerus="yes">
        <source>moves %n</source>
        <extracomment>A count of moves within a sentence: a number of moves, not the nth move.</extracomment>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds %n</source>
        <extracomment>A count of seconds within a sentence.</extracomment>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleared, %1, %2, within par.</source>
        <extracomment>%1 is the count of moves, %2 the count of seconds, each with its noun.</extracomment>
        <translation>Cleared in %1 and %2, within par.</translation>
    </message>
    <message>
        <source>Cleared, %1, %2, over par.</source>
        <extracomment>%1 is the count of moves, %2 the count of seconds, each with its noun.</extracomment>
        <translation>Cleared in %1 and %2, over par.</translation>
    </message>
    <message>
        <source>%1, par %2. Moves %3, %4, red cells %5.</source>
        <extracomment>%4 is the count of seconds with its noun.</extracomment>
        <translation>%1, par %2. Moves %3, %4, red cells %5.</translation>
    </message>
    <message>
        <source>F2 starts a puzzle, F3 reads the board, F4 the status, F1 the help.</source>
        <translation>F2 starts a puzzle, F3 reads the board, F4 the status, F1 the help.</translation>
    </message>
    <message>
        <source>New puzzle, %1, par %2: %3 red.</source>
        <translation>New puzzle, %1, par %2: %3 red.</translation>
    </message>
    <message>
        <source>Same puzzle again, %1, par %2: %3 red.</source>
        <translation>Same puzzle again, %1, par %2: %3 red.</translation>
    </message>
    <message>
        <source>%1: %2 red. Move %3: over par.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it, %3 the move.</extracomment>
        <translation>%1: %2 red. Move %3: over par.</translation>
    </message>
    <message>
        <source>%1: %2 red.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it.</extracomment>
        <translation>%1: %2 red.</translation>
    </message>
    <message>
        <source>%1: %2 red. The 100th move: the game is over.</source>
        <translation>%1: %2 red. The 100th move: the game is over.</translation>
    </message>
    <message>
        <source>Took back %1: %2 red, moves %3.</source>
        <translation>Took back %1: %2 red, moves %3.</translation>
    </message>
    <message>
        <source>Level %1, par %2. F2 starts it.</source>
        <translation>Level %1, par %2. F2 starts it.</translation>
    </message>
    <message>
        <source>Game over: 999 seconds.</source>
        <translation>Game over: 999 seconds.</translation>
    </message>
    <message>
        <source>Stored: %1, %2, %3.</source>
        <extracomment>The record just stored: the level, the count of seconds with its noun, the name.</extracomment>
        <translation>Stored: %1, %2, %3.</translation>
    </message>
    <message>
        <source>No record stored.</source>
        <translation>No record stored.</translation>
    </message>
    <message>
        <source>Analysis mode: paint the pad, then Enter solves it.</source>
        <translation>Analysis mode: paint the pad, then Enter solves it.</translation>
    </message>
    <message>
        <source>%1 %2: %3 red.</source>
        <translation>%1 %2: %3 red.</translation>
    </message>
    <message>
        <source>Cross on %1: %2 red.</source>
        <translation>Cross on %1: %2 red.</translation>
    </message>
    <message>
        <source>All records cleared: %1, %2.</source>
        <extracomment>What the record table&apos;s Clear did: %1 is the count of seconds with its noun, %2 the empty record&apos;s name.</extracomment>
        <translation>All records cleared: %1, %2.</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>cannot start: only %1 more files can be opened, and the game needs %2 (raise the limit with ulimit -n)</source>
        <translation>cannot start: only %1 more files can be opened, and the game needs %2 (raise the limit with ulimit -n)</translation>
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
        <translation>About</translation>
    </message>
    <message>
        <source>TAVI Win32</source>
        <translation>TAVI Win32</translation>
    </message>
    <message>
        <source>by K.Ramo</source>
        <translation>by K.Ramo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ver.%1</source>
        <translation>Ver.%1</translation>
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
        <translation>High Score</translation>
    </message>
    <message>
        <source>Name for %1</source>
        <extracomment>The name box of a row of the record table, after the row&apos;s level (without its colon).</extracomment>
        <translation>Name for %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>seconds %n</source>
        <extracomment>A count of seconds within a sentence.</extracomment>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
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
        <translation>New record for %1, %2: type your name, then Enter.</translation>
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
        <translation>The help file %1 was not found.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>help folder</comment>
        <extracomment>The folder, under the program&apos;s data folder, of the help in this language: &quot;.&quot; for the English help there.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>TAVI Help</source>
        <translation>TAVI Help</translation>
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
        <translation>No name</translation>
    </message>
    <message>
        <source>練習(3手)(&amp;T)</source>
        <translation>&amp;Practice (3 presses)</translation>
    </message>
    <message>
        <source>初級(6手)(&amp;B)</source>
        <translation>&amp;Easy (6 presses)</translation>
    </message>
    <message>
        <source>初級：</source>
        <translation>Easy:</translation>
    </message>
    <message>
        <source>中級(9手)(&amp;I)</source>
        <translation>&amp;Mid (9 presses)</translation>
    </message>
    <message>
        <source>中級：</source>
        <translation>Mid:</translation>
    </message>
    <message>
        <source>上級(12手)(&amp;E)</source>
        <translation>Har&amp;d (12 presses)</translation>
    </message>
    <message>
        <source>上級：</source>
        <translation>Hard:</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>No name</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Mid</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>blank name</source>
        <translation>blank name</translation>
    </message>
</context>
<context>
    <name>store::Settings</name>
    <message>
        <source>its lock file %1 is held by another program</source>
        <translation>its lock file %1 is held by another program</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>its lock file %1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 is too large to be a settings file</source>
        <translation>%1 is too large to be a settings file</translation>
    </message>
    <message>
        <source>%1 belongs to another user, and a save would take it from them</source>
        <translation>%1 belongs to another user, and a save would take it from them</translation>
    </message>
</context>
<context>
    <name>ui::MAIN_FORM</name>
    <message>
        <source>最低数 %1</source>
        <extracomment>The fewest presses that clear the painted pattern, above the move counter.</extracomment>
        <translation>Min. presses %1</translation>
    </message>
    <message>
        <source>回答数 %1</source>
        <extracomment>How many ways clear the painted pattern, above the clock.</extracomment>
        <translation>Answers %1</translation>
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
        <translation>No answer was found.</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>(&amp;G)ame</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>(&amp;S)tart</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>(&amp;R)etry</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>A(&amp;n)swer</source>
        <translation>A&amp;nswer</translation>
    </message>
    <message>
        <source>(&amp;G)ameMode</source>
        <translation>&amp;Game Mode</translation>
    </message>
    <message>
        <source>(&amp;A)nalyzeMode</source>
        <translation>&amp;Analyze Mode</translation>
    </message>
    <message>
        <source>(&amp;H)igh Score</source>
        <translation>&amp;High Score</translation>
    </message>
    <message>
        <source>About</source>
        <translation>A&amp;bout</translation>
    </message>
    <message>
        <source>E(&amp;x)it</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>UnInstall</source>
        <translation>&amp;Uninstall</translation>
    </message>
    <message>
        <source>(&amp;U)ndo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>(&amp;C)lear</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>(&amp;H)elp</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>TAVI could not save its settings to %1: %2. The records and window places of this run are lost.</source>
        <translation>TAVI could not save its settings to %1: %2. The records and window places of this run are lost.</translation>
    </message>
</context>
<context>
    <name>ui::SurfaceItems</name>
    <message>
        <source>Game</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Moves %1</source>
        <translation>Moves %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Time %1</translation>
    </message>
    <message>
        <source>Previous answer</source>
        <translation>Previous answer</translation>
    </message>
    <message>
        <source>Next answer</source>
        <translation>Next answer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>held</source>
        <translation>held</translation>
    </message>
    <message>
        <source>grinning: cleared within par</source>
        <translation>grinning: cleared within par</translation>
    </message>
    <message>
        <source>over par</source>
        <translation>over par</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>red</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>A cell&apos;s colour, then that it is held down.</extracomment>
        <translation>%1, held</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <extracomment>A cell&apos;s colour (and that it is held), then the number shown on it.</extracomment>
        <translation>%1, number %2</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Press</translation>
    </message>
</context>
</TS>
