<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Desktop</name>
    <message>
        <source>TAVI</source>
        <translation>TAVI</translation>
    </message>
    <message>
        <source>Puzzle game</source>
        <translation>パズルゲーム</translation>
    </message>
    <message>
        <source>Flip the cells of a 5 × 5 board back to blue</source>
        <translation>5 × 5 の盤のマスを裏返して青に戻す</translation>
    </message>
    <message>
        <source>puzzle;flip;board;cells;logic;</source>
        <extracomment>Search words for the menu, each followed by a semicolon.</extracomment>
        <translation>パズル;裏返す;盤;マス;論理;puzzle;logic;</translation>
    </message>
    <message>
        <source>Flip the cells of a small board back to blue</source>
        <translation>小さな盤のマスを裏返して青に戻す</translation>
    </message>
    <message>
        <source>TAVI is a puzzle for one player. The board has 5 × 5 cells, each blue or red; pressing a cell flips it and its four neighbours. Each game starts from a board the program has scrambled with a few random presses, and you bring it back to all blue in as few moves and seconds as you can.</source>
        <translation>TAVI はひとりで遊ぶパズルです。盤には青か赤の 5 × 5 のマスがあり、マスを押すとそのマスと上下左右のマスが裏返ります。ゲームはプログラムが数回ランダムに押して崩した盤から始まり、できるだけ少ない手数と秒数ですべて青に戻します。</translation>
    </message>
    <message>
        <source>Four levels set the number of presses and the par. The best times of the three upper levels are kept with your name, and an analysis mode shows every way to clear any pattern you paint on the board.</source>
        <translation>四つのレベルで押す回数と基準手数が決まります。上の三つのレベルの最短時間は名前とともに記録され、分析モードでは盤に描いた模様を消すすべての方法が表示されます。</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>row %1 column %2</source>
        <translation>%1行%2列</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1は%2</translation>
    </message>
    <message>
        <source>Answer: %1.</source>
        <translation>答え: %1。</translation>
    </message>
    <message>
        <source>Game mode.</source>
        <translation>ゲームモード。</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first presses nothing.</source>
        <translation>最低数 %1、回答数 %2。最初の回答はどこも押しません。</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first: %3.</source>
        <translation>最低数 %1、回答数 %2。最初の回答: %3。</translation>
    </message>
    <message>
        <source>Answer %1 of %2, no presses.</source>
        <translation>%2個中%1番目の回答、押すマスはありません。</translation>
    </message>
    <message>
        <source>Answer %1 of %2, presses %3: %4.</source>
        <translation>%2個中%1番目の回答、%3手: %4。</translation>
    </message>
    <message>
        <source>The pad is blue.</source>
        <translation>盤はすべて青です。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a cell&apos;s colour and the number on it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>%1行目: %2。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells of a row</comment>
        <translation>、</translation>
    </message>
    <message>
        <source> </source>
        <comment>between the rows</comment>
        <translation> </translation>
    </message>
    <message>
        <source>Analysis mode. Answer %1 of %2, presses %3.</source>
        <translation>解析モード。%2個中%1番目の回答、%3手。</translation>
    </message>
    <message>
        <source>Analysis mode, no analysis shown.</source>
        <translation>解析モード。解析の結果は表示されていません。</translation>
    </message>
    <message>
        <source>Analysis mode. The pattern has no answer.</source>
        <translation>解析モード。この模様に答えはありません。</translation>
    </message>
    <message numerus="yes">
        <source>moves %n</source>
        <extracomment>A count of moves within a sentence: a number of moves, not the nth move.</extracomment>
        <translation>
            <numerusform>%n手</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds %n</source>
        <extracomment>A count of seconds within a sentence.</extracomment>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleared, %1, %2, within par.</source>
        <extracomment>%1 is the count of moves, %2 the count of seconds, each with its noun.</extracomment>
        <translation>%1、%2で消しました。規定手数以内です。</translation>
    </message>
    <message>
        <source>Cleared, %1, %2, over par.</source>
        <extracomment>%1 is the count of moves, %2 the count of seconds, each with its noun.</extracomment>
        <translation>%1、%2で消しました。規定手数を超えています。</translation>
    </message>
    <message>
        <source>%1, par %2. Moves %3, %4, red cells %5.</source>
        <extracomment>%4 is the count of seconds with its noun.</extracomment>
        <translation>%1、規定手数 %2。手数 %3、%4、赤いマス %5。</translation>
    </message>
    <message>
        <source>F2 starts a puzzle, F3 reads the board, F4 the status, F1 the help.</source>
        <translation>F2 で問題を始め、F3 で盤を読み、F4 で状況を聞き、F1 でヘルプを開きます。</translation>
    </message>
    <message>
        <source>New puzzle, %1, par %2: %3 red.</source>
        <translation>新しい問題、%1、規定手数 %2。赤いマス %3。</translation>
    </message>
    <message>
        <source>Same puzzle again, %1, par %2: %3 red.</source>
        <translation>同じ問題をもう一度、%1、規定手数 %2。赤いマス %3。</translation>
    </message>
    <message>
        <source>%1: %2 red. Move %3: over par.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it, %3 the move.</extracomment>
        <translation>%1、赤いマス %2。%3手目で規定手数を超えました。</translation>
    </message>
    <message>
        <source>%1: %2 red.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it.</extracomment>
        <translation>%1、赤いマス %2。</translation>
    </message>
    <message>
        <source>%1: %2 red. The 100th move: the game is over.</source>
        <translation>%1、赤いマス %2。100手目でゲームは終わりです。</translation>
    </message>
    <message>
        <source>Took back %1: %2 red, moves %3.</source>
        <translation>%1を取り消しました。赤いマス %2、手数 %3。</translation>
    </message>
    <message>
        <source>Level %1, par %2. F2 starts it.</source>
        <translation>レベル %1、規定手数 %2。F2 で始めます。</translation>
    </message>
    <message>
        <source>Game over: 999 seconds.</source>
        <translation>ゲームは終わりです: 999秒。</translation>
    </message>
    <message>
        <source>Stored: %1, %2, %3.</source>
        <extracomment>The record just stored: the level, the count of seconds with its noun, the name.</extracomment>
        <translation>記録しました: %1、%2、%3。</translation>
    </message>
    <message>
        <source>No record stored.</source>
        <translation>記録はされませんでした。</translation>
    </message>
    <message>
        <source>Analysis mode: paint the pad, then Enter solves it.</source>
        <translation>解析モード。盤を塗ってから Enter で解きます。</translation>
    </message>
    <message>
        <source>%1 %2: %3 red.</source>
        <translation>%1が%2。赤いマス %3。</translation>
    </message>
    <message>
        <source>Cross on %1: %2 red.</source>
        <translation>%1を十字に反転。赤いマス %2。</translation>
    </message>
    <message>
        <source>All records cleared: %1, %2.</source>
        <extracomment>What the record table&apos;s Clear did: %1 is the count of seconds with its noun, %2 the empty record&apos;s name.</extracomment>
        <translation>すべての記録を消去しました: %1、%2。</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>cannot start: only %1 more files can be opened, and the game needs %2 (raise the limit with ulimit -n)</source>
        <translation>起動できません: あと %1 個のファイルしか開けませんが、ゲームには %2 個必要です (ulimit -n で上限を上げてください)</translation>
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
        <translation>%1、%2、%3。</translation>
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
        <translation>%1の名前</translation>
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
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A row of the record table read aloud: the level, the count of seconds with its noun, the name.</extracomment>
        <translation>%1: %2、%3</translation>
    </message>
    <message>
        <source>New record for %1, %2: type your name, then Enter.</source>
        <extracomment>%1 is the level, %2 the count of seconds with its noun.</extracomment>
        <translation>%1の新記録、%2。名前を入力して Enter を押してください。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the record, then the clear</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a row of the record table within the dialog&apos;s reading</comment>
        <translation>%1。</translation>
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
        <translation>ヘルプファイル %1 が見つかりませんでした。</translation>
    </message>
    <message>
        <source>.</source>
        <comment>help folder</comment>
        <extracomment>The folder, under the program&apos;s data folder, of the help in this language: &quot;.&quot; for the English help there.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>TAVI Help</source>
        <translation>TAVI ヘルプ</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>リンク: %1</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>名前無し</source>
        <translation>名前無し</translation>
    </message>
    <message>
        <source>練習(3手)(&amp;T)</source>
        <translation>練習(3手)(&amp;T)</translation>
    </message>
    <message>
        <source>初級(6手)(&amp;B)</source>
        <translation>初級(6手)(&amp;B)</translation>
    </message>
    <message>
        <source>初級：</source>
        <translation>初級：</translation>
    </message>
    <message>
        <source>中級(9手)(&amp;I)</source>
        <translation>中級(9手)(&amp;I)</translation>
    </message>
    <message>
        <source>中級：</source>
        <translation>中級：</translation>
    </message>
    <message>
        <source>上級(12手)(&amp;E)</source>
        <translation>上級(12手)(&amp;E)</translation>
    </message>
    <message>
        <source>上級：</source>
        <translation>上級：</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>名前無し</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>blank name</source>
        <translation>空の名前</translation>
    </message>
