<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Desktop</name>
    <message>
        <source>TAVI</source>
        <translation>TAVI</translation>
    </message>
    <message>
        <source>Puzzle game</source>
        <translation>Jogo de lógica</translation>
    </message>
    <message>
        <source>Flip the cells of a 5 × 5 board back to blue</source>
        <translation>Vire as casas de um tabuleiro 5 × 5 de volta para azul</translation>
    </message>
    <message>
        <source>puzzle;flip;board;cells;logic;</source>
        <extracomment>Search words for the menu, each followed by a semicolon.</extracomment>
        <translation>quebra-cabeça;virar;tabuleiro;casas;lógica;</translation>
    </message>
    <message>
        <source>Flip the cells of a small board back to blue</source>
        <translation>Vire as casas de um tabuleiro pequeno de volta para azul</translation>
    </message>
    <message>
        <source>TAVI is a puzzle for one player. The board has 5 × 5 cells, each blue or red; pressing a cell flips it and its four neighbours. Each game starts from a board the program has scrambled with a few random presses, and you bring it back to all blue in as few moves and seconds as you can.</source>
        <translation>TAVI é um quebra-cabeça para um jogador. O tabuleiro tem 5 × 5 casas, cada uma azul ou vermelha; pressionar uma casa vira ela e suas quatro vizinhas. Cada partida começa com um tabuleiro que o programa embaralhou com alguns toques aleatórios, e você o deixa todo azul de novo com o mínimo de jogadas e segundos que conseguir.</translation>
    </message>
    <message>
        <source>Four levels set the number of presses and the par. The best times of the three upper levels are kept with your name, and an analysis mode shows every way to clear any pattern you paint on the board.</source>
        <translation>Quatro níveis definem o número de toques e o par. Os melhores tempos dos três níveis superiores ficam guardados com seu nome, e um modo de análise mostra todas as maneiras de resolver qualquer padrão que você pintar no tabuleiro.</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>row %1 column %2</source>
        <translation>linha %1 coluna %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelha</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Answer: %1.</source>
        <translation>Solução: %1.</translation>
    </message>
    <message>
        <source>Game mode.</source>
        <translation>Modo jogo.</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first presses nothing.</source>
        <translation>Mínimo de jogadas: %1, soluções: %2. A primeira não pressiona nenhuma casa.</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first: %3.</source>
        <translation>Mínimo de jogadas: %1, soluções: %2. A primeira: %3.</translation>
    </message>
    <message>
        <source>Answer %1 of %2, no presses.</source>
        <translation>Solução %1 de %2, sem jogadas.</translation>
    </message>
    <message>
        <source>Answer %1 of %2, presses %3: %4.</source>
        <translation>Solução %1 de %2, jogadas: %3. %4.</translation>
    </message>
    <message>
        <source>The pad is blue.</source>
        <translation>O tabuleiro está azul.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a cell&apos;s colour and the number on it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Linha %1: %2.</translation>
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
        <translation>Modo análise. Solução %1 de %2, jogadas: %3.</translation>
    </message>
    <message>
        <source>Analysis mode, no analysis shown.</source>
        <translation>Modo análise, nenhuma análise exibida.</translation>
    </message>
    <message>
        <source>Analysis mode. The pattern has no answer.</source>
        <translation>Modo análise. O padrão não tem solução.</translation>
    </message>
    <message numerus="yes">
        <source>moves %n</source>
        <extracomment>A count of moves within a sentence: a number of moves, not the nth move.</extracomment>
        <translation>
            <numerusform>%n jogada</numerusform>
            <numerusform>%n jogadas</numerusform>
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
        <translation>Resolvido: %1, %2, dentro do par.</translation>
    </message>
    <message>
        <source>Cleared, %1, %2, over par.</source>
        <extracomment>%1 is the count of moves, %2 the count of seconds, each with its noun.</extracomment>
        <translation>Resolvido: %1, %2, acima do par.</translation>
    </message>
    <message>
        <source>%1, par %2. Moves %3, %4, red cells %5.</source>
        <extracomment>%4 is the count of seconds with its noun.</extracomment>
        <translation>%1, par %2. Jogadas: %3, %4, casas vermelhas: %5.</translation>
    </message>
    <message>
        <source>F2 starts a puzzle, F3 reads the board, F4 the status, F1 the help.</source>
        <translation>F2 inicia um jogo, F3 lê o tabuleiro, F4 o status, F1 a ajuda.</translation>
    </message>
    <message>
        <source>New puzzle, %1, par %2: %3 red.</source>
        <translation>Novo tabuleiro, %1, par %2, vermelhas: %3.</translation>
    </message>
    <message>
        <source>Same puzzle again, %1, par %2: %3 red.</source>
        <translation>Mesmo tabuleiro de novo, %1, par %2, vermelhas: %3.</translation>
    </message>
    <message>
        <source>%1: %2 red. Move %3: over par.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it, %3 the move.</extracomment>
        <translation>%1, vermelhas: %2. Jogada %3: acima do par.</translation>
    </message>
    <message>
        <source>%1: %2 red.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it.</extracomment>
        <translation>%1, vermelhas: %2.</translation>
    </message>
    <message>
        <source>%1: %2 red. The 100th move: the game is over.</source>
        <translation>%1, vermelhas: %2. 100ª jogada: o jogo acabou.</translation>
    </message>
    <message>
        <source>Took back %1: %2 red, moves %3.</source>
        <translation>Jogada desfeita em %1, vermelhas: %2, jogadas: %3.</translation>
    </message>
    <message>
        <source>Level %1, par %2. F2 starts it.</source>
        <translation>Nível %1, par %2. F2 inicia.</translation>
    </message>
    <message>
        <source>Game over: 999 seconds.</source>
        <translation>Fim de jogo: 999 segundos.</translation>
    </message>
    <message>
        <source>Stored: %1, %2, %3.</source>
        <extracomment>The record just stored: the level, the count of seconds with its noun, the name.</extracomment>
        <translation>Salvo: %1, %2, %3.</translation>
    </message>
    <message>
        <source>No record stored.</source>
        <translation>Nenhum recorde salvo.</translation>
    </message>
    <message>
        <source>Analysis mode: paint the pad, then Enter solves it.</source>
        <translation>Modo análise: pinte o tabuleiro, e o Enter o resolve.</translation>
    </message>
    <message>
        <source>%1 %2: %3 red.</source>
        <translation>%1, %2. Vermelhas: %3.</translation>
    </message>
    <message>
        <source>Cross on %1: %2 red.</source>
        <translation>Cruz em %1, vermelhas: %2.</translation>
    </message>
    <message>
        <source>All records cleared: %1, %2.</source>
        <extracomment>What the record table&apos;s Clear did: %1 is the count of seconds with its noun, %2 the empty record&apos;s name.</extracomment>
        <translation>Todos os recordes apagados: %1, %2.</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>cannot start: only %1 more files can be opened, and the game needs %2 (raise the limit with ulimit -n)</source>
        <translation>não é possível iniciar: só mais %1 arquivos podem ser abertos, e o jogo precisa de %2 (aumente o limite com ulimit -n)</translation>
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
        <translation>Sobre</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Ver.%1</source>
        <translation>Versão %1</translation>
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
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Name for %1</source>
        <extracomment>The name box of a row of the record table, after the row&apos;s level (without its colon).</extracomment>
        <translation>Nome para %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Novo recorde em %1, %2: digite seu nome e tecle Enter.</translation>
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
        <translation>O arquivo de ajuda %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>help folder</comment>
        <extracomment>The folder, under the program&apos;s data folder, of the help in this language: &quot;.&quot; for the English help there.</extracomment>
        <translation>pt_BR</translation>
    </message>
    <message>
        <source>TAVI Help</source>
        <translation>Ajuda do TAVI</translation>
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
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>練習(3手)(&amp;T)</source>
        <translation>&amp;Treino (3 jogadas)</translation>
    </message>
    <message>
        <source>初級(6手)(&amp;B)</source>
        <translation>&amp;Fácil (6 jogadas)</translation>
    </message>
    <message>
        <source>初級：</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>中級(9手)(&amp;I)</source>
        <translation>&amp;Médio (9 jogadas)</translation>
    </message>
    <message>
        <source>中級：</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>上級(12手)(&amp;E)</source>
        <translation>D&amp;ifícil (12 jogadas)</translation>
    </message>
    <message>
        <source>上級：</source>
        <translation>Difíc.</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Treino</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>blank name</source>
        <translation>nome vazio</translation>
    </message>
