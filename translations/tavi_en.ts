<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <source>New puzzle, %1, par %2. Red cells: %3.</source>
        <translation>New puzzle, %1, par %2. Red cells: %3.</translation>
    </message>
    <message>
        <source>The same puzzle again, %1, par %2. Red cells: %3.</source>
        <translation>The same puzzle again, %1, par %2. Red cells: %3.</translation>
    </message>
    <message>
        <source>%1. Flipped %2, red cells %3. Move %4: over the par of %5.</source>
        <translation>%1. Flipped %2, red cells %3. Move %4: over the par of %5.</translation>
    </message>
    <message>
        <source>%1. Flipped %2, red cells %3. Move %4.</source>
        <translation>%1. Flipped %2, red cells %3. Move %4.</translation>
    </message>
    <message>
        <source>%1. Flipped %2, red cells %3. That was the 100th move: the game is over.</source>
        <translation>%1. Flipped %2, red cells %3. That was the 100th move: the game is over.</translation>
    </message>
    <message>
        <source>Took back %1. Moves: %2.</source>
        <translation>Took back %1. Moves: %2.</translation>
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
        <source>Level %1, par %2. Start makes a new puzzle.</source>
        <translation>Level %1, par %2. Start makes a new puzzle.</translation>
    </message>
    <message>
        <source>999 seconds: the game is over.</source>
        <translation>999 seconds: the game is over.</translation>
    </message>
    <message>
        <source>Analysis mode: paint the pad, then Enter finds every way to clear it.</source>
        <translation>Analysis mode: paint the pad, then Enter finds every way to clear it.</translation>
    </message>
    <message>
        <source>Game mode.</source>
        <translation>Game mode.</translation>
    </message>
    <message>
        <source>%1 %2. Red cells %3.</source>
        <translation>%1 %2. Red cells %3.</translation>
    </message>
    <message>
        <source>Cross on %1: flipped %2, red cells %3.</source>
        <translation>Cross on %1: flipped %2, red cells %3.</translation>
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
        <translation>Hi Score</translation>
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
    <message>
        <source>%1 %2</source>
        <comment>the clear, then the record</comment>
        <translation>%1 %2</translation>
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
        <source>New record for %1: %2. Type your name and press Enter.</source>
        <extracomment>%1 is the level, %2 the count of seconds with its noun.</extracomment>
        <translation>New record for %1: %2. Type your name and press Enter.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A row of the record table read aloud: the level, the count of seconds with its noun, the name.</extracomment>
        <translation>%1: %2, %3</translation>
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
        <translation>Practice (3 presses)(&amp;T)</translation>
    </message>
    <message>
        <source>初級(6手)(&amp;B)</source>
        <translation>Easy (6 presses)(&amp;B)</translation>
    </message>
    <message>
        <source>初級：</source>
        <translation>Easy:</translation>
    </message>
    <message>
        <source>中級(9手)(&amp;I)</source>
        <translation>Mid (9 presses)(&amp;I)</translation>
    </message>
    <message>
        <source>中級：</source>
        <translation>Mid:</translation>
    </message>
    <message>
        <source>上級(12手)(&amp;E)</source>
        <translation>Hard (12 presses)(&amp;E)</translation>
    </message>
    <message>
        <source>上級：</source>
        <translation>Hard:</translation>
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
</context>
<context>
    <name>ui::MAIN_FORM</name>
    <message>
        <source>最低数 %1</source>
        <extracomment>The fewest presses that clear the painted pattern, above the move counter.</extracomment>
        <translation>Fewest presses %1</translation>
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
        <translation>(&amp;G)ame</translation>
    </message>
    <message>
        <source>(&amp;S)tart</source>
        <translation>(&amp;S)tart</translation>
    </message>
    <message>
        <source>(&amp;R)etry</source>
        <translation>(&amp;R)etry</translation>
    </message>
    <message>
        <source>A(&amp;n)swer</source>
        <translation>A(&amp;n)swer</translation>
    </message>
    <message>
        <source>(&amp;G)ameMode</source>
        <translation>(&amp;G)ameMode</translation>
    </message>
    <message>
        <source>(&amp;A)nalyzeMode</source>
        <translation>(&amp;A)nalyzeMode</translation>
    </message>
    <message>
        <source>(&amp;H)igh Score</source>
        <translation>(&amp;H)igh Score</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>E(&amp;x)it</source>
        <translation>E(&amp;x)it</translation>
    </message>
    <message>
        <source>UnInstall</source>
        <translation>UnInstall</translation>
    </message>
    <message>
        <source>(&amp;U)ndo</source>
        <translation>(&amp;U)ndo</translation>
    </message>
    <message>
        <source>(&amp;C)lear</source>
        <translation>(&amp;C)lear</translation>
    </message>
    <message>
        <source>(&amp;H)elp</source>
        <translation>(&amp;H)elp</translation>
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
