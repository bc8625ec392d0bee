/*
 * Builds every control of the user information panel at fixed pixel positions and returns their
 * pointers in one UserInformationControls. Each control is parented to the panel or to one of its
 * frames, so Qt owns and deletes them. Each control also gets an object name that the caption
 * table and typedValues refer to. The layout is an address column on the left and a right column
 * for postage, customer type and buttons, with card, bank and notice frames below. The raw view
 * lists are placed beyond the narrow panel's width.
 */
#include "user/panels/user_information_panel_controls.h"

#include "platform/qt/fixed_colours.h"
#include "platform/qt/named_widget.h"
#include "platform/qt/twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace mvq {
namespace {

// Each helper creates the widget under its parent, gives it the object name and places it; only
// option also joins a button group.
QLabel *label(QWidget *parent, const char *objectName, QRect geometry) {
    auto *l = named(new QLabel(parent), objectName);
    l->setGeometry(geometry);
    return l;
}

QLineEdit *textBox(QWidget *parent, const char *objectName, QRect geometry) {
    auto *t = named(new QLineEdit(parent), objectName);
    t->setGeometry(geometry);
    return t;
}

QRadioButton *option(QWidget *parent, const char *objectName, QRect geometry, QButtonGroup *group) {
    auto *o = named(new QRadioButton(parent), objectName);
    o->setGeometry(geometry);
    group->addButton(o);
    return o;
}

QPushButton *button(QWidget *parent, const char *objectName, QRect geometry) {
    auto *b = named(new QPushButton(parent), objectName);
    b->setGeometry(geometry);
    return b;
}

QGroupBox *frame(QWidget *parent, const char *objectName, QRect geometry) {
    auto *f = named(new QGroupBox(parent), objectName);
    f->setGeometry(geometry);
    return f;
}

} // namespace

