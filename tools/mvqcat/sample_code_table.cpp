/*
 * Builds the sample code table file as lines: each section is a bracketed header, one record per
 * line, then a blank line. Each record is an index and its text, with languages separated by
 * semicolons; categories have one text per code, and the EU countries get their index while the
 * lines are built. Some records deliberately use hand-kept forms the reader must accept.
 */
#include "sample_code_table.h"

namespace mvqcat {
namespace {

// The literals are split after a hex escape whenever the next letter is a hex digit: "F\xE1cil"
// would read \xE1c as one escape, too large for a char.
const char *const kGrades[] = {
    ("1 Very easy;Sehr leicht;Muy f\xE1"
     "cil"),
    ("2. Easy;Leicht;F\xE1"
     "cil"),
    ("3 Easy to moderate;Leicht bis mittelschwer;F\xE1"
     "cil a intermedio"),
    "4 Moderate;Mittelschwer;Intermedio",
    "5\tModerately difficult;Mittelschwer bis schwer;Intermedio alto",
    ("6 Difficult;Schwer;Dif\xED"
     "cil"),
    ("7 Very difficult;Sehr schwer;Muy dif\xED"
     "cil"),
    "8 Advanced;Fortgeschritten;Avanzado",
    "9 Virtuoso;Virtuos;Virtuoso",
};

// All literals here end the escape on a non-hex letter, so none needs splitting.
const char *const kStyles[] = {
    "1 Renaissance;Renaissance;Renacimiento",
    "2 Baroque;Barock;Barroco",
    "3 Classical;Klassik;Cl\xE1sico",
    "4 Romantic;Romantik;Rom\xE1ntico",
    ("5 Late Romantic;Sp\xE4tromantik;Romanticismo tard\xED"
     "o"),
    "6 Impressionism;Impressionismus;Impresionismo",
    "7 Modern;Moderne;Moderno",
    "8 Folk music;Volksmusik;M\xFAsica popular",
    "9 Ragtime and jazz;Ragtime und Jazz;Ragtime y jazz",
};

// The publisher's category table holds one text per code: the category is
// shown whole, in every language.
const char *const kCategories[] = {
    "1 Urtext edition",    "2 Practical edition", "3 Facsimile",        "4 New release", "5 Special offer",
    "6 Teaching material", "7 Anthology",         "8 Complete edition", "9 Gift idea",
};

// "0007" is a zero-padded index standing for product 7.
const char *const kProducts[] = {
    "1 Score;Partitur;Partitura",
    "2 Study score;Studienpartitur;Partitura de estudio",
    "3 Vocal score;Klavierauszug;Reducci\xF3n para canto y piano",
    "4 Set of parts;Stimmensatz;Juego de particellas",
    "5 Score and parts;Partitur und Stimmen;Partitura y particellas",
    "6 Single edition;Einzelausgabe;Edici\xF3n individual",
    "0007 Album;Sammelband;\xC1lbum",
    "8 Method;Schule;M\xE9todo",
    ("9 Studies;Et\xFC"
     "den;Estudios"),
    "10 Book;Buch;Libro",
    "11 Facsimile;Faksimile;Facs\xEDmil",
    "12 Audio CD;Audio-CD;CD de audio",
    ("13 DVD video;DVD-Video;DVD de v\xED"
     "deo"),
    "14 CD-ROM;CD-ROM;CD-ROM",
    "15 String set;Saitensatz;Juego de cuerdas",
    "16 Single string;Einzelsaite;Cuerda suelta",
    "17 Rosin;Kolophonium;Resina",
    "18 Music stand;Notenst\xE4nder;Atril",
    "19 Metronome;Metronom;Metr\xF3nomo",
    "20 Tuner;Stimmger\xE4t;Afinador",
    "21 Manuscript paper;Notenpapier;Papel pautado",
    "22 Song book;Liederbuch;Cancionero",
};

// The subject codes are not contiguous: after 33 they jump to 75, 90, 100 and 110, grouping
// recordings, strings, accessories and software. Subject 2 contains the Windows-1252 byte \x96.
const char *const kSubjects[] = {
    "1 Piano solo;Klavier solo;Piano solo",
    "2 Piano \x96 four hands;Klavier zu vier H\xE4nden;Piano a cuatro manos",
    "3 Two pianos;Zwei Klaviere;Dos pianos",
    "4 Organ;Orgel;\xD3rgano",
    "5 Harpsichord;Cembalo;Clave",
    "6 Violin and piano;Violine und Klavier;Viol\xEDn y piano",
    "7 Violin solo;Violine solo;Viol\xEDn solo",
    "8 Viola and piano;Viola und Klavier;Viola y piano",
    "9 Violoncello and piano;Violoncello und Klavier;Violonchelo y piano",
    "10 Double bass;Kontrabass;Contrabajo",
    "11 Flute;Fl\xF6te;Flauta",
    "12 Oboe;Oboe;Oboe",
    "13 Clarinet;Klarinette;Clarinete",
    "14 Bassoon;Fagott;Fagot",
    "15 Horn;Horn;Trompa",
    "16 Trumpet;Trompete;Trompeta",
    "17 Trombone;Posaune;Tromb\xF3n",
    "18 Guitar;Gitarre;Guitarra",
    "19 Harp;Harfe;Arpa",
    "20 Recorder;Blockfl\xF6te;Flauta dulce",
    "21 String quartet;Streichquartett;Cuarteto de cuerda",
    "22 Piano trio;Klaviertrio;Tr\xEDo con piano",
    "23 Wind ensemble;Bl\xE4serensemble;Conjunto de viento",
    "24 Orchestra;Orchester;Orquesta",
    "25 String orchestra;Streichorchester;Orquesta de cuerda",
    "26 Voice and piano;Gesang und Klavier;Canto y piano",
    "27 Mixed choir;Gemischter Chor;Coro mixto",
    "28 Opera;Oper;\xD3pera",
    "29 Oratorio and mass;Oratorium und Messe;Oratorio y misa",
    ("30 Music theory;Musiktheorie;Teor\xED"
     "a musical"),
    "31 Music history;Musikgeschichte;Historia de la m\xFAsica",
    ("32 Biography;Biographie;Biograf\xED"
     "a"),
    ("33 Instrumental teaching;Instrumentalp\xE4"
     "dagogik;Pedagog\xED"
     "a instrumental"),
    "75 CD orchestral music;CD Orchestermusik;CD m\xFAsica orquestal",
    "76 CD chamber music;CD Kammermusik;CD m\xFAsica de c\xE1mara",
    "77 CD piano music;CD Klaviermusik;CD m\xFAsica para piano",
    "78 CD vocal music;CD Vokalmusik;CD m\xFAsica vocal",
    "79 CD early music;CD Alte Musik;CD m\xFAsica antigua",
    "80 DVD opera;DVD Oper;DVD \xF3pera",
    "81 DVD concert;DVD Konzert;DVD concierto",
    "82 DVD master class;DVD Meisterkurs;DVD clase magistral",
    "90 Violin strings;Violinsaiten;Cuerdas de viol\xEDn",
    "91 Viola strings;Bratschensaiten;Cuerdas de viola",
    "92 Violoncello strings;Cellosaiten;Cuerdas de violonchelo",
    "93 Double bass strings;Kontrabasssaiten;Cuerdas de contrabajo",
    "94 Guitar strings;Gitarrensaiten;Cuerdas de guitarra",
    "100 Care and maintenance;Pflege und Wartung;Cuidado y mantenimiento",
    "101 Stands and holders;St\xE4nder und Halter;Atriles y soportes",
    ("102 Practice aids;\xDC"
     "bungshilfen;Ayudas para el estudio"),
    ("103 Stationery;Schreibwaren;Papeler\xED"
     "a"),
    "110 Notation software;Notensatzprogramme;Programas de notaci\xF3n",
    "111 Ear training;Geh\xF6rbildung;Educaci\xF3n auditiva",
    "112 Digital sheet music;Digitale Noten;Partituras digitales",
};

// Publisher codes start at 0, unlike the other sections.
const char *const kPublishers[] = {
    "0 Morvantique",
    "1 Edition Lindqvist",
    "2 Harwood & Sons",
    ("3 \xC9"
     "ditions Durandet"),
    "4 Verlag K\xE4stner",
    "5 Casa Musicale Ricciotti",
    "6 Editorial Almendro",
    "7 Nordklang",
    "8 Brightwater Music Press",
    "9 Quintessa Records",
    "10 Saitenwerk Kessler",
    "11 Corda Viva",
    "12 Tonmeister Digital",
};

// The country records have no index of their own; sampleCodeTableLines numbers them in this order.
const char *const kEuCountries[] = {
    "AT Austria",  "BE Belgium",     "BG Bulgaria", "HR Croatia",  "CY Cyprus",    "CZ Czech Republic",
    "DK Denmark",  "EE Estonia",     "FI Finland",  "FR France",   "DE Germany",   "GR Greece",
    "HU Hungary",  "IE Ireland",     "IT Italy",    "LV Latvia",   "LT Lithuania", "LU Luxembourg",
    "MT Malta",    "NL Netherlands", "PL Poland",   "PT Portugal", "RO Romania",   "SK Slovakia",
    "SI Slovenia", "ES Spain",       "SE Sweden",
};

// N is taken from the array, so adding a record needs no count to be updated; the trailing empty
// line separates this section from the next.
template <std::size_t N>
void section(std::vector<std::string> &lines, const char *header, const char *const (&records)[N]) {
    lines.emplace_back(header);
    for (const char *r : records)
        lines.emplace_back(r);
    lines.emplace_back();
}

} // namespace

std::vector<std::string> sampleCodeTableLines() {
    std::vector<std::string> lines;
    section(lines, "[GRADES]", kGrades);
    // This header is written in mixed case, unlike the others.
    section(lines, "[Styles]", kStyles);
    section(lines, "[CATEGORIES]", kCategories);
    section(lines, "[PRODUCTS]", kProducts);
    section(lines, "[SUBJECTS]", kSubjects);
    section(lines, "[PUBLISHERS]", kPublishers);
    // The last section is written by hand without a closing blank line, because its records get an
    // index added.
    lines.emplace_back("[EUCOUNTRIES]");
    int index = 0;
    for (const char *c : kEuCountries)
        lines.push_back(std::to_string(++index) + " " + c);
    return lines;
}

} // namespace mvqcat
