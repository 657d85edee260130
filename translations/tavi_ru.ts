<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Desktop</name>
    <message>
        <source>TAVI</source>
        <translation>TAVI</translation>
    </message>
    <message>
        <source>Puzzle game</source>
        <translation>Головоломка</translation>
    </message>
    <message>
        <source>Flip the cells of a 5 × 5 board back to blue</source>
        <translation>Переверните клетки поля 5 × 5 обратно в синий цвет</translation>
    </message>
    <message>
        <source>puzzle;flip;board;cells;logic;</source>
        <extracomment>Search words for the menu, each followed by a semicolon.</extracomment>
        <translation>головоломка;перевернуть;поле;клетки;логика;</translation>
    </message>
    <message>
        <source>Flip the cells of a small board back to blue</source>
        <translation>Переверните клетки маленького поля обратно в синий цвет</translation>
    </message>
    <message>
        <source>TAVI is a puzzle for one player. The board has 5 × 5 cells, each blue or red; pressing a cell flips it and its four neighbours. Each game starts from a board the program has scrambled with a few random presses, and you bring it back to all blue in as few moves and seconds as you can.</source>
        <translation>TAVI — головоломка для одного игрока. На поле 5 × 5 клеток, каждая синяя или красная; нажатие на клетку переворачивает её и четырёх её соседей. Каждая игра начинается с поля, которое программа перемешала несколькими случайными нажатиями, и вы возвращаете его к полностью синему за как можно меньшее число ходов и секунд.</translation>
    </message>
    <message>
        <source>Four levels set the number of presses and the par. The best times of the three upper levels are kept with your name, and an analysis mode shows every way to clear any pattern you paint on the board.</source>
        <translation>Четыре уровня задают число нажатий и норму ходов. Лучшее время трёх старших уровней сохраняется с вашим именем, а режим анализа показывает все способы убрать любой узор, нарисованный на поле.</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>row %1 column %2</source>
        <translation>ряд %1 столбец %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красная</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синяя</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Answer: %1.</source>
        <translation>Решение: %1.</translation>
    </message>
    <message>
        <source>Game mode.</source>
        <translation>Режим игры.</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first presses nothing.</source>
        <translation>Минимум ходов: %1, решений: %2. В первом нажимать ничего не нужно.</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first: %3.</source>
        <translation>Минимум ходов: %1, решений: %2. Первое: %3.</translation>
    </message>
    <message>
        <source>Answer %1 of %2, no presses.</source>
        <translation>Решение %1 из %2, без нажатий.</translation>
    </message>
    <message>
        <source>Answer %1 of %2, presses %3: %4.</source>
        <translation>Решение %1 из %2, ходов: %3. %4.</translation>
    </message>
    <message>
        <source>The pad is blue.</source>
        <translation>Поле синее.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a cell&apos;s colour and the number on it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Ряд %1: %2.</translation>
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
        <translation>Режим анализа. Решение %1 из %2, ходов: %3.</translation>
    </message>
    <message>
        <source>Analysis mode, no analysis shown.</source>
        <translation>Режим анализа, анализа пока нет.</translation>
    </message>
    <message>
        <source>Analysis mode. The pattern has no answer.</source>
        <translation>Режим анализа. У этого узора нет решения.</translation>
    </message>
    <message numerus="yes">
        <source>moves %n</source>
        <extracomment>A count of moves within a sentence: a number of moves, not the nth move.</extracomment>
        <translation>
            <numerusform>%n ход</numerusform>
            <numerusform>%n хода</numerusform>
            <numerusform>%n ходов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds %n</source>
        <extracomment>A count of seconds within a sentence.</extracomment>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleared, %1, %2, within par.</source>
        <extracomment>%1 is the count of moves, %2 the count of seconds, each with its noun.</extracomment>
        <translation>Решено: %1, %2, в пределах нормы.</translation>
    </message>
    <message>
        <source>Cleared, %1, %2, over par.</source>
        <extracomment>%1 is the count of moves, %2 the count of seconds, each with its noun.</extracomment>
        <translation>Решено: %1, %2, сверх нормы.</translation>
    </message>
    <message>
        <source>%1, par %2. Moves %3, %4, red cells %5.</source>
        <extracomment>%4 is the count of seconds with its noun.</extracomment>
        <translation>%1, норма %2. Ходов: %3, %4, красных клеток: %5.</translation>
    </message>
    <message>
        <source>F2 starts a puzzle, F3 reads the board, F4 the status, F1 the help.</source>
        <translation>F2 — новая задача, F3 — поле, F4 — состояние, F1 — справка.</translation>
    </message>
    <message>
        <source>New puzzle, %1, par %2: %3 red.</source>
        <translation>Новая задача, %1, норма %2, красных: %3.</translation>
    </message>
    <message>
        <source>Same puzzle again, %1, par %2: %3 red.</source>
        <translation>Та же задача заново, %1, норма %2, красных: %3.</translation>
    </message>
    <message>
        <source>%1: %2 red. Move %3: over par.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it, %3 the move.</extracomment>
        <translation>%1, красных: %2. Ход %3: сверх нормы.</translation>
    </message>
    <message>
        <source>%1: %2 red.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it.</extracomment>
        <translation>%1, красных: %2.</translation>
    </message>
    <message>
        <source>%1: %2 red. The 100th move: the game is over.</source>
        <translation>%1, красных: %2. Сотый ход: игра окончена.</translation>
    </message>
    <message>
        <source>Took back %1: %2 red, moves %3.</source>
        <translation>Ход отменён: %1, красных: %2, ходов: %3.</translation>
    </message>
    <message>
        <source>Level %1, par %2. F2 starts it.</source>
        <translation>Уровень %1, норма %2. F2 — начать.</translation>
    </message>
    <message>
        <source>Game over: 999 seconds.</source>
        <translation>Игра окончена: 999 секунд.</translation>
    </message>
    <message>
        <source>Stored: %1, %2, %3.</source>
        <extracomment>The record just stored: the level, the count of seconds with its noun, the name.</extracomment>
        <translation>Записано: %1, %2, %3.</translation>
    </message>
    <message>
        <source>No record stored.</source>
        <translation>Рекорд не записан.</translation>
    </message>
    <message>
        <source>Analysis mode: paint the pad, then Enter solves it.</source>
        <translation>Режим анализа: нарисуйте узор, Enter его решит.</translation>
    </message>
    <message>
        <source>%1 %2: %3 red.</source>
        <translation>%1, %2. Красных: %3.</translation>
    </message>
    <message>
        <source>Cross on %1: %2 red.</source>
        <translation>Крест: %1, красных: %2.</translation>
    </message>
    <message>
        <source>All records cleared: %1, %2.</source>
        <extracomment>What the record table&apos;s Clear did: %1 is the count of seconds with its noun, %2 the empty record&apos;s name.</extracomment>
        <translation>Все рекорды удалены: %1, %2.</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>cannot start: only %1 more files can be opened, and the game needs %2 (raise the limit with ulimit -n)</source>
        <translation>запуск невозможен: можно открыть ещё только %1 файлов, а игре нужно %2 (поднимите предел командой ulimit -n)</translation>
    </message>
