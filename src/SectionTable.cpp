/*
 * Holds the dictionary's thirty section rows in section order and publishes them as kSections,
 * whose index is the section number and so also the number sectionFileName turns into a file name.
 * shortSectionName gives fixed names for the smileys, Latin-letter and introduction sections and,
 * for every other row, the one letter quoted at the end of its caption. firstLineMatches compares
 * the first line vcl::shownFirstLine takes from a file's bytes with a row's expected first line,
 * byte for byte.
 */
#include "SectionTable.h"

#include "vcl/TextBuffer.h"

namespace dictionary {

using vcl::operator""_cp1251;

// Some first lines mix look-alike letters on purpose: a Latin "p" in row 0's
// heading and in "по-pусски" (row 23), a Cyrillic "р" in "Graрhic" (row 3)
// and "рls" (row 8), digit zeros in "R00t" (row 10).
namespace {

// Row n is section n: its key opens it and its file is sectionFileName(n), so row 4's key Button7
// goes with file 00100.Z. Moving a row changes which file a key opens and must be matched in
// kSmileys, kLatin and kIntroduction below.
constexpr SectionRow kRows[] = {
    {"Button35", "Kvarzel Slang Dictionary - Смайлики"_cp1251,
     "Стандаpтные:"_cp1251},
    {"Button16", "Kvarzel Slang Dictionary - Буква \"А\""_cp1251,
     "Авишник .................... Файл *.avi - видео-файл для Windows."_cp1251},
    {"Button31", "Kvarzel Slang Dictionary - Буква \"Б\""_cp1251,
     "БББ ............................. Подержаный винт Без Бэд-Блоков."_cp1251},
    {"Button15", "Kvarzel Slang Dictionary - Буква \"В\""_cp1251,
     "Вагон .......................... Видеоадаптер VGA - Video Graрhic"_cp1251},
    {"Button7", "Kvarzel Slang Dictionary - Буква \"Г\""_cp1251,
     "ГГц ............................... ГигаГерц. Тоже, что и МГц,"_cp1251},
    {"Button21", "Kvarzel Slang Dictionary - Буква \"Д\""_cp1251,
     "Даза банных ............ База данных."_cp1251},
    {"Button5", "Kvarzel Slang Dictionary - Буква \"Е\""_cp1251,
     "Ебсон .......................... Epson. Торговая марка фирмы"_cp1251},
    {"Button22", "Kvarzel Slang Dictionary - Буква \"Ж\""_cp1251,
     "Жать батоны ............ См. Батон."_cp1251},
    {"Button10", "Kvarzel Slang Dictionary - Буква \"З\""_cp1251,
     "ЗДЫ ............................. Пожалуйста - от рls."_cp1251},
    {"Button28", "Kvarzel Slang Dictionary - Буква \"И\""_cp1251,
     "Игра айдишная ....... Игра, сделаная фирмой id Software:"_cp1251},
    {"Button4", "Kvarzel Slang Dictionary - Буква \"К\""_cp1251,
     "К-root-ой .................... См. R00t."_cp1251},
    {"Button20", "Kvarzel Slang Dictionary - Буква \"Л\""_cp1251,
     "ЛТП .............................. Параллельный LPT-порт."_cp1251},
    {"Button27", "Kvarzel Slang Dictionary - Буква \"М\""_cp1251,
     "МГц .............................. МегаГерц. В компьютерной тематике -"_cp1251},
    {"Button6", "Kvarzel Slang Dictionary - Буква \"Н\""_cp1251,
     "На Емелю .................. См. Мылить."_cp1251},
    {"Button19", "Kvarzel Slang Dictionary - Буква \"О\""_cp1251,
     "Обезьяна  ................. Символ \"@\"."_cp1251},
    {"Button17", "Kvarzel Slang Dictionary - Буква \"П\""_cp1251,
     "ПО ................................ Программное обеспечение."_cp1251},
    {"Button18", "Kvarzel Slang Dictionary - Буква \"Р\""_cp1251,
     "Развалить ................. Довести устройство до нерабочего"_cp1251},
    {"Button26", "Kvarzel Slang Dictionary - Буква \"С\""_cp1251,
     "С-trash-ное ............... Что-то, подлежащее удалению."_cp1251},
    {"Button29", "Kvarzel Slang Dictionary - Буква \"Т\""_cp1251,
     "Т-мыл ......................... Почтовая программа T-MAIL."_cp1251},
    {"Button3", "Kvarzel Slang Dictionary - Буква \"У\""_cp1251,
     "Убить .......................... Стереть что-либо."_cp1251},
    {"Button13", "Kvarzel Slang Dictionary - Буква \"Ф\""_cp1251,
     "Файер-батон ............ Кнопка \"огонь\" в игре - от fire button."_cp1251},
    {"Button11", "Kvarzel Slang Dictionary - Буква \"Х\""_cp1251,
     "Х.З. .............................. Образное выражение - \"Хакер Знает!\""_cp1251},
    {"Button2", "Kvarzel Slang Dictionary - Буква \"Ц\""_cp1251,
     "Цвет сборки ............. Характеристика географического"_cp1251},
    {"Button25", "Kvarzel Slang Dictionary - Буква \"Ч\""_cp1251,
     "ЧАВО .......................... Тоже, что и FAQ, только по-pусски -"_cp1251},
    {"Button8", "Kvarzel Slang Dictionary - Буква \"Ш\""_cp1251,
     "Шапка красная ........ Дистрибутив Linux RedHat."_cp1251},
    {"Button23", "Kvarzel Slang Dictionary - Буква \"Э\""_cp1251,
     "Эвент .......................... Событие."_cp1251},
    {"Button32", "Kvarzel Slang Dictionary - Буква \"Ю\""_cp1251,
     "Юзать ......................... Использовать, применять - от use."_cp1251},
    {"Button24", "Kvarzel Slang Dictionary - Буква \"Я\""_cp1251,
     "Яга ............................... См. Баба Яга."_cp1251},
    {"Button34", "Kvarzel Slang Dictionary - Буквы латинского алфавита"_cp1251,
     "2 или 4 ........................ Обращение к кому-нибудь - от to(two) и"_cp1251},
    {"BitBtn2", "Kvarzel Slang Dictionary aka проект Зенобар v1.0"_cp1251,
     "Изначально проект Зенобар создавался для просвещения людей,"_cp1251},
};
// Keeps the row count equal to kSectionCount, which the header's index ranges and the finder's
// loops rely on.
static_assert(std::size(kRows) == kSectionCount, "one row per section");

// Positions of the three rows whose captions do not end in a quoted letter; they must name the
// same rows as in kRows.
constexpr std::size_t kSmileys = 0;
constexpr std::size_t kLatin = 28;
constexpr std::size_t kIntroduction = 29;
// Each fixed short name repeats words of its row's caption in the same encoding, such as Смайлики
// from row 0.
constexpr std::string_view kSmileysName = "Смайлики"_cp1251;
constexpr std::string_view kLatinName = "Буквы латинского алфавита"_cp1251;
constexpr std::string_view kIntroductionName = "Зенобар"_cp1251;

}  // namespace

const std::array<SectionRow, kSectionCount> kSections = std::to_array(kRows);

// section must be below kSectionCount: the lookup below is not range-checked.
std::string_view shortSectionName(std::size_t section) {
    if (section == kSmileys) return kSmileysName;
    if (section == kLatin) return kLatinName;
    if (section == kIntroduction) return kIntroductionName;
    // The letter sections' captions end in the letter in quotes.
    const std::string_view caption = kSections[section].caption;
    // In Windows-1251 each letter is one byte, so for a caption ending in Буква "Г" the byte at
    // size-2 is Г and the last byte is the closing quote; the view points into the caption's own
    // storage.
    return caption.substr(caption.size() - 2, 1);
}

// The match is exact, so a first line that differs only in a look-alike letter, such as a Cyrillic
// р for a Latin p, does not match its row.
bool firstLineMatches(std::string_view fileBytes, std::string_view expectedFirstLine) {
    return vcl::shownFirstLine(fileBytes) == expectedFirstLine;
}

}  // namespace dictionary