UserInformationControls buildUserInformationControls(QWidget *panel) {
    // The braces zero-initialise the struct, so any pointer not assigned below stays null.
    UserInformationControls c{};
    // Address: labels on the left, boxes beside them.
    const int labelX = 8, boxX = 116, boxW = 196, rowH = 26;
    int y = 10;
    auto row = [&](QLabel *&l, const char *lname) {
        // Labels sit 3 pixels lower than their row so their text lines up with the 22-pixel box
        // beside them.
        l = label(panel, lname, QRect(labelX, y + 3, boxX - labelX - 4, 20));
    };
    row(c.lblTitle, "lblTitle");
    c.cmbMister = named(new QComboBox(panel), "cmbMister");
    c.cmbMister->setEditable(true);
    // The combo box is editable, so titles outside this list can still be typed or loaded.
    c.cmbMister->addItems(
        {QStringLiteral("Mr"), QStringLiteral("Mrs"), QStringLiteral("Miss"), QStringLiteral("(none)")});
    c.cmbMister->setGeometry(boxX, y, 110, 22);
    y += rowH;
    // A labelled box of the address, then the next row; the box is boxW wide
    // unless a width is given.
    auto boxRow = [&](QLabel *&l, const char *lname, QLineEdit *&box, const char *boxName, int boxWidth = 0) {
        // The label is placed at the current y before y moves on, so the label and its box share a
        // row.
        row(l, lname);
        box = textBox(panel, boxName, QRect(boxX, y, boxWidth ? boxWidth : boxW, 22));
        y += rowH;
    };
    boxRow(c.lblFirstName, "lblFirstName", c.txtFirstName, "txtFirstName");
    boxRow(c.lblLastName, "lblLastName", c.txtLastName, "txtLastName");
    boxRow(c.lblCompany, "lblCompany", c.txtCompany1, "txtCompany1");
    // The second company line has no label and sits directly under the first, tracing y from 88 to
    // 114.
    c.txtCompany2 = textBox(panel, "txtCompany2", QRect(boxX, y, boxW, 22));
    y += rowH;
    boxRow(c.lblStreet, "lblStreet", c.txtStreet, "txtStreet");
    boxRow(c.lblZip, "lblZip", c.txtZip, "txtZip", 90);
    boxRow(c.lblCity, "lblCity", c.txtCity, "txtCity");
    boxRow(c.lblCountry, "lblCountry", c.txtCountry, "txtCountry");
    boxRow(c.lblTelephone, "lblTelephone", c.txtTelephone, "txtTelephone");
    boxRow(c.lblEmail, "lblEmail", c.txtEmail, "txtEmail");
    // The country code stays hidden: nothing but the order file's copy of
    // an old line uses it, and Return does not ask for it.
    boxRow(c.lblCountryCode, "lblCountryCode", c.txtCountryCode, "txtCountryCode", 60);
    c.lblCountryCode->hide();
    c.txtCountryCode->hide();

    // Postage area, delivery kind, customer type and the buttons on the right.
    const int rightX = 322, rightW = 300;
    c.fraPostage = frame(panel, "fraPostage", QRect(rightX, 4, rightW, 170));
    // The groups are owned by the panel, while their buttons sit inside frames; each group makes
    // its own buttons exclusive.
    c.areaGroup = new QButtonGroup(panel);
    c.optGermany = option(c.fraPostage, "optGermany", QRect(10, 22, 140, 20), c.areaGroup);
    c.optEuropeEU = option(c.fraPostage, "optEuropeEU", QRect(152, 22, 140, 20), c.areaGroup);
    c.optEuropeNonEU = option(c.fraPostage, "optEuropeNonEU", QRect(10, 44, 140, 20), c.areaGroup);
    c.optROW = option(c.fraPostage, "optROW", QRect(152, 44, 140, 20), c.areaGroup);
    // The delivery frame is nested inside the postage frame, 8 pixels in from each side: 300 - 16
    // = 284 wide.
    c.fraDelivery = frame(c.fraPostage, "fraDelivery", QRect(8, 68, rightW - 16, 50));
    c.deliveryGroup = new QButtonGroup(panel);
    c.optFastest = option(c.fraDelivery, "optFastest", QRect(10, 22, 130, 20), c.deliveryGroup);
    c.optCheapest = option(c.fraDelivery, "optCheapest", QRect(144, 22, 130, 20), c.deliveryGroup);
    c.cmdViewPostage = button(c.fraPostage, "cmdViewPostage", QRect(8, 128, rightW - 16, 30));

    // 180 leaves a 6-pixel gap below the 170-pixel postage frame, which starts at 4.
    c.fraCustomerType = frame(panel, "fraCustomerType", QRect(rightX, 180, rightW, 50));
    c.customerGroup = new QButtonGroup(panel);
    c.optDealer = option(c.fraCustomerType, "optDealer", QRect(10, 22, 130, 20), c.customerGroup);
    c.optIndividual = option(c.fraCustomerType, "optIndividual", QRect(144, 22, 140, 20), c.customerGroup);

    c.cmdPaymentInfo = button(panel, "cmdPaymentInfo", QRect(rightX, 240, rightW, 30));
    c.cmdClearUser = button(panel, "cmdClearUser", QRect(rightX, 276, rightW, 30));

    // Card data, shown for an individual only, and the bank beside it.
    c.fraIndividual = frame(panel, "fraIndividual", QRect(8, 316, 392, 158));
    const int cardLabelW = 118, cardBoxX = 126;
    c.lblCard = label(c.fraIndividual, "lblCard", QRect(8, 25, cardLabelW, 20));
    c.cmbCard = named(new QComboBox(c.fraIndividual), "cmbCard");
    c.cmbCard->setEditable(true);
    c.cmbCard->addItems({QStringLiteral("Visa"), QStringLiteral("Master"), QStringLiteral("Amex")});
    c.cmbCard->setGeometry(cardBoxX, 22, 110, 22);
    c.lblNumber = label(c.fraIndividual, "lblNumber", QRect(8, 53, cardLabelW, 20));
    // The four number boxes step 64 pixels, each 56 wide with an 8-pixel gap; the last ends at 126
    // + 192 + 56 = 374, inside the frame.
    c.txt361 = textBox(c.fraIndividual, "txt361", QRect(cardBoxX, 50, 56, 22));
    c.txt362 = textBox(c.fraIndividual, "txt362", QRect(cardBoxX + 64, 50, 56, 22));
    c.txt363 = textBox(c.fraIndividual, "txt363", QRect(cardBoxX + 128, 50, 56, 22));
    c.txt364 = textBox(c.fraIndividual, "txt364", QRect(cardBoxX + 192, 50, 56, 22));
    c.lblValid = label(c.fraIndividual, "lblValid", QRect(8, 81, cardLabelW, 20));
    // The two validity boxes are 36 and 56 pixels wide, with the second starting 8 pixels after
    // the first ends.
    c.txt365 = textBox(c.fraIndividual, "txt365", QRect(cardBoxX, 78, 36, 22));
    c.txt366 = textBox(c.fraIndividual, "txt366", QRect(cardBoxX + 44, 78, 56, 22));
    c.lblNameOnCard = label(c.fraIndividual, "lblNameOnCard", QRect(8, 109, cardLabelW, 20));
    c.txtNameOnCard = textBox(c.fraIndividual, "txtNameOnCard", QRect(cardBoxX, 106, 248, 22));
    c.lblCheckValue = label(c.fraIndividual, "lblCheckValue", QRect(8, 131, cardLabelW, 20));
    c.txtCheckValue = textBox(c.fraIndividual, "txtCheckValue", QRect(cardBoxX, 130, 56, 22));

    c.fraBank = frame(panel, "fraBank", QRect(408, 316, 214, 158));
    c.lblBank = label(c.fraBank, "lblBank", QRect(8, 20, 198, 18));
    c.txtBank = textBox(c.fraBank, "txtBank", QRect(8, 38, 198, 22));
    c.lblBLZ = label(c.fraBank, "lblBLZ", QRect(8, 64, 198, 18));
    c.txtBLZ = textBox(c.fraBank, "txtBLZ", QRect(8, 82, 198, 22));
    c.lblKonto = label(c.fraBank, "lblKonto", QRect(8, 108, 198, 18));
    c.txtKonto = textBox(c.fraBank, "txtKonto", QRect(8, 126, 198, 22));

    // The notice spans the full 614-pixel width below both frames; word wrap and top alignment
    // keep several lines inside its 56-pixel label.
    c.fraNotice = frame(panel, "fraNotice", QRect(8, 478, 614, 78));
    c.lblNotice = label(c.fraNotice, "lblNotice", QRect(8, 18, 598, 56));
    c.lblNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c.lblNotice->setWordWrap(true);
    c.lblNotice->setStyleSheet(QStringLiteral("font-style: italic;"));
    setFixedTextColour(c.lblNotice, Qt::red);

    c.lblLastUpdated = label(panel, "lblLastUpdated", QRect(8, 568, 130, 20));
    c.txtLastUpdated = textBox(panel, "txtLastUpdated", QRect(140, 566, 150, 22));
    // Read-only: showLastUpdated sets this text, and typedValues never reads it.
    c.txtLastUpdated->setReadOnly(true);
    // Cancel and Return are right-aligned with the right column: Return ends at 322 + 176 + 124 =
    // 622.
    c.cmdCancel = button(panel, "cmdCancel", QRect(rightX + 40, 562, 124, 30));
    c.cmdReturnUser = button(panel, "cmdReturnUser", QRect(rightX + 176, 562, 124, 30));

    // The raw view, beside the editing area in the wide form.
    const int rawX = px(kUserInformationNarrowTwips) + 4;
    c.List1 = named(new QListWidget(panel), "List1");
    c.List1->setGeometry(rawX, 10, 130, kUserInformationPanelHeightPx - 20);
    c.List2 = named(new QListWidget(panel), "List2");
    // List2 takes the rest of the wide width after List1's 130 pixels and a 4-pixel gap, leaving
    // an 8-pixel right margin. Both lists leave 10 pixels above and below.
    c.List2->setGeometry(rawX + 134, 10, px(kUserInformationWideTwips) - rawX - 134 - 8,
                         kUserInformationPanelHeightPx - 20);
    return c;
}

} // namespace mvq
