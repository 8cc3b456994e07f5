/*
 * Edits a god attack's choice order and its list of gods. A switch writes the random flag at once,
 * while a button opens a selection dialog that starts from the event's current gods and replaces
 * them through setGods. The actions hold bare pointers, so the event and the panel must outlive
 * this widget.
 */
#include "ui/editor/egodattackeventwidget.h"

#include <vector>

#include "app/emainwindow.h"
#include "events/egodevents.h"
#include "text/egametexts.h"
#include "ui/editor/echoicebutton.h"
#include "ui/editor/egodselectionwidget.h"
#include "ui/evaluewidgets.h"

void eGodAttackEventWidget::initialize(eWidget* panel, eGodAttackEvent* event) {
    const int p = padding();

    auto* const order = new eSwitchButton(window());
    order->addValue(languageText("iterative"));
    order->addValue(languageText("random"));
    order->disableUnderline();
    order->fitValues();
    order->setValue(event->random ? 1 : 0);
    order->setSwitchAction([event](int i) { event->random = i != 0; });
    addWidget(order);

    auto* const gods = new eFramedButton(gameText(44, 360), window());
    gods->disableUnderline();
    gods->fitContent();
    eMainWindow* const w = window();
    gods->setPressAction([w, panel, event]() {
        // Without a panel the dialog takes the size of the current screen; with neither, nothing
        // opens.
        const eWidget* const size = panel ? panel : w->currentWidget();
        if(!size) return;
        auto* const dialog = new eGodSelectionWidget(w);
        dialog->resize(size->width(), size->height());
        // Read at the press, so reopening the dialog shows the latest choice.
        std::vector<eGodType> chosen;
        for(const int g : event->gods) chosen.push_back(static_cast<eGodType>(g));
        dialog->initialize(
                [event](const std::vector<eGodType>& list) {
                    std::vector<int> values;
                    for(const eGodType g : list) values.push_back(static_cast<int>(g));
                    event->setGods(values);
                },
                chosen);
        showCentredDialog(w, dialog);
    });
    addWidget(gods);

    stackVertically(p);
    setNoPadding();
    fitContent();
}
