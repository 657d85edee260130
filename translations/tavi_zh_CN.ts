<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Desktop</name>
    <message>
        <source>TAVI</source>
        <translation>TAVI</translation>
    </message>
    <message>
        <source>Puzzle game</source>
        <translation>益智游戏</translation>
    </message>
    <message>
        <source>Flip the cells of a 5 × 5 board back to blue</source>
        <translation>把 5 × 5 棋盘上的格子翻回蓝色</translation>
    </message>
    <message>
        <source>puzzle;flip;board;cells;logic;</source>
        <extracomment>Search words for the menu, each followed by a semicolon.</extracomment>
        <translation>益智;解谜;翻转;棋盘;格子;逻辑;</translation>
    </message>
    <message>
        <source>Flip the cells of a small board back to blue</source>
        <translation>把小棋盘上的格子翻回蓝色</translation>
    </message>
    <message>
        <source>TAVI is a puzzle for one player. The board has 5 × 5 cells, each blue or red; pressing a cell flips it and its four neighbours. Each game starts from a board the program has scrambled with a few random presses, and you bring it back to all blue in as few moves and seconds as you can.</source>
        <translation>TAVI 是一款单人益智游戏。棋盘有 5 × 5 个格子，每格为蓝色或红色；按下一个格子会翻转它和它的四个相邻格子。每局开始时，程序用几次随机按压打乱棋盘，你要用尽可能少的步数和秒数把它全部恢复为蓝色。</translation>
    </message>
    <message>
        <source>Four levels set the number of presses and the par. The best times of the three upper levels are kept with your name, and an analysis mode shows every way to clear any pattern you paint on the board.</source>
        <translation>四个级别决定按压的次数和标准步数。三个较高级别的最佳时间会与你的名字一起保存，分析模式会显示清除你在棋盘上画出的任何图案的所有方法。</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>row %1 column %2</source>
        <translation>第%1行第%2列</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1号在%2</translation>
    </message>
    <message>
        <source>Answer: %1.</source>
        <translation>答案：%1。</translation>
    </message>
    <message>
        <source>Game mode.</source>
        <translation>游戏模式。</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first presses nothing.</source>
        <translation>最少步数 %1，答案数 %2。第一个答案不用按任何格。</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first: %3.</source>
        <translation>最少步数 %1，答案数 %2。第一个：%3。</translation>
    </message>
    <message>
        <source>Answer %1 of %2, no presses.</source>
        <translation>第 %1 个答案，共 %2 个，不用按格。</translation>
    </message>
    <message>
        <source>Answer %1 of %2, presses %3: %4.</source>
        <translation>第 %1 个答案，共 %2 个，%3 步：%4。</translation>
    </message>
    <message>
        <source>The pad is blue.</source>
        <translation>盘面全蓝。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a cell&apos;s colour and the number on it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>第%1行：%2。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells of a row</comment>
        <translation>，</translation>
    </message>
    <message>
        <source> </source>
        <comment>between the rows</comment>
        <translation> </translation>
    </message>
    <message>
        <source>Analysis mode. Answer %1 of %2, presses %3.</source>
        <translation>分析模式。第 %1 个答案，共 %2 个，%3 步。</translation>
    </message>
    <message>
        <source>Analysis mode, no analysis shown.</source>
        <translation>分析模式，未显示分析结果。</translation>
    </message>
    <message>
        <source>Analysis mode. The pattern has no answer.</source>
        <translation>分析模式。这个图案无解。</translation>
    </message>
    <message numerus="yes">
        <source>moves %n</source>
        <extracomment>A count of moves within a sentence: a number of moves, not the nth move.</extracomment>
        <translation>
            <numerusform>%n 步</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds %n</source>
        <extracomment>A count of seconds within a sentence.</extracomment>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleared, %1, %2, within par.</source>
        <extracomment>%1 is the count of moves, %2 the count of seconds, each with its noun.</extracomment>
        <translation>完成：%1，%2，在标准步数以内。</translation>
    </message>
    <message>
        <source>Cleared, %1, %2, over par.</source>
        <extracomment>%1 is the count of moves, %2 the count of seconds, each with its noun.</extracomment>
        <translation>完成：%1，%2，超过标准步数。</translation>
    </message>
    <message>
        <source>%1, par %2. Moves %3, %4, red cells %5.</source>
        <extracomment>%4 is the count of seconds with its noun.</extracomment>
        <translation>%1，标准步数 %2。步数 %3，%4，红格：%5。</translation>
    </message>
    <message>
        <source>F2 starts a puzzle, F3 reads the board, F4 the status, F1 the help.</source>
        <translation>F2 开始新题，F3 读盘面，F4 听状态，F1 打开帮助。</translation>
    </message>
    <message>
        <source>New puzzle, %1, par %2: %3 red.</source>
        <translation>新题目，%1，标准步数 %2，红格 %3。</translation>
    </message>
    <message>
        <source>Same puzzle again, %1, par %2: %3 red.</source>
        <translation>同一道题重来，%1，标准步数 %2，红格 %3。</translation>
    </message>
    <message>
        <source>%1: %2 red. Move %3: over par.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it, %3 the move.</extracomment>
        <translation>%1，红格 %2。第 %3 步：超过标准步数。</translation>
    </message>
    <message>
        <source>%1: %2 red.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it.</extracomment>
        <translation>%1，红格 %2。</translation>
    </message>
    <message>
        <source>%1: %2 red. The 100th move: the game is over.</source>
        <translation>%1，红格 %2。第 100 步：游戏结束。</translation>
    </message>
    <message>
        <source>Took back %1: %2 red, moves %3.</source>
        <translation>撤销%1，红格 %2，步数 %3。</translation>
    </message>
    <message>
        <source>Level %1, par %2. F2 starts it.</source>
        <translation>难度%1，标准步数 %2。按 F2 开始。</translation>
    </message>
    <message>
        <source>Game over: 999 seconds.</source>
        <translation>游戏结束：999 秒。</translation>
    </message>
    <message>
        <source>Stored: %1, %2, %3.</source>
        <extracomment>The record just stored: the level, the count of seconds with its noun, the name.</extracomment>
        <translation>已记录：%1，%2，%3。</translation>
    </message>
    <message>
        <source>No record stored.</source>
        <translation>未记录成绩。</translation>
    </message>
    <message>
        <source>Analysis mode: paint the pad, then Enter solves it.</source>
        <translation>分析模式：先涂盘面，再按 Enter 求解。</translation>
    </message>
    <message>
        <source>%1 %2: %3 red.</source>
        <translation>%1变为%2，红格 %3。</translation>
    </message>
    <message>
        <source>Cross on %1: %2 red.</source>
        <translation>十字翻转%1，红格 %2。</translation>
    </message>
    <message>
        <source>All records cleared: %1, %2.</source>
        <extracomment>What the record table&apos;s Clear did: %1 is the count of seconds with its noun, %2 the empty record&apos;s name.</extracomment>
        <translation>所有记录已清除：%1，%2。</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>cannot start: only %1 more files can be opened, and the game needs %2 (raise the limit with ulimit -n)</source>
        <translation>无法启动：只能再打开 %1 个文件，而游戏需要 %2 个（请用 ulimit -n 提高限制）</translation>
    </message>
