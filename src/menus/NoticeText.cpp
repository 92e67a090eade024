/*
 * Recognises an English notice by matching it against sentence templates and rebuilds it in
 * another language with the variable parts carried over. On first use, patterns turns the English
 * column of the tables into regular expressions, one for each plain text and one for each pairing
 * of a {w} text with a reason. translate tries them in order, fills the wanted language's template
 * from the captures of the first match, and returns the input as it came if none fits. The English
 * column therefore has to agree letter for letter with the notices as they are written.
 */
#include "menus/NoticeText.h"

#include <array>
#include <regex>
#include <vector>

#include "text/Strings.h"

namespace {

using Row = std::array<const char*, 6>; // Chinese, English, Spanish, Portuguese, German, French

// Whole texts. {0} to {4} are kept as written (paths, names, reasons from the system); {w} is one of the
// reasons below, itself in the chosen language.
const Row TEXTS[] = {
    {"没有可以保存数据的文件夹；本次游戏的内容不会被保存。",
     "There is no folder for saved data; this session will not be saved.",
     "No hay ninguna carpeta para los datos guardados; esta sesión no se guardará.",
     "Não há nenhuma pasta para os dados salvos; esta sessão não será salva.",
     "Es gibt keinen Ordner für gespeicherte Daten; diese Sitzung wird nicht gespeichert.",
     "Il n'y a aucun dossier pour les données sauvegardées ; cette session ne sera pas sauvegardée."},
    {"另一个 Torvasse 2 窗口正在使用 {0} 中的存档；在这个窗口中取得的进度和更改的设置都不会被保存。",
     "Another Torvasse 2 window is using the saved data in {0}; progress and settings changed in this window will "
     "not be saved.",
     "Otra ventana de Torvasse 2 está usando los datos guardados en {0}; el progreso y los ajustes cambiados en "
     "esta ventana no se guardarán.",
     "Outra janela de Torvasse 2 está usando os dados salvos em {0}; o progresso e as configurações alterados "
     "nesta janela não serão salvos.",
     "Ein anderes Torvasse-2-Fenster verwendet die gespeicherten Daten in {0}; Fortschritt und Einstellungen aus "
     "diesem Fenster werden nicht gespeichert.",
     "Une autre fenêtre de Torvasse 2 utilise les données sauvegardées dans {0} ; la progression et les réglages "
     "modifiés dans cette fenêtre ne seront pas sauvegardés."},
    {"{0} 中的存档{w}，已原样保留；游戏以默认设置开始，本次游戏的内容不会被保存。",
     "The saved data in {0} {w} and is left as it is; the game starts with default settings and will not save "
     "this session.",
     "Los datos guardados en {0} {w} y se dejan como están; el juego empieza con los ajustes predeterminados y no "
     "guardará esta sesión.",
     "Os dados salvos em {0} {w} e foram deixados como estão; o jogo começa com as configurações padrão e não "
     "salvará esta sessão.",
     "Die gespeicherten Daten in {0}: {w}; sie bleiben unverändert, das Spiel startet mit den "
     "Standardeinstellungen und speichert diese Sitzung nicht.",
     "Les données sauvegardées dans {0} : {w} ; elles sont laissées telles quelles, le jeu démarre avec les "
     "réglages par défaut et ne sauvegardera pas cette session."},
    {"{0} 中的存档{w}；它已另存为 {1}，游戏以默认设置开始。",
     "The saved data in {0} {w}; it was kept as {1} and the game starts with default settings.",
     "Los datos guardados en {0} {w}; se conservaron como {1} y el juego empieza con los ajustes predeterminados.",
     "Os dados salvos em {0} {w}; foram guardados como {1} e o jogo começa com as configurações padrão.",
     "Die gespeicherten Daten in {0}: {w}; sie wurden als {1} aufbewahrt, und das Spiel startet mit den "
     "Standardeinstellungen.",
     "Les données sauvegardées dans {0} : {w} ; elles ont été conservées sous {1} et le jeu démarre avec les "
     "réglages par défaut."},
    {"{0} 中的存档{w}；它无法另存，已原样保留，本次游戏的内容不会被保存。",
     "The saved data in {0} {w}; it could not be copied aside, so it is left as it is and this session will not "
     "be saved.",
     "Los datos guardados en {0} {w}; no se pudo hacer una copia aparte, así que se dejan como están y esta "
     "sesión no se guardará.",
     "Os dados salvos em {0} {w}; não foi possível copiá-los à parte, então foram deixados como estão e esta "
     "sessão não será salva.",
     "Die gespeicherten Daten in {0}: {w}; sie konnten nicht beiseitekopiert werden, bleiben daher unverändert, "
     "und diese Sitzung wird nicht gespeichert.",
     "Les données sauvegardées dans {0} : {w} ; elles n'ont pas pu être copiées à part, elles sont donc laissées "
     "telles quelles et cette session ne sera pas sauvegardée."},
    {"{0} 中的存档{w}；原文件已另存为 {1}。",
     "The saved data in {0} {w}; the original was kept as {1}.",
     "Los datos guardados en {0} {w}; el original se conservó como {1}.",
     "Os dados salvos em {0} {w}; o original foi guardado como {1}.",
     "Die gespeicherten Daten in {0}: {w}; das Original wurde als {1} aufbewahrt.",
     "Les données sauvegardées dans {0} : {w} ; l'original a été conservé sous {1}."},
    {"{0} 中的存档{w}。",
     "The saved data in {0} {w}.",
     "Los datos guardados en {0} {w}.",
     "Os dados salvos em {0} {w}.",
     "Die gespeicherten Daten in {0}: {w}.",
     "Les données sauvegardées dans {0} : {w}."},
    {"进度没有被保存：无法写入 {0}（{1}）。上一次的存档保持不变。",
     "Progress is not being saved: {0} could not be written ({1}). The last save is kept.",
     "El progreso no se está guardando: no se pudo escribir {0} ({1}). Se conserva la última partida guardada.",
     "O progresso não está sendo salvo: não foi possível gravar {0} ({1}). O último save é mantido.",
     "Der Fortschritt wird nicht gespeichert: {0} konnte nicht geschrieben werden ({1}). Der letzte Spielstand "
     "bleibt erhalten.",
     "La progression n'est pas sauvegardée : {0} n'a pas pu être écrit ({1}). La dernière sauvegarde est "
     "conservée."},
    // Export and import: where the file went or where it is looked for, when no dialog could ask.
    {"已保存为 {0}", "Saved as {0}", "Guardado como {0}", "Salvo como {0}", "Gespeichert als {0}",
     "Enregistré sous {0}"},
    {"没有可以读取的文件：请把 {0} 放进 {1}", "No file to load: put {0} into {1}",
     "No hay ningún archivo que cargar: pon {0} en {1}", "Nenhum arquivo para carregar: coloque {0} em {1}",
     "Keine Datei zum Laden: Lege {0} in {1}", "Aucun fichier à charger : placez {0} dans {1}"},
    {"正在读取 {0}", "Loading {0}", "Cargando {0}", "Carregando {0}", "{0} wird geladen", "Chargement de {0}"},
    {"存档无法写入 {0}。", "The save could not be written to {0}.", "No se pudo escribir la partida guardada en {0}.",
     "Não foi possível gravar o save em {0}.", "Der Spielstand konnte nicht nach {0} geschrieben werden.",
     "La sauvegarde n'a pas pu être écrite dans {0}."},
    {"无法读取文件 {0}。", "The file {0} could not be read.", "No se pudo leer el archivo {0}.",
     "Não foi possível ler o arquivo {0}.", "Die Datei {0} konnte nicht gelesen werden.",
     "Le fichier {0} n'a pas pu être lu."},
    {"存档已损坏：{w}",
     "the save is damaged: {w}",
     "la partida guardada está dañada: {w}",
     "o save está danificado: {w}",
     "der Spielstand ist beschädigt: {w}",
     "la sauvegarde est endommagée : {w}"},
};

// The reasons that fill {w}; their own {0} and {1} are kept as written.
const Row REASONS[] = {
    {"无法读取", "could not be read", "no se pudieron leer", "não puderam ser lidos", "sie konnten nicht gelesen werden",
     "elles n'ont pas pu être lues"},
    {"含有嵌套过深、无法使用的值（{0}），这些值已被略去",
     "had values nested too deeply to use ({0}); they were left out",
     "tenían valores anidados a demasiada profundidad para usarlos ({0}); se omitieron",
     "tinham valores aninhados profundamente demais para usar ({0}); eles foram deixados de fora",
     "sie enthielten zu tief verschachtelte Werte ({0}); diese wurden weggelassen",
     "elles contenaient des valeurs trop imbriquées pour être utilisées ({0}) ; elles ont été ignorées"},
    {"含有游戏无法使用的值（{0}），这些值已恢复为默认值",
     "had values the game cannot use ({0}); they were reset to their defaults",
     "tenían valores que el juego no puede usar ({0}); se restablecieron a sus valores predeterminados",
     "tinham valores que o jogo não pode usar ({0}); eles voltaram aos valores padrão",
     "sie enthielten Werte, die das Spiel nicht verwenden kann ({0}); diese wurden auf ihre Standardwerte "
     "zurückgesetzt",
     "elles contenaient des valeurs que le jeu ne peut pas utiliser ({0}) ; elles ont été remises à leurs "
     "valeurs par défaut"},
    {"“{0}”的值类型错误或超出范围", "\"{0}\" has a value of the wrong type or out of range",
     "\"{0}\" tiene un valor de un tipo incorrecto o fuera de rango",
     "\"{0}\" tem um valor de tipo errado ou fora do intervalo",
     "\"{0}\" hat einen Wert vom falschen Typ oder außerhalb des Bereichs",
     "« {0} » a une valeur d'un mauvais type ou hors limites"},
    {"“{0}”不是一条记录", "\"{0}\" is not a record", "\"{0}\" no es un registro", "\"{0}\" não é um registro",
     "\"{0}\" ist kein Datensatz", "« {0} » n'est pas un enregistrement"},
    {"“{0}”中的“{1}”有误", "\"{0}\" has a bad \"{1}\"", "\"{0}\" tiene un \"{1}\" incorrecto",
     "\"{0}\" tem um \"{1}\" inválido", "\"{0}\" hat ein fehlerhaftes \"{1}\"",
     "« {0} » a un « {1} » incorrect"},
    {"存档不是一个对象", "the save is not an object", "la partida guardada no es un objeto", "o save não é um objeto",
     "der Spielstand ist kein Objekt", "la sauvegarde n'est pas un objet"},
};

// Why a store file that the game reads as a first start was kept aside.
const Row FIRST_START_REASONS[] = {
    {"没有“cheats”项，因此游戏按首次启动开始，不使用其中的值",
     "holds no \"cheats\" entry, so the game starts as on a first start and does not use its values",
     "no tienen ninguna entrada \"cheats\", así que el juego empieza como la primera vez y no usa sus valores",
     "não têm nenhuma entrada \"cheats\", então o jogo começa como na primeira vez e não usa os seus valores",
     "sie enthalten keinen Eintrag \"cheats\", daher startet das Spiel wie beim ersten Mal und verwendet ihre "
     "Werte nicht",
     "elles ne contiennent aucune entrée « cheats », le jeu démarre donc comme au premier lancement et n'utilise "
     "pas leurs valeurs"},
};

// A text with every {w} replaced by a reason, whose placeholders move to {5} and {6} to stay apart.
std::string fill(const std::string& text, const std::string& reason) {
    // Sentence and reason both number their placeholders from {0}, so the reason's are renumbered
    // before the two are joined. The text 'The saved data in {0} {w}.' with the reason '"{0}" has
    // a bad "{1}"' gives 'The saved data in {0} "{5}" has a bad "{6}".', where each number again
    // names one value. A reason may use only {0} and {1}, since no others are moved.
    std::string moved = reason;
    for (auto [from, to] : {std::pair{"{0}", "{5}"}, std::pair{"{1}", "{6}"}})
        for (std::size_t at = moved.find(from); at != std::string::npos; at = moved.find(from, at + 3))
            moved.replace(at, 3, to);
    std::string out = text;
    // The search resumes after the inserted reason, so the loop would end even if a reason held
    // {w} itself. A text without {w} comes back unchanged.
    for (std::size_t at = out.find("{w}"); at != std::string::npos; at = out.find("{w}", at + moved.size()))
        out.replace(at, 3, moved);
    return out;
}

// One English wording and what is needed to say it in the other languages. A {w} text has one
// Pattern for each reason it can hold, all with the same row.
struct Pattern {
    std::regex match;
    std::vector<int> slots; // the placeholder number of each capture, in order
    Row row;
    // Null for a text without {w}; otherwise it points into a table that lives as long as the
    // program, so it stays valid.
    const Row* reason = nullptr;
};

// The English form as a whole-text pattern: each placeholder takes the shortest run that lets the rest match.
Pattern compile(const std::string& english, const Row& row, const Row* reason) {
    Pattern p;
    p.row = row;
    p.reason = reason;
    std::string expr = "^";
    for (std::size_t i = 0; i < english.size(); ++i) {
        // A placeholder is exactly a brace, one digit and a brace, so {10} would be read as plain
        // text. {w} does not qualify either and has to be filled in before compiling.
        if (english[i] == '{' && i + 2 < english.size() && english[i + 2] == '}' && english[i + 1] >= '0' &&
            english[i + 1] <= '9') {
            // The class [\s\S] also takes line breaks, which a dot would not. At least one
            // character is required, so a notice with an empty value is not recognised.
            expr += "([\\s\\S]+?)";
            p.slots.push_back(english[i + 1] - '0');
            i += 2;
            continue;
        }
        const char c = english[i];
        // Characters with a meaning in regular expressions are escaped, so the dot ending a
        // sentence matches only a dot and the brackets around ({0}) are not taken as a group.
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) expr += '\\';
        expr += c;
    }
    expr += "$";
    p.match = std::regex(expr);
    return p;
}