</context>
<context>
    <name>store::Settings</name>
    <message>
        <source>its lock file %1 is held by another program</source>
        <translation>seu arquivo de trava %1 está em uso por outro programa</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>seu arquivo de trava %1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is too large to be a settings file</source>
        <translation>%1 é grande demais para ser um arquivo de configurações</translation>
    </message>
    <message>
        <source>%1 belongs to another user, and a save would take it from them</source>
        <translation>%1 pertence a outro usuário, e salvar o tiraria dele</translation>
    </message>
</context>
<context>
    <name>ui::MAIN_FORM</name>
    <message>
        <source>最低数 %1</source>
        <extracomment>The fewest presses that clear the painted pattern, above the move counter.</extracomment>
        <translation>Mín. jogadas %1</translation>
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
        <translation>Nenhuma solução encontrada.</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>(&amp;G)ame</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>(&amp;S)tart</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>(&amp;R)etry</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>A(&amp;n)swer</source>
        <translation>S&amp;olução</translation>
    </message>
    <message>
        <source>(&amp;G)ameMode</source>
        <translation>Modo &amp;jogo</translation>
    </message>
    <message>
        <source>(&amp;A)nalyzeMode</source>
        <translation>Modo &amp;análise</translation>
    </message>
    <message>
        <source>(&amp;H)igh Score</source>
        <translation>Re&amp;cordes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>So&amp;bre</translation>
    </message>
    <message>
        <source>E(&amp;x)it</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>UnInstall</source>
        <translation>&amp;Desinstalar</translation>
    </message>
    <message>
        <source>(&amp;U)ndo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>(&amp;C)lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>(&amp;H)elp</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>TAVI could not save its settings to %1: %2. The records and window places of this run are lost.</source>
        <translation>O TAVI não pôde salvar suas configurações em %1: %2. Os recordes e as posições das janelas desta sessão foram perdidos.</translation>
    </message>
</context>
<context>
    <name>ui::SurfaceItems</name>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Moves %1</source>
        <translation>Jogadas %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>Previous answer</source>
        <translation>Solução anterior</translation>
    </message>
    <message>
        <source>Next answer</source>
        <translation>Próxima solução</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>held</source>
        <translation>pressionado</translation>
    </message>
    <message>
        <source>grinning: cleared within par</source>
        <translation>sorrindo: resolvido dentro do par</translation>
    </message>
    <message>
        <source>over par</source>
        <translation>acima do par</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutro</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelha</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>A cell&apos;s colour, then that it is held down.</extracomment>
        <translation>%1, pressionada</translation>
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
        <translation>Pressionar</translation>
    </message>
</context>
</TS>
