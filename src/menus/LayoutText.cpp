/*
 * Keeps the layout's own words in six languages and looks them up by their English form. A caller
 * passes the English text; in finds its row and picks the cell of a given column, while local does
 * the same for the current language. Text without a row comes back unchanged, so a missing
 * translation shows as English and not as a blank. The table is built on first use and never
 * changes afterwards, so lookups need no set-up call and share no state that can be written.
 */
#include "menus/LayoutText.h"

#include <array>
#include <map>

#include "text/Strings.h"

namespace {

using Row = std::array<const char*, 6>; // Chinese, English, Spanish, Portuguese, German, French

// The table lives inside a function so that it is built by the first call, whichever file makes
// it. A global map could still be empty if another file's static initialiser asked for a text
// first. The result is a const reference to the one shared map, so nothing is copied per lookup
// and callers can't alter it.
const std::map<std::string_view, Row>& table() {
    // The language guarantees that a local static is initialised once, even if two threads arrive
    // together; later calls skip the lambda. The lambda is there so that the map can be filled by
    // a loop and still be const.
    static const std::map<std::string_view, Row> rows = [] {
        // Each row needs exactly six strings, in the column order of Row. A row that is too short
        // still compiles, but its last cells become null pointers, and making a std::string from
        // one is undefined. The usual way to get there is a lost comma: neighbouring literals join
        // into one, as the long messages do on purpose, and every later language moves one column
        // to the left. When adding a long text, check that each language ends in a comma and the
        // pieces inside it do not.
        const Row list[] = {
            // Buttons and headings of the hub, the level select and the player's choices.
            {"返回", "Back", "Atrás", "Voltar", "Zurück", "Retour"},
            {"开始", "Play", "Jugar", "Jogar", "Spielen", "Jouer"},
            {"选择关卡", "Level select", "Elegir nivel", "Escolher fase", "Levelauswahl", "Choix du niveau"},
            {"角色", "Characters", "Personajes", "Personagens", "Figuren", "Personnages"},
            {"商店", "Shop", "Tienda", "Loja", "Laden", "Boutique"},
            {"选项", "Options", "Opciones", "Opções", "Optionen", "Options"},
            {"作弊", "Cheats", "Trucos", "Trapaças", "Cheats", "Triches"},
            {"挑战", "Handicaps", "Desventajas", "Desvantagens", "Handicaps", "Handicaps"},
            {"奖章", "Medals", "Medallas", "Medalhas", "Medaillen", "Médailles"},
            {"画廊", "Gallery", "Galería", "Galeria", "Galerie", "Galerie"},
            {"排行榜", "Leaderboards", "Clasificaciones", "Classificações", "Bestenlisten", "Classements"},
            {"作弊已开启", "Cheats on", "Trucos activos", "Trapaças ativas", "Cheats an", "Triches actives"},
            {"挑战已开启", "Handicaps on", "Desventajas activas", "Desvantagens ativas", "Handicaps an",
             "Handicaps actifs"},
            {"新", "NEW", "NUEVO", "NOVO", "NEU", "NOUVEAU"},
            {"确定", "OK", "Aceptar", "OK", "OK", "OK"},
            {"取消", "Cancel", "Cancelar", "Cancelar", "Abbrechen", "Annuler"},
            {"载入中", "LOADING", "CARGANDO", "CARREGANDO", "LÄDT", "CHARGEMENT"},
            // The shop.
            {"武器", "Weapons", "Armas", "Armas", "Waffen", "Armes"},
            {"服装", "Costumes", "Trajes", "Trajes", "Kostüme", "Costumes"},
            {"购买", "Buy", "Comprar", "Comprar", "Kaufen", "Acheter"},
            {"购买这个吗？", "Buy this?", "¿Comprar esto?", "Comprar isto?", "Das kaufen?", "Acheter ceci ?"},
            {"这里的东西你都有了。买得好！", "You own everything here. Well shopped!",
             "Ya tienes todo lo de aquí. ¡Buenas compras!", "Você já tem tudo daqui. Boas compras!",
             "Du hast hier schon alles. Gut eingekauft!", "Vous avez déjà tout ici. Bien joué !"},
            // The options and their delete screens.
            {"音乐", "Music", "Música", "Música", "Musik", "Musique"},
            {"音效", "Sound", "Sonido", "Som", "Ton", "Son"},
            {"亮度", "Brightness", "Brillo", "Brilho", "Helligkeit", "Luminosité"},
            {"粒子", "Particles", "Partículas", "Partículas", "Partikel", "Particules"},
            {"玩家音效", "Player sounds", "Sonidos del jugador", "Sons do jogador", "Spielergeräusche",
             "Sons du joueur"},
            {"敌人音效", "Foe sounds", "Sonidos de enemigos", "Sons dos inimigos", "Gegnergeräusche",
             "Sons des ennemis"},
            {"敌人受击音效", "Foe hit sounds", "Sonidos de impacto", "Sons de impacto", "Treffergeräusche",
             "Sons d'impact"},
            {"物品音效", "Item sounds", "Sonidos de objetos", "Sons dos itens", "Gegenstandsgeräusche",
             "Sons des objets"},
            {"左手按键", "Left-hand buttons", "Botones para zurdos", "Botões para canhotos", "Linkshänder-Tasten",
             "Boutons pour gaucher"},
            {"双倍拖动速度", "Double drag speed", "Doble velocidad de arrastre", "Arraste com velocidade dupla",
             "Doppelte Ziehgeschwindigkeit", "Glissement deux fois plus rapide"},
            {"屏幕摇杆", "On-screen joystick", "Joystick en pantalla", "Joystick na tela", "Bildschirm-Joystick",
             "Joystick à l'écran"},
            {"存档转移", "Save transfer", "Transferir partida", "Transferir progresso", "Spielstand übertragen",
             "Transfert de sauvegarde"},
            // The save transfer, load and loaded screens.
            {"把你的进度写入文件，或从文件载入进度。", "Write your progress to a file, or load progress from one.",
             "Guarda tu progreso en un archivo o cárgalo desde uno.", "Grave seu progresso em um arquivo ou carregue-o de um.",
             "Schreib deinen Fortschritt in eine Datei oder lade ihn aus einer.",
             "Écrivez votre progression dans un fichier ou chargez-la depuis un fichier."},
            {"导出", "Export", "Exportar", "Exportar", "Exportieren", "Exporter"},
            {"导入", "Import", "Importar", "Importar", "Importieren", "Importer"},
            {"载入这个存档吗？它会替换本设备上的进度。", "Load this save? It replaces the progress on this device.",
             "¿Cargar esta partida? Sustituye el progreso de este dispositivo.",
             "Carregar este save? Ele substitui o progresso deste aparelho.",
             "Diesen Spielstand laden? Er ersetzt den Fortschritt auf diesem Gerät.",
             "Charger cette sauvegarde ? Elle remplace la progression de cet appareil."},
            {"载入", "Load", "Cargar", "Carregar", "Laden", "Charger"},
            {"你的进度已载入。", "Your progress has been loaded.", "Tu progreso se ha cargado.",
             "Seu progresso foi carregado.", "Dein Fortschritt wurde geladen.", "Votre progression a été chargée."},
            {"这个文件不是《Torvasse 2》的存档，或者已经损坏。什么都没有改变。",
             "This file is not a Torvasse 2 save, or it is damaged. Nothing was changed.",
             "Este archivo no es una partida de Torvasse 2 o está dañado. No se ha cambiado nada.",
             "Este arquivo não é um save de Torvasse 2 ou está danificado. Nada foi alterado.",
             "Diese Datei ist kein Spielstand von Torvasse 2 oder sie ist beschädigt. Nichts wurde geändert.",
             "Ce fichier n'est pas une sauvegarde de Torvasse 2, ou il est endommagé. Rien n'a été modifié."},
            {"继续", "Continue", "Continuar", "Continuar", "Weiter", "Continuer"},
            // The medals, credits and gallery screens.
            {"游戏时间", "Play time", "Tiempo de juego", "Tempo de jogo", "Spielzeit", "Temps de jeu"},
            {"击败的敌人", "Foes defeated", "Enemigos derrotados", "Inimigos derrotados", "Besiegte Gegner",
             "Ennemis vaincus"},
            {"最高分总和", "Best scores in all", "Suma de mejores puntuaciones", "Soma das melhores pontuações",
             "Bestwerte insgesamt", "Total des meilleurs scores"},
            {"任意难度", "Any difficulty", "Cualquier dificultad", "Qualquer dificuldade", "Jede Schwierigkeit",
             "Toute difficulté"},
            {"可用作弊", "Cheats allowed", "Trucos permitidos", "Trapaças permitidas", "Cheats erlaubt",
             "Triches permises"},
            {"不可作弊", "No cheats", "Sin trucos", "Sem trapaças", "Keine Cheats", "Sans triches"},
            {"制作者主页", "Maker's page", "Página del creador", "Página do criador", "Seite des Machers",
             "Page du créateur"},
            {"制作者动态", "Maker's news", "Noticias del creador", "Notícias do criador", "Neues vom Macher",
             "Nouvelles du créateur"},
            {"作曲者主页", "Composer's page", "Página del compositor", "Página do compositor", "Seite des Komponisten",
             "Page du compositeur"},
            {"原声音乐", "Soundtrack", "Banda sonora", "Trilha sonora", "Soundtrack", "Bande originale"},
            {"由《Torvasse 2》团队制作：设计、程序、美术和音乐。",
             "Made by the Torvasse 2 team: design, code, art and music.",
             "Hecho por el equipo de Torvasse 2: diseño, código, arte y música.",
             "Feito pela equipe de Torvasse 2: design, código, arte e música.",
             "Gemacht vom Torvasse-2-Team: Design, Code, Grafik und Musik.",
             "Réalisé par l'équipe de Torvasse 2 : conception, code, graphismes et musique."},
            {"感谢游玩！", "Thank you for playing!", "¡Gracias por jugar!", "Obrigado por jogar!", "Danke fürs Spielen!",
             "Merci d'avoir joué !"},
            {"背景", "Background", "Fondo", "Fundo", "Hintergrund", "Fond"},
            {"边框", "Border", "Marco", "Moldura", "Rahmen", "Cadre"},
            {"全屏", "Full screen", "Pantalla completa", "Tela cheia", "Vollbild", "Plein écran"},
            // The launcher.
            {"语言", "Language", "Idioma", "Idioma", "Sprache", "Langue"},
            {"显示", "Display", "Pantalla", "Tela", "Anzeige", "Affichage"},
            {"窗口大小", "Window size", "Tamaño de ventana", "Tamanho da janela", "Fenstergröße", "Taille de la fenêtre"},
            {"高画质", "High quality graphics", "Gráficos de alta calidad", "Gráficos de alta qualidade",
             "Hohe Grafikqualität", "Graphismes haute qualité"},
            {"退出", "Quit", "Salir", "Sair", "Beenden", "Quitter"},
            {"开始游戏", "Start", "Empezar", "Começar", "Starten", "Commencer"},
            {"每秒30帧", "30 frames a second", "30 imágenes por segundo", "30 quadros por segundo",
             "30 Bilder pro Sekunde", "30 images par seconde"},
            {"每秒60帧", "60 frames a second", "60 imágenes por segundo", "60 quadros por segundo",
             "60 Bilder pro Sekunde", "60 images par seconde"},
            {"背景粒子", "Background particles", "Partículas de fondo", "Partículas de fundo",
             "Hintergrundpartikel", "Particules de fond"},
            {"滚动背景", "Scrolling backgrounds", "Fondos en movimiento", "Fundos em movimento",
             "Scrollende Hintergründe", "Fonds défilants"},
            {"发光子弹", "Glowing bullets", "Balas brillantes", "Balas brilhantes", "Leuchtende Kugeln",
             "Balles lumineuses"},
            {"半透明物品", "See-through items", "Objetos translúcidos", "Itens translúcidos",
             "Durchsichtige Gegenstände", "Objets translucides"},
            {"半透明玩家", "See-through players", "Jugadores translúcidos", "Jogadores translúcidos",
             "Durchsichtige Spieler", "Joueurs translucides"},
            {"简洁子弹", "Plain bullets", "Balas sencillas", "Balas simples", "Schlichte Kugeln", "Balles simples"},
            {"分数数字", "Score numbers", "Números de puntos", "Números de pontos", "Punktzahlen",
             "Chiffres de score"},
            {"受击闪光", "Hit flashes", "Destellos de impacto", "Clarões de impacto", "Trefferblitze",
             "Flashs d'impact"},
            {"删除进度", "Delete progress", "Borrar progreso", "Apagar progresso", "Fortschritt löschen",
             "Supprimer la progression"},
            {"删除物品", "Delete items", "Borrar objetos", "Apagar itens", "Gegenstände löschen",
             "Supprimer les objets"},
            {"删除奖章", "Delete medals", "Borrar medallas", "Apagar medalhas", "Medaillen löschen",
             "Supprimer les médailles"},
            {"删除", "Delete", "Borrar", "Apagar", "Löschen", "Supprimer"},
            {"要删除你的进度吗？", "Delete your progress?", "¿Borrar tu progreso?", "Apagar seu progresso?",
             "Deinen Fortschritt löschen?", "Supprimer votre progression ?"},
            {"要删除你的物品吗？", "Delete your items?", "¿Borrar tus objetos?", "Apagar seus itens?",
             "Deine Gegenstände löschen?", "Supprimer vos objets ?"},
            {"要删除你的奖章吗？", "Delete your medals?", "¿Borrar tus medallas?", "Apagar suas medalhas?",
             "Deine Medaillen löschen?", "Supprimer vos médailles ?"},
            {"所有关卡重新锁定，评价、到达的回合和最高分全部清空。金币、物品和奖章保留。此操作无法撤销。",
             "Every level goes back to locked, with no rank, no waves reached and no best scores. Money, items "
             "and medals stay. This cannot be undone.",
             "Todos los niveles vuelven a bloquearse, sin rango, sin oleadas alcanzadas y sin mejores "
             "puntuaciones. El dinero, los objetos y las medallas se quedan. No se puede deshacer.",
             "Todas as fases voltam a ficar bloqueadas, sem nota, sem ondas alcançadas e sem melhores "
             "pontuações. Dinheiro, itens e medalhas ficam. Não dá para desfazer.",
             "Alle Level werden wieder gesperrt, ohne Rang, ohne erreichte Wellen und ohne Bestwerte. Geld, "
             "Gegenstände und Medaillen bleiben. Das lässt sich nicht rückgängig machen.",
             "Tous les niveaux sont de nouveau verrouillés, sans rang, sans vagues atteintes ni meilleurs "
             "scores. L'argent, les objets et les médailles restent. Impossible d'annuler."},
            {"金币归零，商店里买的东西重新锁定，作弊和挑战全部关闭。关卡和奖章保留。此操作无法撤销。",
             "Your money goes back to zero and everything bought in the shop is locked again; cheats and "
             "handicaps are switched off. Levels and medals stay. This cannot be undone.",
             "Tu dinero vuelve a cero y todo lo comprado en la tienda se bloquea de nuevo; los trucos y las "
             "desventajas se desactivan. Los niveles y las medallas se quedan. No se puede deshacer.",
             "Seu dinheiro volta a zero e tudo o que foi comprado na loja volta a ficar bloqueado; trapaças e "
             "desvantagens são desligadas. Fases e medalhas ficam. Não dá para desfazer.",
             "Dein Geld geht auf null und alles im Laden Gekaufte wird wieder gesperrt; Cheats und Handicaps "
             "werden ausgeschaltet. Level und Medaillen bleiben. Das lässt sich nicht rückgängig machen.",
             "Votre argent revient à zéro et tout ce qui a été acheté à la boutique est de nouveau verrouillé ; "
             "triches et handicaps sont désactivés. Les niveaux et les médailles restent. Impossible "
             "d'annuler."},
            {"所有奖章重新锁定，游戏时间和奖章计数从零开始。关卡、金币和物品保留。此操作无法撤销。",
             "Every medal is locked again, and the play time and the medal counters start from zero. Levels, "
             "money and items stay. This cannot be undone.",
             "Todas las medallas vuelven a bloquearse, y el tiempo de juego y los contadores de medallas "
             "empiezan de cero. Los niveles, el dinero y los objetos se quedan. No se puede deshacer.",
             "Todas as medalhas voltam a ficar bloqueadas, e o tempo de jogo e os contadores de medalhas "
             "recomeçam do zero. Fases, dinheiro e itens ficam. Não dá para desfazer.",
             "Alle Medaillen werden wieder gesperrt, Spielzeit und Medaillenzähler beginnen bei null. Level, "
             "Geld und Gegenstände bleiben. Das lässt sich nicht rückgängig machen.",
             "Toutes les médailles sont de nouveau verrouillées, et le temps de jeu et les compteurs de "
             "médailles repartent de zéro. Les niveaux, l'argent et les objets restent. Impossible "
             "d'annuler."},
            {"已删除。游戏将从头开始这一部分。", "Deleted. The game starts that part afresh.",
             "Borrado. El juego empieza esa parte de cero.", "Apagado. O jogo recomeça essa parte do zero.",
             "Gelöscht. Das Spiel beginnt diesen Teil von vorn.", "Supprimé. Le jeu reprend cette partie à zéro."},
            // The controls pictures of the dialogue's tips.
            {"鼠标：拖动来移动", "Mouse: drag to move", "Ratón: arrastra para moverte", "Mouse: arraste para mover",
             "Maus: ziehen zum Bewegen", "Souris : glisser pour bouger"},
            {"键盘：方向键、Z、X、Shift", "Keys: arrows, Z, X, Shift", "Teclas: flechas, Z, X, Shift",
             "Teclas: setas, Z, X, Shift", "Tasten: Pfeile, Z, X, Umschalt", "Touches : flèches, Z, X, Maj"},
            {"手柄：摇杆、A、B、扳机", "Pad: stick, A, B, triggers", "Mando: stick, A, B, gatillos",
             "Controle: analógico, A, B, gatilhos", "Pad: Stick, A, B, Trigger", "Manette : stick, A, B, gâchettes"},
            // Pause, results and notices.
            {"暂停", "Paused", "Pausa", "Pausado", "Pause", "Pause"},
            {"继续", "Resume", "Continuar", "Continuar", "Weiter", "Reprendre"},
            {"重新开始", "Restart", "Reiniciar", "Reiniciar", "Neu starten", "Recommencer"},
            {"基地", "Hub", "Base", "Base", "Basis", "Base"},
            {"摇杆", "Joystick", "Joystick", "Joystick", "Joystick", "Joystick"},
            {"左手", "Left hand", "Mano izquierda", "Mão esquerda", "Linke Hand", "Main gauche"},
            {"左", "Left", "Izquierda", "Esquerda", "Links", "Gauche"},
            {"重试", "Retry", "Reintentar", "Tentar de novo", "Nochmal", "Réessayer"},
            {"下一关", "Next level", "Siguiente nivel", "Próxima fase", "Nächstes Level", "Niveau suivant"},
            {"更多游戏", "More games", "Más juegos", "Mais jogos", "Mehr Spiele", "Plus de jeux"},
            {"桌面版", "Desktop build", "Versión de escritorio", "Versão para computador", "Desktop-Version",
             "Version de bureau"},
            {"无法在此设备上存档。", "Saving is not possible on this device.",
             "No se puede guardar en este dispositivo.", "Não é possível salvar neste dispositivo.",
             "Auf diesem Gerät kann nicht gespeichert werden.", "Impossible de sauvegarder sur cet appareil."},
            {"你的显卡无法启动游戏。", "Your graphics card could not start the game.",
             "Tu tarjeta gráfica no pudo iniciar el juego.", "Sua placa de vídeo não conseguiu iniciar o jogo.",
             "Deine Grafikkarte konnte das Spiel nicht starten.",
             "Votre carte graphique n'a pas pu lancer le jeu."},
        };
        // The map holds views and pointers, not copies of the text. That works because everything
        // in the rows is a string literal, which lives as long as the program. A row built from a
        // temporary std::string would leave the map pointing at freed memory.
        std::map<std::string_view, Row> out;
        // Column 1, the English text, is the key, so it has to be unique. emplace does not
        // overwrite: a second row with the same English would be dropped silently and the first
        // would win. The other columns may repeat freely; 继续 stands for both Continue and Resume,
        // which are separate rows because their English differs. When one English word needs two
        // translations, the English forms must be told apart, as Play and Start are.
        for (const Row& r : list) out.emplace(r[1], r);
        // list goes away with the lambda, but the rows were copied into the map and the literals
        // they point to remain.
        return out;
    }();
    // The reference stays valid until the program ends, so iterators and cells taken from it do
    // too.
    return rows;
}

} // namespace