</context>
<context>
    <name>art::Fonts</name>
    <message>
        <source>ＭＳ 明朝</source>
        <comment>typeface</comment>
        <extracomment>The program&apos;s typeface: the faces for this language&apos;s script, by preference, separated by commas, as fontconfig names them. &quot;ＭＳ 明朝&quot; keeps the Japanese Mincho faces, which draw Latin letters half an em wide and Cyrillic ones a whole em.</extracomment>
        <translation>AR PL UMing CN,Noto Serif CJK SC,Noto Serif SC</translation>
    </message>
</context>
<context>
    <name>dialogs::ABOUT_FORM</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>TAVI Win32</source>
        <translation>TAVI Win32</translation>
    </message>
    <message>
        <source>by K.Ramo</source>
        <translation>作者：K.Ramo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Ver.%1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <comment>the About box read aloud: title, version, credit</comment>
        <translation>%1，%2，%3。</translation>
    </message>
</context>
<context>
    <name>dialogs::HISCORE_FORM</name>
    <message>
        <source>Hi Score</source>
        <translation>最佳纪录</translation>
    </message>
    <message>
        <source>Name for %1</source>
        <extracomment>The name box of a row of the record table, after the row&apos;s level (without its colon).</extracomment>
        <translation>%1的名字</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message numerus="yes">
        <source>seconds %n</source>
        <extracomment>A count of seconds within a sentence.</extracomment>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A row of the record table read aloud: the level, the count of seconds with its noun, the name.</extracomment>
        <translation>%1：%2，%3</translation>
    </message>
    <message>
        <source>New record for %1, %2: type your name, then Enter.</source>
        <extracomment>%1 is the level, %2 the count of seconds with its noun.</extracomment>
        <translation>%1新纪录，%2：请输入名字，然后按 Enter。</translation>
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
        <translation>找不到帮助文件 %1。</translation>
    </message>
    <message>
        <source>.</source>
        <comment>help folder</comment>
        <extracomment>The folder, under the program&apos;s data folder, of the help in this language: &quot;.&quot; for the English help there.</extracomment>
        <translation>zh_CN</translation>
    </message>
    <message>
        <source>TAVI Help</source>
        <translation>TAVI 帮助</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>链接：%1</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>名前無し</source>
        <translation>无名氏</translation>
    </message>
    <message>
        <source>練習(3手)(&amp;T)</source>
        <translation>练习(3步)(&amp;P)</translation>
    </message>
    <message>
        <source>初級(6手)(&amp;B)</source>
        <translation>初级(6步)(&amp;E)</translation>
    </message>
    <message>
        <source>初級：</source>
        <translation>初级：</translation>
    </message>
    <message>
        <source>中級(9手)(&amp;I)</source>
        <translation>中级(9步)(&amp;M)</translation>
    </message>
    <message>
        <source>中級：</source>
        <translation>中级：</translation>
    </message>
    <message>
        <source>上級(12手)(&amp;E)</source>
        <translation>高级(12步)(&amp;D)</translation>
    </message>
    <message>
        <source>上級：</source>
        <translation>高级：</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>无名氏</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>初级</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>中级</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>blank name</source>
        <translation>空名字</translation>
    </message>
