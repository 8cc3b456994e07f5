/*
 * Edits the duration of a god disaster in one captioned number field that writes each change
 * straight into the event.
 */
#include "ui/editor/egoddisastereventwidget.h"

#include "events/egodevents.h"
#include "text/egametexts.h"
#include "ui/elabeledwidget.h"
#include "ui/evaluewidgets.h"

void eGodDisasterEventWidget::initialize(eGodDisasterEvent* event) {
    auto* const duration = new eValueButton(window());
    duration->initialize(0, 9999);
    duration->setValue(event->duration());
    // The action keeps the bare event pointer, so the event has to outlive this field.
    duration->setValueChangeAction([event](int v) { event->setDuration(v); });
    auto* const row = new eLabeledWidget(window());
    row->initialize(gameText(44, 356), duration);
    addWidget(row);

    stackVertically(padding());
    fitContent();
}