</context>
<context>
    <name>store::Settings</name>
    <message>
        <source>its lock file %1 is held by another program</source>
        <translation>ロックファイル %1 を別のプログラムが使用しています</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>ロックファイル %1 が通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is too large to be a settings file</source>
        <translation>%1 は設定ファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>%1 belongs to another user, and a save would take it from them</source>
        <translation>%1 は別のユーザーのファイルで、保存するとそのユーザーのものでなくなります</translation>
    </message>
</context>
<context>
    <name>ui::MAIN_FORM</name>
    <message>
        <source>最低数 %1</source>
        <extracomment>The fewest presses that clear the painted pattern, above the move counter.</extracomment>
        <translation>最低数 %1</translation>
    </message>
    <message>
        <source>回答数 %1</source>
        <extracomment>How many ways clear the painted pattern, above the clock.</extracomment>
        <translation>回答数 %1</translation>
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
        <translation>解答がありませんでした</translation>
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
        <translation>TAVI は設定を %1 に保存できませんでした（%2）。この回の記録とウィンドウの位置は失われます。</translation>
    </message>
</context>
<context>
    <name>ui::SurfaceItems</name>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Moves %1</source>
        <translation>手数 %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>時間 %1</translation>
    </message>
    <message>
        <source>Previous answer</source>
        <translation>前の回答</translation>
    </message>
    <message>
        <source>Next answer</source>
        <translation>次の回答</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>held</source>
        <translation>押し下げ中</translation>
    </message>
    <message>
        <source>grinning: cleared within par</source>
        <translation>笑顔：規定手数以内でクリア</translation>
    </message>
    <message>
        <source>over par</source>
        <translation>規定手数超過</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>%1行%2列</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>A cell&apos;s colour, then that it is held down.</extracomment>
        <translation>%1、押し下げ中</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <extracomment>A cell&apos;s colour (and that it is held), then the number shown on it.</extracomment>
        <translation>%1、番号 %2</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>押す</translation>
    </message>
</context>
</TS>