const std::vector<Pattern>& patterns() {
    // Built once, on the first call. Eight plain texts give one pattern each and six {w} texts
    // give eight each, for seven reasons and the first start one: 8 + 6 * 8 = 56. translate takes
    // the first match, so where two patterns could fit the same notice, table order decides.
    static const std::vector<Pattern> all = [] {
        std::vector<Pattern> out;
        for (const Row& text : TEXTS) {
            const std::string english = text[1];
            if (english.find("{w}") == std::string::npos) {
                out.push_back(compile(english, text, nullptr));
                continue;
            }
            // The English reason goes into the expression, while the unfilled row and the reason's
            // address are stored, so translate can join the two again in any column.
            for (const Row& reason : REASONS) out.push_back(compile(fill(english, reason[1]), text, &reason));
            for (const Row& reason : FIRST_START_REASONS)
                out.push_back(compile(fill(english, reason[1]), text, &reason));
        }
        return out;
    }();
    return all;
}

// Finds the pattern for the notice and rebuilds it in the given column; found may be null and
// otherwise tells whether one matched. 'Loading a.json' in column 4 matches 'Loading {0}' with the
// capture a.json, and the German '{0} wird geladen' becomes 'a.json wird geladen'. As here, a
// value may stand elsewhere in another language, because values are put in by number and not by
// position.
std::string translate(const std::string& english, int column, bool* found) {
    if (found) *found = false;
    const int c = column >= 0 && column < 6 ? column : 1;
    for (const Pattern& p : patterns()) {
        std::smatch m;
        // The whole notice has to match, which stretches a placeholder at the end, as in 'Saved as
        // {0}', over the rest of the text.
        if (!std::regex_match(english, m, p.match)) continue;
        // fill renumbers the translated reason just as it did the English one in patterns, so the
        // keys {5} and {6} from slots are found here as well.
        std::string out = p.reason ? fill(p.row[std::size_t(c)], (*p.reason)[std::size_t(c)]) : p.row[std::size_t(c)];
        for (std::size_t i = 0; i < p.slots.size(); ++i) {
            const std::string key = "{" + std::to_string(p.slots[i]) + "}";
            // m[0] is the whole notice, so the capture for slots[i] is m[i + 1].
            const std::string value = m[i + 1].str();
            // Going on after the inserted value keeps a path that itself holds the same key from
            // being replaced over and over.
            for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + value.size()))
                out.replace(at, key.size(), value);
        }
        if (found) *found = true;
        return out;
    }
    return english;
}

} // namespace

std::string NoticeText::in(const std::string& english, int column) { return translate(english, column, nullptr); }

std::string NoticeText::local(const std::string& english) { return in(english, Strings::language()); }

bool NoticeText::known(const std::string& english) {
    bool found = false;
    // The flag is needed because the text alone cannot tell: a known notice rebuilt in English
    // reads the same as an unknown one handed back. An unknown text is tried against every pattern
    // before this returns false. NoticePanel::update passes this function as the filter for the
    // notices it takes.
    translate(english, 1, &found);
    return found;
}
