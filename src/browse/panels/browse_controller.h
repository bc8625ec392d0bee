#pragma once
// Wires the selection panel's browsing controls to the browse core: reads
// the filter controls, calls one core operation per event and shows what
// comes back. No rules of its own beyond that.
#include "browse/browse_session.h"
#include "browse/panels/selection_controls.h"

#include <QObject>

#include <QPixmap>
#include <string>
#include <vector>

#include <memory>

class QAction;

namespace mvq {

struct AppState;
struct Platform;
class SuggestionOffer;
class TextList;

class BrowseController : public QObject {
    Q_OBJECT
public:
    BrowseController(AppState &state, Platform &platform, SelectionControls &controls, QAction *copyPrimary,
                     QAction *copySecondary, QWidget *panel);
    ~BrowseController() override;

    BrowseSession &session() { return session_; }

    // After the catalogue was read (again).
    void catalogueReloaded();
    void displayCatalogue();
    void setCurrentStatus();

    // Event handlers, public so that tests and menus reach them by name.
    void clickList(ListId list); // lstCom_Click, lstPro_Click, lstSub_Click, lstCri_Click
    void resultColumnReleased(ResultColumn column, Qt::MouseButton button);
    void yellowClick(std::int32_t position);
    void cmdSearchAnywhere_Click();
    void cmdClearSearchAnywhere_Click();
    void lstSelection_Click(); // also the shopping list question's "No"
    // The selection display and the question after "Add selection to list"
    // took the item.
    void clearAfterAdding();
    void Image1_Click();
    void txtSelection_Click();
    void mnuCopyPrimary_Click();
    void mnuCopySecondary_Click();
    // The items a load found new (sorted item numbers): the link above the
    // result columns shows their count while there are any, and a click on
    // it shows them as a search shows its rows.
    void showNewItems(std::vector<std::string> sortedItemNumbers);
    void lblNewItems_Click();

    // The natural size of the picture shown last, in twips.
    std::int32_t pictureWidth() const { return pictureWidth_; }
    std::int32_t pictureHeight() const { return pictureHeight_; }

signals:
    // An item was chosen; its values are what "Add selection to list" takes.
    // The detail frame was shown or hidden: while it shows, the selected
    // item may be added to the shopping list.
    void selectionShown(bool shown);
    // "Yes" to the question whether to add the selected item.
    void addToListConfirmed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BrowseFilters readFilters() const;
    void connectControls();
    void applyDisplay(const CatalogueDisplay &display);
    void applyControls(const ControlChanges &changes);
    void showColumns(const ResultColumns &columns);
    void setColumnHints(const std::string &hint);
    void clearColumns(bool hintsToo);
    void showPicture(const ItemDetail &detail);
    void removePicture();
    void criterionChosen(Criterion criterion);
    void catalogueBoxChanged();
    void oneLetterTyped(const QString &text);
    void alignTopRows(const std::vector<TextList *> &lists, int topRow);
    TextList *columnList(ResultColumn column) const;
    TextList *entryList(ListId list) const;

    AppState &state_;
    Platform &platform_;
    SelectionControls &c_;
    QAction *copyPrimary_;
    QAction *copySecondary_;
    QWidget *panel_;
    BrowseSession session_;
    std::vector<std::string> newItems_;
    SuggestionOffer *offer_;
    bool aligning_ = false;
    bool pictureShown_ = false;
    // The picture as read from its file; Image1 shows it made for the screen.
    QPixmap picture_;
    std::int32_t pictureWidth_ = 0;
    std::int32_t pictureHeight_ = 0;
    std::string pictureFileName_;
};

} // namespace mvq
