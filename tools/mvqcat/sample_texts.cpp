/*
 * Builds the text fields of the sample records from fixed word lists: titles of works, books,
 * DVDs, CD-ROMs and goods, and contents texts such as movement lists, track lists and chapter
 * lists. Every function draws only from the SampleRandom passed in. Texts with several draws use
 * joined or separate statements, so the draws happen in the order written and the same seed gives
 * the same text. Composer texts use the composer's name to look up famous works and to build a
 * family name in title case.
 */
#include "sample_texts.h"

#include "platform/case_map.h"

#include <cstring>
#include <iterator>

namespace mvqcat {
namespace {

// Keys are drawn uniformly by keyAndNumber and by the album contents.
const char *const kKeys[] = {
    "C major",      "C minor", "D major", "D minor",       "E-flat major", "E minor",
    "E major",      "F major", "F minor", "F-sharp minor", "G major",      "G minor",
    "A-flat major", "A major", "A minor", "B-flat major",  "B minor",      "C-sharp minor",
};

// sampleWorkTitle chooses among these form lists by subject band: piano up to 3, keyboard 4 to 5,
// solo up to 20, chamber up to 23, orchestra up to 25, vocal 26 and choral above that.
const char *const kPianoForms[] = {
    "Sonata",     "Sonatina", "Nocturne",  "Prelude",    "\xC9tude",   "Impromptu",  "Ballade",
    "Waltz",      "Mazurka",  "Polonaise", "Rhapsody",   "Fantasia",   "Scherzo",    "Toccata",
    "Barcarolle", "Berceuse", "Romance",   "Humoresque", "Intermezzo", "Variations",
};
// The literal is split because c and e are hex digits: written together, they would continue the
// escape before them. The same split recurs in other names in these tables.
const char *const kKeyboardForms[] = {
    "Prelude and Fugue",
    "Toccata",
    "Chorale Prelude",
    "Fantasia",
    "Passacaglia",
    "Trio Sonata",
    "Suite",
    "Partita",
    ("Pi\xE8"
     "ces de clavecin"),
};
const char *const kSoloForms[] = {
    "Sonata",
    "Concerto",
    "Romance",
    "Sonatina",
    "Suite",
    "Fantasia",
    "Variations on an original theme",
    "Concertino",
    "\xC9l\xE9gie",
    ("M\xE9"
     "ditation"),
    "S\xE9r\xE9nade",
    "R\xEAverie",
    "Caprice",
    "Polonaise",
    "Sicilienne",
};
const char *const kChamberForms[] = {
    "String Quartet", "Piano Trio", "Piano Quintet", "Serenade", "Divertimento", "Octet", "Sextet", "Quintet",
};
const char *const kOrchestraForms[] = {
    "Symphony", "Overture", "Piano Concerto", "Violin Concerto", "Serenade", "Suite", "Symphonic Poem",
};
const char *const kVocalForms[] = {
    "Lieder", "Songs", "M\xE9lodies", "Canciones", "Ausgew\xE4hlte Lieder", "Romances",
};
const char *const kChoralForms[] = {
    "Mass", "Requiem", "Magnificat", "Stabat Mater", "Te Deum", "Motets", "Cantata",
};

// Up to seven works per composer; a nullptr ends the list early.
struct FamousWorks {
    const char *composer;
    const char *works[7];
};

// Names are matched byte for byte with strcmp against SampleComposer::name, so spelling and
// escapes must agree exactly; composers who are not listed get no famous work.
const FamousWorks kFamousWorks[] = {
    {"BACH, Johann Sebastian",
     {"Das Wohltemperierte Klavier I", "Goldberg-Variationen", "Die Kunst der Fuge",
      "Brandenburgische Konzerte", "Matth\xE4us-Passion", "Inventionen und Sinfonien", "Englische Suiten"}},
    {"MOZART, Wolfgang Amadeus",
     {"Eine kleine Nachtmusik", "Die Zauberfl\xF6te", "Requiem in D minor", "Le nozze di Figaro",
      "Don Giovanni", "Klaviersonaten Band I", nullptr}},
    {"BEETHOVEN, Ludwig van",
     {"Mondschein-Sonate", "F\xFCr Elise", "Path\xE9tique", "Appassionata", "Eroica", "Missa solemnis",
      "Diabelli-Variationen"}},
    {"CHOPIN, Fr\xE9"
     "d\xE9ric",
     {"Pr\xE9ludes, Op. 28", "\xC9tudes, Op. 10", "Nocturnes", "Ballades", "Valses", "Polonaises",
      "Mazurkas"}},
    {"SCHUBERT, Franz",
     {"Winterreise",
      ("Die sch\xF6ne M\xFC"
       "llerin"),
      "Moments musicaux", "Impromptus, D 899", "Erlk\xF6nig", "Forellenquintett", "An die Musik"}},
    {"SCHUMANN, Robert",
     {"Kinderszenen", "Album f\xFCr die Jugend", "Dichterliebe",
      ("Fantasiest\xFC"
       "cke"),
      "Carnaval", "Tr\xE4umerei", "Frauenliebe und -leben"}},
    {"BRAHMS, Johannes",
     {"Ungarische T\xE4nze", "Wiegenlied", "Ein deutsches Requiem", "Intermezzi, Op. 117",
      ("Klavierst\xFC"
       "cke, Op. 118"),
      nullptr, nullptr}},
    {"MENDELSSOHN BARTHOLDY, Felix",
     {"Lieder ohne Worte", "Ein Sommernachtstraum", "Elias", "Variations s\xE9rieuses", nullptr, nullptr,
      nullptr}},
    {"LISZT, Franz",
     {"Liebestr\xE4ume",
      ("Ann\xE9"
       "es de p\xE8lerinage"),
      "Ungarische Rhapsodien", "La campanella", "Consolations", nullptr, nullptr}},
    {"DEBUSSY, Claude",
     {"Pr\xE9ludes, Livre I", "Clair de lune", "Children's Corner", "Estampes", "Suite bergamasque",
      "Arabesques", "La mer"}},
    {"RAVEL, Maurice",
     {"Pavane pour une infante d\xE9"
      "funte",
      "Le tombeau de Couperin", "Jeux d'eau", "Bol\xE9ro", "Ma m\xE8re l'Oye", nullptr, nullptr}},
    {"SAINT-SA\xCBNS, Camille",
     {"Danse macabre", "Le carnaval des animaux", "Introduction et Rondo capriccioso", "Le cygne", nullptr,
      nullptr, nullptr}},
    {"FAUR\xC9, Gabriel",
     {"Apr\xE8s un r\xEAve", "Sicilienne", "\xC9l\xE9gie", "Pavane", "Requiem", "Dolly", nullptr}},
    {"GRIEG, Edvard",
     {"Peer Gynt Suite No. 1",
      ("Lyrische St\xFC"
       "cke"),
      "Holberg Suite", "Klavierkonzert a-Moll", nullptr, nullptr, nullptr}},
    {"SATIE, Erik",
     {"Gymnop\xE9"
      "dies",
      "Gnossiennes", "Je te veux", nullptr, nullptr, nullptr, nullptr}},
    {"ALB\xC9NIZ, Isaac",
     {"Iberia", "Asturias (Leyenda)", "Suite espa\xF1ola", "Tango", nullptr, nullptr, nullptr}},
    {"GRANADOS, Enrique",
     {"Danzas espa\xF1olas", "Goyescas", "Valses po\xE9ticos", nullptr, nullptr, nullptr, nullptr}},
    {"FALLA, Manuel de",
     {"El amor brujo",
      ("Noches en los jardines de Espa\xF1"
       "a"),
      "Siete canciones populares espa\xF1olas", nullptr, nullptr, nullptr, nullptr}},
    {"T\xC1RREGA, Francisco",
     {"Recuerdos de la Alhambra", "L\xE1grima", "Capricho \xE1rabe", "Adelita", nullptr, nullptr, nullptr}},
    {"SARASATE, Pablo de",
     {"Zigeunerweisen", "Zapateado", "Carmen-Fantasie", nullptr, nullptr, nullptr, nullptr}},
    {"JOPLIN, Scott",
     {"The Entertainer", "Maple Leaf Rag", "Elite Syncopations", "Solace", nullptr, nullptr, nullptr}},
    {"ELGAR, Edward",
     {"Pomp and Circumstance", "Enigma Variations", "Salut d'amour", "Chanson de matin", nullptr, nullptr,
      nullptr}},
    {"VIVALDI, Antonio",
     {"Le quattro stagioni", "Gloria", "L'estro armonico", nullptr, nullptr, nullptr, nullptr}},
    {"HANDEL, George Frideric",
     {"Messiah", "Water Music", "Music for the Royal Fireworks", "Xerxes", nullptr, nullptr, nullptr}},
    {"VERDI, Giuseppe", {"La traviata", "Aida", "Rigoletto", "Requiem", nullptr, nullptr, nullptr}},
    {"PUCCINI, Giacomo",
     {"La boh\xE8me", "Tosca", "Madama Butterfly", "Turandot", nullptr, nullptr, nullptr}},
    {"WAGNER, Richard",
     {"Tannh\xE4user", "Tristan und Isolde", "Die Meistersinger von N\xFCrnberg", "Parsifal", nullptr,
      nullptr, nullptr}},
    {"BIZET, Georges", {"Carmen", "Jeux d'enfants", "L'Arl\xE9sienne", nullptr, nullptr, nullptr, nullptr}},
    {"CZERNY, Carl",
     {"Die Schule der Gel\xE4ufigkeit", "Die Kunst der Fingerfertigkeit",
      ("100 \xDC"
       "bungsst\xFC"
       "cke"),
      nullptr, nullptr, nullptr, nullptr}},
    {"TCHAIKOVSKY, Pyotr Ilyich",
     {"The Nutcracker", "Swan Lake", "The Seasons", "Album for the Young", nullptr, nullptr, nullptr}},
};

// Tempo markings for movement lists and track lists.
const char *const kTempos[] = {
    "Allegro",
    "Allegro moderato",
    "Allegro con brio",
    "Allegro ma non troppo",
    "Andante",
    "Andante con moto",
    "Andantino",
    "Adagio",
    "Adagio cantabile",
    "Largo",
    "Larghetto",
    "Lento",
    "Presto",
    "Vivace",
    "Scherzo. Allegro vivace",
    "Menuetto. Allegretto",
    "Rondo. Allegro",
    "Finale. Presto",
    "Tema con variazioni",
    "Molto vivace",
    "Grave",
    "Allegretto grazioso",
    "Tempo di minuetto",
    "Tr\xE8s lent",
    "Mod\xE9r\xE9",
    "Anim\xE9",
    "Assez vif",
    "Lebhaft",
    "Langsam",
    "M\xE4\xDFig",
    "Sehr rasch",
    "Innig",
};

// Short piece names for album contents, each followed by a key.
const char *const kShortPieces[] = {
    "Prelude",
    "Allemande",
    "Courante",
    "Sarabande",
    "Gavotte",
    ("Bourr\xE9"
     "e"),
    "Menuet",
    "Gigue",
    "Air",
    "Marche",
    "Valse",
    "Berceuse",
    "Chanson",
    "Romance",
    "Arietta",
    "Canzonetta",
    "Rigaudon",
    "Musette",
    "Polka",
    "Landler",
    "Gondellied",
    "Ungarisch",
    "Walzer",
    "Rondino",
};

// sampleMovementList appends one remark from this list, or two different ones.
const char *const kRemarks[] = {
    "Edited from the autograph and the first edition, with preface and critical commentary.",
    "With fingerings and bowings by the editor; preface in English, German and French.",
    "Revised edition with new engraving.",
    "Printed on cream paper, sewn binding, lies flat on the music stand.",
    "Includes a separate part with the editor's ornamentation.",
    "Bilingual preface (English/German). Duration approx. 18 minutes.",
    "New edition after the sources in the Biblioth\xE8que nationale.",
};

// Returns text to append after a form name, starting with a space, such as " No. 3 in G minor, Op.
// 45". The number appears in 35 % of cases and the catalogue part in 75 %. The catalogue part uses
// the composer's own numbering prefix with 1 to 999 when there is one, otherwise Op. 1 to 120.
std::string keyAndNumber(SampleRandom &random, const SampleComposer &composer) {
    std::string text;
    if (random.chance(35))
        text += " No. " + std::to_string(random.between(1, 12));
    text += " in ";
    text += random.pick(kKeys);
    if (random.chance(75)) {
        text += ", ";
        if (composer.worksNumbering)
            text += composer.worksNumbering + std::to_string(random.between(1, 999));
        else
            text += "Op. " + std::to_string(random.between(1, 120));
    }
    return text;
}

// Finds the composer's entry, counts the works before the first nullptr and picks one uniformly. A
// draw is made only when the composer is listed, so for unlisted composers the random sequence is
// left untouched and nullptr is returned.
const char *famousWork(SampleRandom &random, const SampleComposer &composer) {
    for (const auto &f : kFamousWorks) {
        if (std::strcmp(f.composer, composer.name) != 0)
            continue;
        std::size_t count = 0;
        while (count < std::size(f.works) && f.works[count])
            ++count;
        return f.works[random.below(count)];
    }
    return nullptr;
}

// Converts an upper-case name to title case byte by byte with the mvq case maps. A byte after a
// space, hyphen or apostrophe is upper-cased and every other byte lower-cased, so "MENDELSSOHN
// BARTHOLDY" gives "Mendelssohn Bartholdy".
std::string capitalised(std::string_view upper) {
    std::string out(upper);
    bool wordStart = true;
    for (char &c : out) {
        auto byte = static_cast<unsigned char>(c);
        c = static_cast<char>(wordStart ? mvq::upperCaseByte(byte) : mvq::lowerCaseByte(byte));
        wordStart = c == ' ' || c == '-' || c == '\'';
    }
    return out;
}

// A duration of 70 to 900 seconds as minutes and two-digit seconds: 125 gives "2:05".
std::string duration(SampleRandom &random) {
    int seconds = random.between(70, 900);
    std::string s = std::to_string(seconds % 60);
    return std::to_string(seconds / 60) + ":" + (s.size() < 2 ? "0" + s : s);
}

} // namespace

// Returns the text before the first comma, so "BACH, Johann Sebastian" gives "BACH". A name
// without a comma is returned whole, because find then gives npos and substr takes everything.
std::string familyName(const SampleComposer &composer) {
    std::string_view name = composer.name;
    return std::string(name.substr(0, name.find(',')));
}

// In 30 % of cases a listed composer's famous work is used. Otherwise a form for the subject band
// is followed by a key and number. Subject 26 gives a volume title with no key, and every code
// above 26 gives a choral form.
std::string sampleWorkTitle(SampleRandom &random, const SampleComposer &composer, int subjectCode) {
    if (random.chance(30))
        if (const char *work = famousWork(random, composer))
            return work;
    if (subjectCode <= 3)
        return joined({random.pick(kPianoForms), keyAndNumber(random, composer)});
    if (subjectCode <= 5)
        return joined({random.pick(kKeyboardForms), keyAndNumber(random, composer)});
    if (subjectCode <= 20)
        return joined({random.pick(kSoloForms), keyAndNumber(random, composer)});
    if (subjectCode <= 23)
        return joined({random.pick(kChamberForms), keyAndNumber(random, composer)});
    if (subjectCode <= 25)
        return joined({random.pick(kOrchestraForms), keyAndNumber(random, composer)});
    if (subjectCode == 26)
        return joined({random.pick(kVocalForms), ", vol. ", std::to_string(random.between(1, 4))});
    return joined({random.pick(kChoralForms), keyAndNumber(random, composer)});
}

// 3 to 6 movements, numbered from the six-entry Roman table, each with a tempo marking, followed
// by a duration and the remarks.
std::string sampleMovementList(SampleRandom &random) {
    std::string text = "Contents: ";
    static const char *const kRoman[] = {"I", "II", "III", "IV", "V", "VI"};
    int movements = random.between(3, 6);
    for (int m = 0; m < movements; ++m) {
        if (m > 0)
            text += " - ";
        text += kRoman[m];
        text += ". ";
        text += random.pick(kTempos);
    }
    text += ". Duration approx. " + std::to_string(random.between(6, 45)) + " minutes. ";
    std::size_t first = random.below(std::size(kRemarks));
    text += kRemarks[first];
    if (random.chance(70)) {
        text += " ";
        // The offset runs from 1 to size - 1 and is taken modulo the size, so it never lands on
        // first and the second remark always differs. With 7 remarks, first 6 and offset 1 give
        // index 0.
        text += kRemarks[(first + 1 + random.below(std::size(kRemarks) - 1)) % std::size(kRemarks)];
    }
    return text;
}

// 6 to 16 numbered pieces: 40 % are full work titles for the subject, and the rest a short piece
// in a key.
std::string sampleAlbumContents(SampleRandom &random, const SampleComposer &composer, int subjectCode) {
    std::string text = "Contents: ";
    int pieces = random.between(6, 16);
    for (int p = 1; p <= pieces; ++p) {
        if (p > 1)
            text += "; ";
        text += std::to_string(p) + ". ";
        if (random.chance(40))
            text += sampleWorkTitle(random, composer, subjectCode);
        else
            text += joined({random.pick(kShortPieces), " in ", random.pick(kKeys)});
    }
    text += ".";
    return text;
}

// 1 to 3 works with 2 to 4 movements each. The total time and the year are drawn on their own and
// do not add up the movement durations.
std::string sampleTrackList(SampleRandom &random, const SampleComposer &composer) {
    std::string text;
    int track = 1;
    int works = random.between(1, 3);
    for (int w = 0; w < works; ++w) {
        static const int kSubjects[] = {1, 6, 21, 24};
        std::string title = sampleWorkTitle(random, composer, random.pick(kSubjects));
        int movements = random.between(2, 4);
        // Track numbers run on across the works, so a first work of 3 movements is "1-3" and the
        // next work starts at 4.
        text += std::to_string(track) + "-" + std::to_string(track + movements - 1) + ". " + title + ": ";
        for (int m = 0; m < movements; ++m) {
            if (m > 0)
                text += ", ";
            text += joined({random.pick(kTempos), " (", duration(random), ")"});
        }
        text += ". ";
        track += movements;
    }
    text += joined({"Total time ", std::to_string(random.between(44, 79)), ":",
                    std::to_string(random.between(10, 59)), ". Recorded ",
                    std::to_string(random.between(1988, 2006)), "."});
    return text;
}

// 4 to 8 chapter titles, drawn with repetition allowed, each followed by " - " so that the last
// one leads into the closing sentence.
std::string sampleBookContents(SampleRandom &random, const SampleComposer &composer) {
    static const char *const kChapters[] = {
        "Childhood and first lessons",
        "Years of travel",
        "The great works",
        "Letters and friendships",
        "The last years",
        "Work list",
        "Chronology",
        "Bibliography and index",
        "The composer as teacher",
        "Reception after 1900",
    };
    std::string text = "Foreword - ";
    int chapters = random.between(4, 8);
    for (int c = 1; c <= chapters; ++c)
        text += std::to_string(c) + ". " + random.pick(kChapters) + " - ";
    text += "With " + std::to_string(random.between(12, 90)) + " illustrations. About " +
            capitalised(familyName(composer)) + " and his circle.";
    return text;
}

std::string sampleStringContents(SampleRandom &random, int subjectCode) {
    static const char *const kCores[] = {"synthetic core", "steel core", "gut core", "rope core"};
    static const char *const kWindings[] = {"aluminium wound", "silver wound", "tungsten wound",
                                            "chrome steel"};
    static const char *const kTensions[] = {"soft", "medium", "strong"};
    // Subject 94 lists six strings, subject 93 four in reverse order, and every other subject the
    // same four.
    const char *strings = subjectCode == 94   ? "E, A, D, G, H, e"
                          : subjectCode == 93 ? "G, D, A, E"
                                              : "E, A, D, G";
    return joined({"Set of strings ", strings, ": ", random.pick(kCores), ", ", random.pick(kWindings), ", ",
                   random.pick(kTensions),
                   " tension, ball end. Warm and focused sound, quick to settle in."});
}

// Product 21, and any code outside 17 to 20, gets the manuscript paper text.
std::string sampleAccessoryContents(SampleRandom &random, int productCode) {
    switch (productCode) {
    case 17:
        return "Rosin in a wooden box with cloth; dark, for violin, viola and violoncello.";
    case 18:
        return joined({"Folding music stand, height ", std::to_string(random.between(60, 80)), "-",
                       std::to_string(random.between(120, 150)), " cm, with carrying bag."});
    case 19:
        return "Mechanical metronome with bell, 40-208 beats per minute, walnut finish.";
    case 20:
        return "Clip-on tuner with display, calibration 430-450 Hz.";
    default:
        return joined({std::to_string(random.between(16, 64)), " pages, ",
                       std::to_string(random.between(10, 12)), " staves, A4 upright."});
    }
}

// The family name in title case followed by one form, for example "Bach: A Biography".
std::string sampleBookTitle(SampleRandom &random, const SampleComposer &composer) {
    static const char *const kForms[] = {": His Life and Work",
                                         ": A Biography",
                                         ": Leben und Werk",
                                         ". Briefe",
                                         ": Performing the Keyboard Works",
                                         ": Sa vie, son \x9Cuvre"};
    return capitalised(familyName(composer)) + random.pick(kForms);
}

// Unlike sampleWorkTitle, a listed composer always gets a famous work here; only unlisted
// composers get the portrait-style forms.
std::string sampleDvdTitle(SampleRandom &random, const SampleComposer &composer) {
    static const char *const kForms[] = {" in Concert", ": Master Class", ": Live from the Festival",
                                         ": Portrait"};
    if (const char *work = famousWork(random, composer))
        return work;
    return capitalised(familyName(composer)) + random.pick(kForms);
}

std::string sampleCdRomTitle(SampleRandom &random, const SampleComposer &composer) {
    static const char *const kForms[] = {": Complete Scores", ": Digital Facsimiles", " Ear Trainer",
                                         ": Interactive Study Edition"};
    return capitalised(familyName(composer)) + random.pick(kForms);
}

// Subject codes 90 to 94 index the instrument table. Product 16 names a single string with its
// note, and any other product a set.
std::string sampleStringTitle(SampleRandom &random, int subjectCode, int productCode) {
    static const char *const kLines[] = {"Dolce", "Aurora", "Concerto", "Virtuoso", "Studio", "Nordic Gold"};
    static const char *const kNotes[] = {"E", "A", "D", "G", "C"};
    static const char *const kInstruments[] = {"Violin", "Viola", "Violoncello", "Double bass", "Guitar"};
    std::string line = random.pick(kLines);
    std::string instrument = kInstruments[subjectCode - 90];
    if (productCode == 16)
        return line + " " + instrument + " string " + random.pick(kNotes);
    return line + " " + instrument + " string set";
}

// Product 21, and any code outside 17 to 20, gives manuscript paper with 10 to 12 staves.
std::string sampleAccessoryTitle(SampleRandom &random, int productCode) {
    switch (productCode) {
    case 17:
        return random.chance(50) ? "Rosin, dark" : "Rosin, light";
    case 18:
        return random.chance(50) ? "Folding music stand" : "Orchestra music stand";
    case 19:
        return "Metronome";
    case 20:
        return "Clip-on tuner";
    default:
        return "Manuscript paper, " + std::to_string(random.between(10, 12)) + " staves";
    }
}

} // namespace mvqcat