</context>
<context>
    <name>art::Fonts</name>
    <message>
        <source>ＭＳ 明朝</source>
        <comment>typeface</comment>
        <extracomment>The program&apos;s typeface: the faces for this language&apos;s script, by preference, separated by commas, as fontconfig names them. &quot;ＭＳ 明朝&quot; keeps the Japanese Mincho faces, which draw Latin letters half an em wide and Cyrillic ones a whole em.</extracomment>
        <translation>Liberation Serif,Nimbus Roman,DejaVu Serif</translation>
    </message>
</context>
<context>
    <name>dialogs::ABOUT_FORM</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>TAVI Win32</source>
        <translation>TAVI Win32</translation>
    </message>
    <message>
        <source>by K.Ramo</source>
        <translation>Автор: K.Ramo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ver.%1</source>
        <translation>Версия %1</translation>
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
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Name for %1</source>
        <extracomment>The name box of a row of the record table, after the row&apos;s level (without its colon).</extracomment>
        <translation>%1: имя</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>seconds %n</source>
        <extracomment>A count of seconds within a sentence.</extracomment>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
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
        <translation>Новый рекорд, %1, %2: введите имя и нажмите Enter.</translation>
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
        <translation>Файл справки %1 не найден.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>help folder</comment>
        <extracomment>The folder, under the program&apos;s data folder, of the help in this language: &quot;.&quot; for the English help there.</extracomment>
        <translation>ru</translation>
    </message>
    <message>
        <source>TAVI Help</source>
        <translation>Справка TAVI</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Ссылка: %1</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>名前無し</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>練習(3手)(&amp;T)</source>
        <translation>&amp;Тренировка (3 хода)</translation>
    </message>
    <message>
        <source>初級(6手)(&amp;B)</source>
        <translation>&amp;Лёгкий (6 ходов)</translation>
    </message>
    <message>
        <source>初級：</source>
        <translation>Лёгк.:</translation>
    </message>
    <message>
        <source>中級(9手)(&amp;I)</source>
        <translation>&amp;Средний (9 ходов)</translation>
    </message>
    <message>
        <source>中級：</source>
        <translation>Сред.:</translation>
    </message>
    <message>
        <source>上級(12手)(&amp;E)</source>
        <translation>Сло&amp;жный (12 ходов)</translation>
    </message>
    <message>
        <source>上級：</source>
        <translation>Слож.:</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Тренировка</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Сложный</translation>
    </message>
    <message>
        <source>blank name</source>
        <translation>пустое имя</translation>
    </message>