// Gives the cell for an English text and a column counted from 0. For example, in("Shop", 4)
// returns Laden, and in("Shop", 9) falls back to Shop. The launcher's labels pass frame - 1 as the
// column, so they can show a chosen language without going through Strings::language. The result
// is a new string that the caller owns, whichever of the two returns is taken.
std::string LayoutText::in(std::string_view english, int column) {
    // The match is exact, including case, spaces and punctuation: Buy and Buy this? are separate
    // keys, and shop would not find Shop. Changing the wording of an English cell therefore means
    // changing it at every call that passes it, or those calls quietly lose their translations.
    // The key type is a view, so the search makes no temporary string.
    const auto it = table().find(english);
    // Not an error: numbers, names and texts that are the same everywhere can be passed through
    // without a row. It also means a misspelt key shows up only as English text in the other
    // languages; has can tell the two cases apart.
    if (it == table().end()) return std::string(english);
    // A column outside 0 to 5 gives English, which also keeps the index inside the row; -1 and 6
    // both end on column 1. The 6 is the length of Row written out again. A seventh language needs
    // both raised, along with a cell in every row and another frame in the launcher's LaunchLabel,
    // or its column would keep showing English.
    return it->second[std::size_t(column >= 0 && column < 6 ? column : 1)];
}

// The language is read at each call and not remembered, so the same call gives the new language
// after a change. Text already handed out is a plain copy and stays as it was: a screen has to ask
// again to follow the change. In Chinese, column 0, local("Back") gives 返回.
std::string LayoutText::local(std::string_view english) { return in(english, Strings::language()); }

// Tells whether a text has a row at all, which the result of in can't show: an unchanged text may
// be a missing row, the English column, or a translation spelt the same, such as Handicaps in
// German. Keys are unique, so the count is 0 or 1. It checks only the key and says nothing about a
// particular language.
bool LayoutText::has(std::string_view english) { return table().count(english) != 0; }
