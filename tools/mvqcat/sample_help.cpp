/*
 * Supplies the sample help file as its lines, Windows-1252 encoded, in the block form the
 * catalogue's help reader takes. Two free lines come before the first block, and a blank line
 * separates the blocks. The three language blocks carry the same help text; the last short English
 * block holds only contact details.
 */
#include "sample_help.h"

namespace mvqcat {

// Builds a new vector on every call, so callers may change the lines they get.
std::vector<std::string> sampleHelpLines() {
    // Literals are split after a hex escape followed by a hex-digit letter ("B\xFC" "cher",
    // "a\xF1" "ada"), since otherwise the escape would take that letter in too. Adjacent literals
    // are joined into one line, so each split pair is still a single help line.
    return {
        "Morvantique Offline Catalogue - help text",
        "Lines outside the blocks are not shown.",
        "",
        ".BEGIN English",
        "The Morvantique Offline Catalogue holds the whole range of the publishing",
        "house: printed music and books, recordings on CD, DVDs, strings,",
        "accessories and CD-ROMs.",
        "",
        "How to find an item:",
        "  - click a name in the list of composers, or a product or a subject;",
        "  - the titles appear in the result columns; click one to see its details;",
        "  - type a word into \"Search text\" and press \"Search\" to find it in titles,",
        "    names and contents.",
        "",
        "How to order:",
        "  - add the items you want to the shopping list and set the quantities;",
        "  - fill in your address in the user information;",
        "  - press \"Export list\" and send the order file as an e-mail attachment",
        "    to orders@morvantique.example.",
        "",
        "Prices are in euros and include value-added tax.",
        ".END",
        "",
        ".BEGIN Deutsch",
        "Der Morvantique Offline-Katalog enth\xE4lt das gesamte Angebot des Verlags:",
        "Noten und B\xFC"
        "cher, CDs, DVDs, Saiten, Zubeh\xF6r und CD-ROMs.",
        "",
        "So finden Sie einen Artikel:",
        "  - klicken Sie einen Namen in der Komponistenliste, ein Produkt oder eine",
        "    Sachgruppe an;",
        "  - die Titel erscheinen in den Ergebnisspalten; ein Klick zeigt die Einzelheiten;",
        "  - mit \"Suchen\" finden Sie ein Wort in Titeln, Namen und Inhaltsangaben.",
        "",
        "So bestellen Sie:",
        "  - nehmen Sie die gew\xFCnschten Artikel in die Einkaufsliste auf und",
        "    tragen Sie die Mengen ein;",
        "  - geben Sie Ihre Anschrift in den Benutzerdaten an;",
        "  - dr\xFC"
        "cken Sie \"Liste exportieren\" und senden Sie die Bestelldatei als",
        "    E-Mail-Anhang an orders@morvantique.example.",
        "",
        "Alle Preise in Euro einschlie\xDFlich Mehrwertsteuer.",
        ".END",
        "",
        ".BEGIN Castellano",
        "El Cat\xE1logo Morvantique sin conexi\xF3n contiene toda la oferta de la",
        "editorial: partituras y libros, grabaciones en CD, DVD, cuerdas,",
        "accesorios y CD-ROM.",
        "",
        "C\xF3mo encontrar un art\xED"
        "culo:",
        "  - haga clic en un nombre de la lista de compositores, en un producto",
        "    o en una materia;",
        "  - los t\xEDtulos aparecen en las columnas de resultados;",
        "  - un clic en un t\xEDtulo muestra sus detalles.",
        "",
        "C\xF3mo hacer un pedido:",
        "  - a\xF1"
        "ada los art\xED"
        "culos a la lista de compra e indique las cantidades;",
        "  - escriba su direcci\xF3n en los datos de usuario;",
        "  - pulse \"Export list\" y env\xED"
        "e el fichero del pedido por correo",
        "    electr\xF3nico a orders@morvantique.example.",
        "",
        "Los precios est\xE1n en euros e incluyen el IVA.",
        ".END",
        "",
        ".BEGIN English (contact)",
        "",
        "Morvantique Verlag, Postfach 41 07, D-79104 Freiburg im Breisgau, Germany",
        ".END",
    };
}

} // namespace mvqcat
