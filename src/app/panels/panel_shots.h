#pragma once
// Saves a screenshot of each panel as it is shown, when the program was
// started with --screenshots DIR (for machines without a display).
#include <QString>

class QWidget;

namespace mvq {

class PanelShots {
public:
    explicit PanelShots(QString folder = {}) : folder_(std::move(folder)) {}
    bool enabled() const { return !folder_.isEmpty(); }
    // Grabs the widget once it has been painted.
    void capture(QWidget* panel, const QString& name);

private:
    QString folder_;
    int count_ = 0;
};

} // namespace mvq
