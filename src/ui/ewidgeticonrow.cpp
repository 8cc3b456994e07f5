// The icon rows of gift and request dialogs.
#include <cmath>

#include "board/eresourcetype.h"
#include "ui/elabel.h"
#include "ui/ewidget.h"

// The row is sized first because both labels are centred in its height. At a scale of 0.5, d is
// 6.5 rounded to 7 and the row 240 x 14. The labels become children and are deleted with the row.
void eWidget::initIconRow(const std::shared_ptr<eTexture>& icon, const std::string& text) {
    const double scale = interfaceScale();
    const int d = static_cast<int>(std::lround(13 * scale));
    resize(static_cast<int>(480 * scale), 2 * d);
    setPadding(0);

    auto* const iconLabel = new eLabel(window());
    iconLabel->setPadding(0);
    iconLabel->setTexture(icon);
    iconLabel->fitContent();
    addWidget(iconLabel);

    auto* const textLabel = new eLabel(window());
    textLabel->setPadding(0);
    textLabel->setTinyFontSize();
    textLabel->setText(text);
    textLabel->fitContent();
    addWidget(textLabel);

    // Placed after fitting, since the positions depend on the labels' final sizes.
    iconLabel->move(d, (height() - iconLabel->height()) / 2);
    textLabel->move(iconLabel->width() + 2 * d, (height() - textLabel->height()) / 2);
}

void eWidget::initResourceRow(eResourceType type, const std::string& text) {
    initIconRow(eResourceType::icon(resolution().uiSize(), type), text);
}
