<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Desktop</name>
    <message>
        <source>TAVI</source>
        <translation>TAVI</translation>
    </message>
    <message>
        <source>Puzzle game</source>
        <translation>Jeu de réflexion</translation>
    </message>
    <message>
        <source>Flip the cells of a 5 × 5 board back to blue</source>
        <translation>Retournez les cases d’un plateau de 5 × 5 pour les remettre en bleu</translation>
    </message>
    <message>
        <source>puzzle;flip;board;cells;logic;</source>
        <extracomment>Search words for the menu, each followed by a semicolon.</extracomment>
        <translation>casse-tête;réflexion;retourner;plateau;cases;logique;</translation>
    </message>
    <message>
        <source>Flip the cells of a small board back to blue</source>
        <translation>Retournez les cases d’un petit plateau pour les remettre en bleu</translation>
    </message>
    <message>
        <source>TAVI is a puzzle for one player. The board has 5 × 5 cells, each blue or red; pressing a cell flips it and its four neighbours. Each game starts from a board the program has scrambled with a few random presses, and you bring it back to all blue in as few moves and seconds as you can.</source>
        <translation>TAVI est un casse-tête pour un joueur. Le plateau a 5 × 5 cases, chacune bleue ou rouge ; appuyer sur une case la retourne avec ses quatre voisines. Chaque partie commence par un plateau que le programme a mélangé de quelques appuis au hasard, et vous le remettez tout en bleu en aussi peu de coups et de secondes que possible.</translation>
    </message>
    <message>
        <source>Four levels set the number of presses and the par. The best times of the three upper levels are kept with your name, and an analysis mode shows every way to clear any pattern you paint on the board.</source>
        <translation>Quatre niveaux fixent le nombre d’appuis et le par. Les meilleurs temps des trois niveaux supérieurs sont gardés avec votre nom, et un mode d’analyse montre toutes les façons de résoudre un motif que vous peignez sur le plateau.</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>row %1 column %2</source>
        <translation>ligne %1 colonne %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Answer: %1.</source>
        <translation>Solution : %1.</translation>
    </message>
    <message>
        <source>Game mode.</source>
        <translation>Mode jeu.</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first presses nothing.</source>
        <translation>Coups minimum : %1, solutions : %2. La première n&apos;appuie sur aucune case.</translation>
    </message>
    <message>
        <source>Fewest presses %1, answers %2. The first: %3.</source>
        <translation>Coups minimum : %1, solutions : %2. La première : %3.</translation>
    </message>
    <message>
        <source>Answer %1 of %2, no presses.</source>
        <translation>Solution %1 sur %2, aucun coup.</translation>
    </message>
    <message>
        <source>Answer %1 of %2, presses %3: %4.</source>
        <translation>Solution %1 sur %2, coups : %3. %4.</translation>
    </message>
    <message>
        <source>The pad is blue.</source>
        <translation>La grille est bleue.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a cell&apos;s colour and the number on it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Ligne %1 : %2.</translation>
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
        <translation>Mode analyse. Solution %1 sur %2, coups : %3.</translation>
    </message>
    <message>
        <source>Analysis mode, no analysis shown.</source>
        <translation>Mode analyse, aucune analyse affichée.</translation>
    </message>
    <message>
        <source>Analysis mode. The pattern has no answer.</source>
        <translation>Mode analyse. Ce motif n&apos;a pas de solution.</translation>
    </message>
    <message numerus="yes">
        <source>moves %n</source>
        <extracomment>A count of moves within a sentence: a number of moves, not the nth move.</extracomment>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds %n</source>
        <extracomment>A count of seconds within a sentence.</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleared, %1, %2, within par.</source>
        <extracomment>%1 is the count of moves, %2 the count of seconds, each with its noun.</extracomment>
        <translation>Résolu : %1, %2, dans le par.</translation>
    </message>
    <message>
        <source>Cleared, %1, %2, over par.</source>
        <extracomment>%1 is the count of moves, %2 the count of seconds, each with its noun.</extracomment>
        <translation>Résolu : %1, %2, au-delà du par.</translation>
    </message>
    <message>
        <source>%1, par %2. Moves %3, %4, red cells %5.</source>
        <extracomment>%4 is the count of seconds with its noun.</extracomment>
        <translation>%1, par %2. Coups : %3, %4, cases rouges : %5.</translation>
    </message>
    <message>
        <source>F2 starts a puzzle, F3 reads the board, F4 the status, F1 the help.</source>
        <translation>F2 lance une partie, F3 lit la grille, F4 l&apos;état, F1 l&apos;aide.</translation>
    </message>
    <message>
        <source>New puzzle, %1, par %2: %3 red.</source>
        <translation>Nouvelle grille, %1, par %2, rouges : %3.</translation>
    </message>
    <message>
        <source>Same puzzle again, %1, par %2: %3 red.</source>
        <translation>Même grille à nouveau, %1, par %2, rouges : %3.</translation>
    </message>
    <message>
        <source>%1: %2 red. Move %3: over par.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it, %3 the move.</extracomment>
        <translation>%1, rouges : %2. Coup %3 : au-delà du par.</translation>
    </message>
    <message>
        <source>%1: %2 red.</source>
        <extracomment>%1 is the pressed cell, %2 the count of red cells after it.</extracomment>
        <translation>%1, rouges : %2.</translation>
    </message>
    <message>
        <source>%1: %2 red. The 100th move: the game is over.</source>
        <translation>%1, rouges : %2. 100e coup : la partie est finie.</translation>
    </message>
    <message>
        <source>Took back %1: %2 red, moves %3.</source>
        <translation>Coup annulé sur %1, rouges : %2, coups : %3.</translation>
    </message>
    <message>
        <source>Level %1, par %2. F2 starts it.</source>
        <translation>Niveau %1, par %2. F2 le lance.</translation>
    </message>
    <message>
        <source>Game over: 999 seconds.</source>
        <translation>Partie finie : 999 secondes.</translation>
    </message>
    <message>
        <source>Stored: %1, %2, %3.</source>
        <extracomment>The record just stored: the level, the count of seconds with its noun, the name.</extracomment>
        <translation>Enregistré : %1, %2, %3.</translation>
    </message>
    <message>
        <source>No record stored.</source>
        <translation>Aucun record enregistré.</translation>
    </message>
    <message>
        <source>Analysis mode: paint the pad, then Enter solves it.</source>
        <translation>Mode analyse : peignez la grille, puis Entrée la résout.</translation>
    </message>
    <message>
        <source>%1 %2: %3 red.</source>
        <translation>%1 en %2, rouges : %3.</translation>
    </message>
    <message>
        <source>Cross on %1: %2 red.</source>
        <translation>Croix sur %1, rouges : %2.</translation>
    </message>
    <message>
        <source>All records cleared: %1, %2.</source>
        <extracomment>What the record table&apos;s Clear did: %1 is the count of seconds with its noun, %2 the empty record&apos;s name.</extracomment>
        <translation>Tous les records effacés : %1, %2.</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>cannot start: only %1 more files can be opened, and the game needs %2 (raise the limit with ulimit -n)</source>
        <translation>démarrage impossible : seuls %1 fichiers de plus peuvent être ouverts, et le jeu en demande %2 (relevez la limite avec ulimit -n)</translation>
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
        <translation>À propos</translation>
    </message>
    <message>
        <source>TAVI Win32</source>
        <translation>TAVI Win32</translation>
    </message>
    <message>
        <source>by K.Ramo</source>
        <translation>par K.Ramo</translation>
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
        <translation>Records</translation>
    </message>
    <message>
        <source>Name for %1</source>
        <extracomment>The name box of a row of the record table, after the row&apos;s level (without its colon).</extracomment>
        <translation>Nom pour %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>seconds %n</source>
        <extracomment>A count of seconds within a sentence.</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A row of the record table read aloud: the level, the count of seconds with its noun, the name.</extracomment>
        <translation>%1 : %2, %3</translation>
    </message>
    <message>
        <source>New record for %1, %2: type your name, then Enter.</source>
        <extracomment>%1 is the level, %2 the count of seconds with its noun.</extracomment>
        <translation>Nouveau record en %1, %2 : tapez votre nom, puis Entrée.</translation>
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
        <translation>Le fichier d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>help folder</comment>
        <extracomment>The folder, under the program&apos;s data folder, of the help in this language: &quot;.&quot; for the English help there.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>TAVI Help</source>
        <translation>Aide de TAVI</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Lien : %1</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>名前無し</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>練習(3手)(&amp;T)</source>
        <translation>&amp;Entraînement (3 coups)</translation>
    </message>
    <message>
        <source>初級(6手)(&amp;B)</source>
        <translation>&amp;Facile (6 coups)</translation>
    </message>
    <message>
        <source>初級：</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>中級(9手)(&amp;I)</source>
        <translation>&amp;Moyen (9 coups)</translation>
    </message>
    <message>
        <source>中級：</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>上級(12手)(&amp;E)</source>
        <translation>E&amp;xpert (12 coups)</translation>
    </message>
    <message>
        <source>上級：</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>blank name</source>
        <translation>nom vide</translation>
    </message>