</context>
<context>
    <name>store::Settings</name>
    <message>
        <source>its lock file %1 is held by another program</source>
        <translation>其锁文件 %1 被另一个程序占用</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>其锁文件 %1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 is too large to be a settings file</source>
        <translation>%1 太大，不可能是设置文件</translation>
    </message>
    <message>
        <source>%1 belongs to another user, and a save would take it from them</source>
        <translation>%1 属于另一个用户，保存会使它不再属于该用户</translation>
    </message>
</context>
<context>
    <name>ui::MAIN_FORM</name>
    <message>
        <source>最低数 %1</source>
        <extracomment>The fewest presses that clear the painted pattern, above the move counter.</extracomment>
        <translation>最少步数 %1</translation>
    </message>
    <message>
        <source>回答数 %1</source>
        <extracomment>How many ways clear the painted pattern, above the clock.</extracomment>
        <translation>答案数 %1</translation>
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
        <translation>没有找到答案。</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>(&amp;G)ame</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>(&amp;S)tart</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>(&amp;R)etry</source>
        <translation>重来(&amp;R)</translation>
    </message>
    <message>
        <source>A(&amp;n)swer</source>
        <translation>答案(&amp;N)</translation>
    </message>
    <message>
        <source>(&amp;G)ameMode</source>
        <translation>游戏模式(&amp;G)</translation>
    </message>
    <message>
        <source>(&amp;A)nalyzeMode</source>
        <translation>分析模式(&amp;A)</translation>
    </message>
    <message>
        <source>(&amp;H)igh Score</source>
        <translation>最佳纪录(&amp;H)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于(&amp;B)</translation>
    </message>
    <message>
        <source>E(&amp;x)it</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>UnInstall</source>
        <translation>卸载(&amp;U)</translation>
    </message>
    <message>
        <source>(&amp;U)ndo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>(&amp;C)lear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>(&amp;H)elp</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>TAVI could not save its settings to %1: %2. The records and window places of this run are lost.</source>
        <translation>TAVI 无法把设置保存到 %1：%2。本次运行的纪录和窗口位置已丢失。</translation>
    </message>
</context>
<context>
    <name>ui::SurfaceItems</name>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Moves %1</source>
        <translation>步数 %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>时间 %1</translation>
    </message>
    <message>
        <source>Previous answer</source>
        <translation>上一个答案</translation>
    </message>
    <message>
        <source>Next answer</source>
        <translation>下一个答案</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>held</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>grinning: cleared within par</source>
        <translation>笑脸：在标准步数内完成</translation>
    </message>
    <message>
        <source>over par</source>
        <translation>超过标准步数</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>第%1行，第%2列</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>A cell&apos;s colour, then that it is held down.</extracomment>
        <translation>%1，按下</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <extracomment>A cell&apos;s colour (and that it is held), then the number shown on it.</extracomment>
        <translation>%1，编号 %2</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>按</translation>
    </message>
</context>
</TS>