</context>
<context>
    <name>store::Settings</name>
    <message>
        <source>its lock file %1 is held by another program</source>
        <translation>его файл блокировки %1 занят другой программой</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>его файл блокировки %1 не является обычным файлом</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 не является обычным файлом</translation>
    </message>
    <message>
        <source>%1 is too large to be a settings file</source>
        <translation>%1 слишком велик для файла настроек</translation>
    </message>
    <message>
        <source>%1 belongs to another user, and a save would take it from them</source>
        <translation>%1 принадлежит другому пользователю, и сохранение отняло бы его у него</translation>
    </message>
</context>
<context>
    <name>ui::MAIN_FORM</name>
    <message>
        <source>最低数 %1</source>
        <extracomment>The fewest presses that clear the painted pattern, above the move counter.</extracomment>
        <translation>Мин. ходов %1</translation>
    </message>
    <message>
        <source>回答数 %1</source>
        <extracomment>How many ways clear the painted pattern, above the clock.</extracomment>
        <translation>Реш. %1</translation>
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
        <translation>Решений не найдено.</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>(&amp;G)ame</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>(&amp;S)tart</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>(&amp;R)etry</source>
        <translation>&amp;Заново</translation>
    </message>
    <message>
        <source>A(&amp;n)swer</source>
        <translation>&amp;Решение</translation>
    </message>
    <message>
        <source>(&amp;G)ameMode</source>
        <translation>Режим &amp;игры</translation>
    </message>
    <message>
        <source>(&amp;A)nalyzeMode</source>
        <translation>Режим &amp;анализа</translation>
    </message>
    <message>
        <source>(&amp;H)igh Score</source>
        <translation>Ре&amp;корды</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>E(&amp;x)it</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>UnInstall</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>(&amp;U)ndo</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>(&amp;C)lear</source>
        <translation>С&amp;брос</translation>
    </message>
    <message>
        <source>(&amp;H)elp</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>TAVI could not save its settings to %1: %2. The records and window places of this run are lost.</source>
        <translation>TAVI не удалось сохранить настройки в %1: %2. Рекорды и положение окон за этот сеанс потеряны.</translation>
    </message>
</context>
<context>
    <name>ui::SurfaceItems</name>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Moves %1</source>
        <translation>Ходы: %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Время: %1</translation>
    </message>
    <message>
        <source>Previous answer</source>
        <translation>Предыдущее решение</translation>
    </message>
    <message>
        <source>Next answer</source>
        <translation>Следующее решение</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>held</source>
        <translation>нажата</translation>
    </message>
    <message>
        <source>grinning: cleared within par</source>
        <translation>улыбается: решено в пределах нормы</translation>
    </message>
    <message>
        <source>over par</source>
        <translation>сверх нормы</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>спокойное</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ряд %1, столбец %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красная</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синяя</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>A cell&apos;s colour, then that it is held down.</extracomment>
        <translation>%1, нажата</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <extracomment>A cell&apos;s colour (and that it is held), then the number shown on it.</extracomment>
        <translation>%1, номер %2</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Крест</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Нажать</translation>
    </message>
</context>
</TS>
