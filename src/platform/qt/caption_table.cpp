/*
 * Puts one language's texts into widgets found by object name under a set of root widgets, and
 * returns the object names of the rows it could not place. Depending on its role, each row's text
 * becomes a widget's caption, tooltip, accessible name, accessible description or window title. A
 * caption can only go to a group box, button, label or line edit.
 */
#include "platform/qt/caption_table.h"

#include "platform/qt/qstring_convert.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QWidget>

namespace mvq {
namespace {

QWidget *onlyWidgetNamed(std::initializer_list<QWidget *> roots, const QString &name) {
    // A set is used so that a widget reached from two roots, or a root that also lies under
    // another root, is counted once.
    QSet<QWidget *> found;
    for (QWidget *root : roots) {
        if (root->objectName() == name)
            found.insert(root);
        for (QWidget *child : root->findChildren<QWidget *>(name))
            found.insert(child);
    }
    // No match and more than one match both give null, so an ambiguous name is reported rather
    // than set on one widget chosen at random.
    return found.size() == 1 ? *found.begin() : nullptr;
}

bool setCaption(QWidget *widget, const QString &text) {
    if (auto *frame = qobject_cast<QGroupBox *>(widget))
        frame->setTitle(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *line = qobject_cast<QLineEdit *>(widget))
        line->setText(text);
    else
        return false;
    return true;
}

bool setText(QWidget *widget, TextRole role, const QString &text) {
    switch (role) {
    case TextRole::Caption:
        return setCaption(widget, text);
    case TextRole::ToolTip:
        widget->setToolTip(text);
        return true;
    case TextRole::AccessibleName:
        widget->setAccessibleName(text);
        return true;
    case TextRole::AccessibleDescription:
        widget->setAccessibleDescription(text);
        return true;
    case TextRole::WindowTitle:
        widget->setWindowTitle(text);
        return true;
    }
    // This is reached only for a role value that no case handles, and that row is then reported as
    // unplaced.
    return false;
}

} // namespace

std::vector<std::string> applyCaptionTable(std::initializer_list<QWidget *> roots,
                                           std::span<const CaptionRow> rows, Language language) {
    std::vector<std::string> unplaced;
    for (const CaptionRow &row : rows) {
        const char *text = language == Language::German ? row.german : row.english;
        // Rows whose text is kAsEnglish are skipped: they are neither set nor reported.
        if (text == kAsEnglish)
            continue;
        QWidget *widget = onlyWidgetNamed(roots, QString::fromLatin1(row.objectName));
        if (!widget || !setText(widget, row.role, toQString(text)))
            unplaced.emplace_back(row.objectName);
    }
    return unplaced;
}

} // namespace mvq