</context>
<context>
    <name>store::Settings</name>
    <message>
        <source>its lock file %1 is held by another program</source>
        <translation>son fichier de verrou %1 est tenu par un autre programme</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>son fichier de verrou %1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is too large to be a settings file</source>
        <translation>%1 est trop volumineux pour un fichier de réglages</translation>
    </message>
    <message>
        <source>%1 belongs to another user, and a save would take it from them</source>
        <translation>%1 appartient à un autre utilisateur, et l’enregistrer le lui retirerait</translation>
    </message>
</context>
<context>
    <name>ui::MAIN_FORM</name>
    <message>
        <source>最低数 %1</source>
        <extracomment>The fewest presses that clear the painted pattern, above the move counter.</extracomment>
        <translation>Min. coups %1</translation>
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
        <translation>Aucune solution trouvée.</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>(&amp;G)ame</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>(&amp;S)tart</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>(&amp;R)etry</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>A(&amp;n)swer</source>
        <translation>&amp;Solution</translation>
    </message>
    <message>
        <source>(&amp;G)ameMode</source>
        <translation>Mode &amp;jeu</translation>
    </message>
    <message>
        <source>(&amp;A)nalyzeMode</source>
        <translation>Mode &amp;analyse</translation>
    </message>
    <message>
        <source>(&amp;H)igh Score</source>
        <translation>Re&amp;cords</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>E(&amp;x)it</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>UnInstall</source>
        <translation>&amp;Désinstaller</translation>
    </message>
    <message>
        <source>(&amp;U)ndo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>(&amp;C)lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>(&amp;H)elp</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>TAVI could not save its settings to %1: %2. The records and window places of this run are lost.</source>
        <translation>TAVI n&apos;a pas pu enregistrer ses réglages dans %1 : %2. Les records et les positions des fenêtres de cette session sont perdus.</translation>
    </message>
</context>
<context>
    <name>ui::SurfaceItems</name>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Moves %1</source>
        <translation>Coups %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Temps %1</translation>
    </message>
    <message>
        <source>Previous answer</source>
        <translation>Solution précédente</translation>
    </message>
    <message>
        <source>Next answer</source>
        <translation>Solution suivante</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>held</source>
        <translation>enfoncé</translation>
    </message>
    <message>
        <source>grinning: cleared within par</source>
        <translation>souriant : résolu dans le par</translation>
    </message>
    <message>
        <source>over par</source>
        <translation>au-delà du par</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutre</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>A cell&apos;s colour, then that it is held down.</extracomment>
        <translation>%1, enfoncée</translation>
    </message>
    <message>
        <source>%1, number %2</source>
        <extracomment>A cell&apos;s colour (and that it is held), then the number shown on it.</extracomment>
        <translation>%1, numéro %2</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Appuyer</translation>
    </message>
</context>
</TS>
