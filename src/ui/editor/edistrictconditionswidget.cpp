/*
 * Shows a district's ready conditions as rows of text and opens a settings dialog for the one
 * pressed. The conditions stay with the owner and are reached through the getter, adder, setter
 * and remover; the list holds only their texts. A row and its condition share one index, so both
 * must stay in the same order.
 */
#include "ui/editor/edistrictconditionswidget.h"

#include "ui/ecentreddialog.h"
#include "ui/editor/econditionsettingswidget.h"
#include "ui/eframedbutton.h"

void eDistrictConditionsWidget::initialize(const eGetter& getter, const eAdder& adder,
                                           const eSetter& setter, const eRemover& remover) {
    mGetter = getter;
    mAdder = adder;
    mSetter = setter;
    mRemover = remover;
    eScrollButtonsList::initialize();
    if(mGetter) {
        for(const eDistrictReadyCondition& c : mGetter()) {
            list()->addButton(c.text());
            updateHeights();
        }
    }
    // Needed for an empty list too, where the loop never gets to update the heights.
    updateHeights();
    setButtonPressAction([this](int index) { editCondition(index); });
    setAddAction([this]() { addCondition(); });
    // The list has dropped the row already.
    setButtonRemoveAction([this](int index) {
        if(mRemover) mRemover(index);
    });
}

eDistrictReadyCondition eDistrictConditionsWidget::defaultCondition() {
    eDistrictReadyCondition c;
    c.type = eDistrictReadyCondition::eType::districtResourceCount;
    c.resource = eResourceType::food;
    c.id = 13;
    c.value = 16;
    return c;
}

int eDistrictConditionsWidget::conditionCount() const {
    return mGetter ? static_cast<int>(mGetter().size()) : 0;
}

// Returns null when there is no getter, the index fits no condition or the dialog could not be
// shown.
eConditionSettingsWidget* eDistrictConditionsWidget::editCondition(int index) {
    if(!mGetter || index < 0) return nullptr;
    const std::vector<eDistrictReadyCondition> conditions = mGetter();
    if(index >= static_cast<int>(conditions.size())) return nullptr;
    auto* const settings = new eConditionSettingsWidget(window());
    settings->initialize(conditions[static_cast<size_t>(index)], changeAction(this, mSetter, index));
    return showCentredDialog(window(), settings) ? settings : nullptr;
}

void eDistrictConditionsWidget::addCondition() {
    // The count before adding is the new condition's index: with three conditions, n is 3 and the
    // fourth one is edited.
    const int n = conditionCount();
    const eDistrictReadyCondition c = defaultCondition();
    if(mAdder) mAdder(c);
    // The settings open over the list before the row is appended; the row
    // exists by the time anything in them changes.
    editCondition(n);
    // If the count did not grow, nothing was added, and a row here would have no condition behind
    // it.
    if(conditionCount() <= n) return;
    list()->addButton(c.text());
    updateHeights();
}

// The returned function holds its own copy of the setter and the index. It stores the condition
// first and then renames the row, skipping that step if the row does not exist.
std::function<void(const eDistrictReadyCondition&)> eDistrictConditionsWidget::changeAction(
    eScrollButtonsList* list, const eSetter& setter, int index) {
    return [list, setter, index](const eDistrictReadyCondition& c) {
        if(setter) setter(index, c);
        if(!list || !list->list()) return;
        const auto& rows = list->list()->rows();
        if(index < 0 || index >= static_cast<int>(rows.size())) return;
        if(eFramedButton* const text = rows[static_cast<size_t>(index)]->textButton()) text->setText(c.text());
    };
}
